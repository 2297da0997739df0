#pragma once
// A game on the virtual clock, with a card source and message boxes that tests script.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/Controls.h"
#include "game/Rastel.h"

namespace rastel::test {

// Draws the scripted cards first (skipping any already dealt), then `fallback`, then the
// lowest undealt card.
struct ScriptedCards : CardSource {
    std::deque<int> next;
    std::function<int(std::span<const int>)> fallback;
    int draws = 0;

    int choose(std::span<const int> undealt) override {
        ++draws;
        while (!next.empty()) {
            int c = next.front();
            next.pop_front();
            if (std::find(undealt.begin(), undealt.end(), c) != undealt.end()) return c;
        }
        if (fallback) return fallback(undealt);
        return undealt.front();
    }
};

struct FakeDialogs : Dialogs {
    std::vector<Message> shown;
    std::deque<Answer> answers;  // default: Cancel on the seven-card message, OK, Yes
    bool programEnded = false;

    Answer show(const Message& m) override {
        shown.push_back(m);
        if (!answers.empty()) {
            Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        switch (m.buttons) {
            case Buttons::OkCancel: return Answer::Cancel;
            case Buttons::YesNo: return Answer::Yes;
            default: return Answer::Ok;
        }
    }
    void endProgram() override { programEnded = true; }
};

struct Game {
    ScriptedCards cards;
    FakeDialogs dialogs;
    Rastel game{cards, dialogs};
    GameState& s = game.state();

    Game() { game.Form_Load(); }

    void run(Millis ms) { game.advanceTo(game.now() + ms); }

    // Puts cards of the given ranks on table slots 1.. (0 leaves a slot empty) and hides the rest.
    void table(std::initializer_list<int> ranks) {
        int n = 1;
        for (int r : ranks) {
            centro(s, n) = {r != 0, false, r != 0 ? r - 1 : kNoPicture, r};
            s.*kTableSlots[n - 1].coin = false;
            s.*kTableSlots[n - 1].primiera = 0;
            ++n;
        }
        for (; n <= 7; ++n) centro(s, n) = {false, false, kNoPicture, 0};
    }

    // Puts card k face up into a slot, with its rank, coin flag and primiera value.
    void put(const SlotControls& c, int k) {
        SlotRef r = ref(s, c);
        r.image.Visible = true;
        r.image.Picture = k;
        r.image.Tag = rankOf(k);
        r.coin = isCoin(k);
        r.primiera = primieraOf(k);
    }

    // The human plays the lowest card it may and deals the next hand when it may; otherwise
    // the clock runs to the next timer, which `seen` is told about first. Stops when `done`
    // holds or nothing is left to happen.
    template <class Done, class Seen>
    void play(Done done, Seen seen, int steps = 5000) {
        for (int i = 0; i < steps && !done() && !game.ended(); ++i) {
            if (s.ImgMazzoMio.Visible && s.ImgMazzoMio.Enabled && !game.passPending()) {
                newHandsAt.push_back(game.undealtCount());
                game.ImgMazzoMio_Click();
                continue;
            }
            if (!game.humanPlayPending()) {
                void (Rastel::*click[3])() = {&Rastel::ImgCartaMia1_Click, &Rastel::ImgCartaMia2_Click,
                                              &Rastel::ImgCartaMia3_Click};
                bool clicked = false;
                for (int k = 0; k < 3 && !clicked; ++k) {
                    const ImageBox& slot = s.*kHandSlots[k].image;
                    if (slot.Visible && slot.Enabled) {
                        (game.*click[k])();
                        clicked = true;
                    }
                }
                if (clicked) continue;
            }
            auto next = game.nextTimer();
            if (!next) return;
            seen(*next);
            game.advanceTo(*game.nextDue());
        }
    }

    std::vector<int> newHandsAt;  // cards left in the deck at each new hand the human dealt

    std::vector<TimerId> timersOn() const {
        std::vector<TimerId> on;
        for (int i = 0; i < kTimerCount; ++i)
            if (game.isOn(static_cast<TimerId>(i))) on.push_back(static_cast<TimerId>(i));
        return on;
    }
};

}  // namespace rastel::test
