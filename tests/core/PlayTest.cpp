// The human's and the computer players' plays on the clock: passes, hand-overs, the new
// hand and the guards on clicks that come while a play is pending.

#include "Support.h"
#include "game/Dealer.h"
#include "play/Bindings.h"

namespace rastel::test {

namespace {

// The deck with only `undealt` cards left in it.
void leaveInDeck(GameState& s, int undealt) {
    for (int k = 0; k < kDeckSize; ++k) s.Img[k].Enabled = k >= kDeckSize - undealt;
}

std::vector<TimerId> drawTimersOn(const Game& g) {
    std::vector<TimerId> on;
    for (const auto& b : playBindings())
        if (!b.human() && g.game.isOn(b.drawTimer)) on.push_back(b.drawTimer);
    return on;
}

}  // namespace

// The tail of the human's card: deck picture, the right-hand opponent's next draw and the
// end of the deal, by the deal counter and what has been played.
TEST(HumanPlay, TailHandsOverByDealerAndCardsPlayed) {
    struct Case {
        const char* what;
        int deal;
        int slot;                  // hand slot played
        bool othersPlayed;         // the other two hand slots already played
        bool image1, image2, image3;
        int undealt;
        bool deckEnabled, deckVisible;
        std::vector<TimerId> draws;
        bool endOfDeal;
    };
    using T = TimerId;
    const Case cases[] = {
        {"first card, another dealt", 2, 1, false, true, true, true, 20, false, true, {T::TimerImage1}, false},
        {"second card, another dealt", 3, 2, false, false, true, true, 20, false, true, {T::TimerImage7}, false},
        {"third card, another dealt", 4, 3, true, false, false, true, 20, false, true, {T::TimerImage10}, false},
        {"first card, the human dealt", 1, 1, false, false, true, true, 20, false, true, {T::TimerImage7}, false},
        {"second card, the human dealt", 5, 3, false, false, false, true, 20, false, true, {T::TimerImage10}, false},
        {"last card of a hand, the human dealt", 5, 2, true, false, false, false, 12, true, true, {}, false},
        {"ninth deal: the human dealt again", 9, 1, true, false, false, false, 12, true, true, {}, false},
        {"last card of the deal", 1, 3, true, false, false, false, 0, false, false, {}, true},
        {"deck empty, hand not", 1, 3, false, false, false, false, 0, false, true, {}, false},
        {"hand empty, one card in the deck", 1, 1, true, false, false, false, 1, true, true, {}, false},
        {"right-hand opponent's second slot played first", 2, 1, false, true, false, true, 20, false, true,
         {T::TimerImage10}, false},
    };
    for (const Case& c : cases) {
        Game g;
        g.s.LblCambioMazzo = c.deal;
        leaveInDeck(g.s, c.undealt);
        g.table({5});
        for (int k = 1; k <= 3; ++k) {
            (g.s.*kHandSlots[k - 1].image) = {k == c.slot || !c.othersPlayed, true, kBack, 9};
        }
        g.put(kHandSlots[c.slot - 1], 14);  // a five: takes the table's five in the first pass
        g.s.Image1.Visible = c.image1;
        g.s.Image2.Visible = c.image2;
        g.s.Image3.Visible = c.image3;
        g.s.ImgMazzoMio = {true, false, kNoPicture, 0};
        g.game.fire(humanBinding(c.slot).firstPass);

        EXPECT_EQ(g.s.ImgMazzoMio.Enabled, c.deckEnabled) << c.what;
        EXPECT_EQ(g.s.ImgMazzoMio.Visible, c.deckVisible) << c.what;
        EXPECT_EQ(drawTimersOn(g), c.draws) << c.what;
        EXPECT_EQ(g.game.isOn(T::TimerFinePartita), c.endOfDeal) << c.what;
        for (int k = 1; k <= 3; ++k)
            if (k != c.slot) {
                EXPECT_FALSE((g.s.*kHandSlots[k - 1].image).Enabled) << c.what;
            }
    }
}

// Turning up a new deal where the human plays first, with cards that take nothing.
struct HumanFirst : Game {
    HumanFirst() {
        s.LblCambioMazzo = 3;                   // the left-hand opponent deals the fourth deal
        cards.next = {9, 19, 29, 0, 10, 20, 1};  // three kings; the table 1, 1, 1, 2
        game.cmdNuova_Click();
        run(6000);
    }
};

TEST(HumanPlay, ACardWithoutCaptureIsHandedOverTwiceAndDrawnOnce) {
    HumanFirst g;
    ASSERT_TRUE(g.s.ImgCartaMia1.Enabled);
    g.game.ImgCartaMia1_Click();
    g.run(3999);
    EXPECT_TRUE(g.s.ImgCartaMia1.Visible);
    g.run(1);  // first pass: nothing among patterns 1-37
    EXPECT_TRUE(g.s.ImgCartaMia1.Visible);
    EXPECT_TRUE(g.game.isOn(TimerId::Timer4));
    EXPECT_TRUE(g.game.isOn(TimerId::TimerImage1));
    EXPECT_FALSE(g.s.ImgCartaMia2.Enabled);
    const int draws = g.cards.draws;

    g.run(1500);  // second pass: laid down in slot 5
    EXPECT_FALSE(g.s.ImgCartaMia1.Visible);
    EXPECT_EQ(g.s.ImgCentro5.Tag, 10);
    EXPECT_EQ(g.cards.draws, draws);
    EXPECT_EQ(g.game.dueTime(TimerId::TimerImage1), g.game.now() + 500);

    g.run(500);
    EXPECT_EQ(g.cards.draws, draws + 1);
    EXPECT_TRUE(g.game.isOn(TimerId::Timer1a));
    EXPECT_FALSE(g.game.isOn(TimerId::TimerImage1));
    EXPECT_NE(g.s.Image1.Picture, kBack);
}

TEST(HumanPlay, ClicksWhileAPlayIsPendingStartNothing) {
    HumanFirst g;
    g.game.ImgCartaMia1_Click();
    g.run(1000);
    g.game.ImgCartaMia2_Click();
    g.game.ImgCartaMia1_Click();
    EXPECT_FALSE(g.game.isOn(TimerId::Timer5a));
    EXPECT_EQ(g.game.dueTime(TimerId::Timer4a), 4000 + 6000);

    g.run(3000);  // first pass without capture: the second pass is pending
    g.s.ImgCartaMia2.Enabled = g.s.ImgCartaMia3.Enabled = true;  // as the left-hand opponent's hand-over does
    g.game.ImgCartaMia3_Click();
    EXPECT_FALSE(g.game.isOn(TimerId::Timer6a));

    g.run(1500);  // the card is played: the next click plays again
    g.s.ImgCartaMia3.Enabled = true;
    g.game.ImgCartaMia3_Click();
    EXPECT_TRUE(g.game.isOn(TimerId::Timer6a));
}

// The hand-over of each computer card for deal counters 1 to 9.
TEST(ComputerPlay, HandOverByDealCounter) {
    using T = TimerId;
    struct Row {
        int player, card;
        T ifDealt, otherwise;  // Count: the deck picture (if dealt) or the human's hand (otherwise)
    };
    const Row rows[] = {
        {2, 1, T::TimerImage8, T::TimerImage2},  {2, 2, T::TimerImage11, T::TimerImage8},
        {2, 3, T::Count, T::TimerImage11},       {3, 1, T::TimerImage9, T::TimerImage3},
        {3, 2, T::TimerImage12, T::TimerImage9}, {3, 3, T::Count, T::TimerImage12},
        {4, 1, T::Count, T::Count},              {4, 2, T::Count, T::Count},
        {4, 3, T::Count, T::Count},
    };
    for (const Row& r : rows) {
        for (int deal = 1; deal <= 9; ++deal) {
            for (bool secondPass : {false, true}) {
                Game g;
                const PlayBinding& b = computerBinding(r.player, r.card);
                g.s.LblCambioMazzo = deal;
                g.table({});
                g.put(b.played, 33);  // a four on an empty table: laid down in the second pass
                for (const auto& h : kHandSlots) (g.s.*h.image) = {true, false, 5, 6};
                g.s.ImgMazzoMio = {true, false, kNoPicture, 0};
                g.game.fire(b.firstPass);
                if (secondPass) g.game.fire(b.secondPass);
                const std::string what = std::string(b.name) + ", deal " + std::to_string(deal);

                const bool isDealer = dealerOf(deal) == r.player;
                // The left-hand opponent's first and second cards never ask who dealt.
                const bool dealtRow = isDealer && !(r.player == 4 && r.card < 3);
                const T expected = dealtRow ? r.ifDealt : r.otherwise;
                std::vector<T> draws = drawTimersOn(g);
                if (expected == T::Count) {
                    EXPECT_TRUE(draws.empty()) << what;
                    const bool deck = dealtRow;
                    EXPECT_EQ(g.s.ImgMazzoMio.Enabled, deck) << what;
                    EXPECT_EQ(g.s.ImgCartaMia1.Enabled && g.s.ImgCartaMia2.Enabled && g.s.ImgCartaMia3.Enabled, !deck)
                        << what;
                } else {
                    EXPECT_EQ(draws, std::vector<T>{expected}) << what;
                    EXPECT_FALSE(g.s.ImgMazzoMio.Enabled) << what;
                    EXPECT_FALSE(g.s.ImgCartaMia1.Enabled) << what;
                }
                EXPECT_TRUE(g.s.ImgMazzoMio.Visible) << what;
                EXPECT_FALSE(g.game.isOn(T::TimerFinePartita)) << what;
                EXPECT_EQ(g.game.isOn(b.secondPass), !secondPass) << what;
            }
        }
    }
}

// After a third card the deal ends when the deck is used up (and, after the left-hand
// opponent's, the human holds no card).
TEST(ComputerPlay, ThirdCardEndsTheDeal) {
    struct Case {
        int player;
        int deal;
        bool deckEmpty, handEmpty;
        bool endOfDeal;
    };
    const Case cases[] = {
        {2, 2, true, false, true},  {2, 2, false, true, false}, {2, 6, true, true, true},
        {3, 7, true, false, true},  {3, 3, false, false, false}, {4, 4, true, true, true},
        {4, 8, true, false, false}, {4, 1, true, false, false},  {4, 4, false, true, false},
    };
    for (const Case& c : cases) {
        Game g;
        const PlayBinding& b = computerBinding(c.player, 3);
        g.s.LblCambioMazzo = c.deal;
        leaveInDeck(g.s, c.deckEmpty ? 0 : 3);
        g.table({5});
        g.put(b.played, 24);  // takes the five in the first pass
        for (const auto& h : kHandSlots) (g.s.*h.image).Visible = !c.handEmpty;
        g.s.ImgMazzoMio = {true, false, kNoPicture, 0};
        g.game.fire(b.firstPass);
        const std::string what = std::string(b.name) + ", deal " + std::to_string(c.deal);
        EXPECT_EQ(g.game.isOn(TimerId::TimerFinePartita), c.endOfDeal) << what;
        EXPECT_EQ(g.s.ImgMazzoMio.Visible, !c.endOfDeal) << what;
        if (c.endOfDeal) {
            EXPECT_FALSE(g.s.ImgMazzoMio.Enabled) << what;
        }
    }
}

// The first card of a hand goes round the table from the player after the dealer and
// comes back to the human; every draw happens once, with and without second passes.
TEST(ComputerPlay, FirstCardGoesRoundTheTable) {
    using T = TimerId;
    for (int dealer = 1; dealer <= 4; ++dealer) {
        for (bool secondPasses : {false, true}) {
            Game g;
            g.s.LblCambioMazzo = dealer - 1;
            // The human holds three threes; the table is 1, 2, 3, 5. The computer players
            // draw kings (the first takes the four table cards at once, the others are
            // laid down in their second pass) or nines (nothing to take in a first pass).
            g.cards.next = {12, 22, 32, 10, 1, 2, 4};
            g.cards.fallback = [&](std::span<const int> undealt) {
                for (int k : undealt)
                    if (rankOf(k) == (secondPasses ? 9 : 10)) return k;
                return undealt.front();
            };
            g.game.cmdNuova_Click();
            g.run(6000);

            std::vector<T> draws;
            for (int step = 0; step < 200 && !(g.s.ImgCartaMia1.Enabled && !g.game.nextTimer()); ++step) {
                auto next = g.game.nextTimer();
                if (!next) break;
                for (const auto& b : playBindings())
                    if (!b.human() && b.drawTimer == *next) draws.push_back(*next);
                g.game.advanceTo(*g.game.nextDue());
            }
            std::vector<T> expected;
            const T firstCards[3] = {T::TimerImage1, T::TimerImage2, T::TimerImage3};
            for (int p = dealer + 1; p <= 4; ++p) expected.push_back(firstCards[p - 2]);
            EXPECT_EQ(draws, expected) << "dealer " << dealer;
            EXPECT_TRUE(g.s.ImgCartaMia1.Enabled && g.s.ImgCartaMia2.Enabled && g.s.ImgCartaMia3.Enabled)
                << "dealer " << dealer;
            EXPECT_EQ(g.game.undealtCount(), 33 - static_cast<int>(expected.size())) << "dealer " << dealer;
        }
    }
}

TEST(NewHand, DealsThreeCardsAndStartsThePlayerAfterTheDealer) {
    struct Case {
        int deal;
        TimerId first;  // Count: the human plays first
    };
    const Case cases[] = {{1, TimerId::TimerImage1}, {3, TimerId::TimerImage3}, {8, TimerId::Count}};
    for (const Case& c : cases) {
        Game g;
        g.s.LblCambioMazzo = c.deal;
        leaveInDeck(g.s, 24);
        g.s.TxtPresa3 = true;
        g.s.Txt1Somma = 7;
        for (const auto& h : kHandSlots) (g.s.*h.image) = {false, true, 5, 6};
        for (const auto& k : kComputerSlots) (g.s.*k.image) = {false, false, 3, 4};
        g.s.ImgMazzoMio = {true, true, kNoPicture, 0};
        g.cards.next = {39, 25, 20};  // king of clubs, six of cups, ace of cups
        const GameState before = g.s;
        g.game.ImgMazzoMio_Click();

        EXPECT_EQ(g.game.undealtCount(), 21);
        EXPECT_EQ(g.s.ImgCartaMia1.Tag, 10);
        EXPECT_EQ(g.s.ImgCartaMia2.Tag, 6);
        EXPECT_EQ(g.s.TxtPrimieraMia2, 18);
        EXPECT_EQ(g.s.TxtPrimieraMia3, 16);
        EXPECT_FALSE(g.s.TxtDenariMiei1 || g.s.TxtDenariMiei2 || g.s.TxtDenariMiei3);
        for (const auto& k : kComputerSlots) {
            EXPECT_TRUE((g.s.*k.image).Visible);
            EXPECT_EQ((g.s.*k.image).Picture, kBack);
        }
        for (const auto& h : kHandSlots) EXPECT_EQ((g.s.*h.image).Enabled, c.first == TimerId::Count);
        EXPECT_EQ(drawTimersOn(g), c.first == TimerId::Count ? std::vector<TimerId>{} : std::vector<TimerId>{c.first});
        EXPECT_TRUE(g.s.ImgMazzoMio.Visible);
        EXPECT_FALSE(g.s.ImgMazzoMio.Enabled);
        EXPECT_EQ(g.s.TxtPresa3, before.TxtPresa3);
        EXPECT_EQ(g.s.Txt1Somma, before.Txt1Somma);
        EXPECT_EQ(g.s.LblCambioMazzo, c.deal);
    }
}

TEST(NewHand, TheDeckWaitsForAPendingSecondPass) {
    Game g;
    g.s.LblCambioMazzo = 2;
    leaveInDeck(g.s, 24);
    g.table({});
    g.put(kComputerSlots[2], 33);  // the dealer's third card: nothing to take
    g.s.ImgMazzoMio = {true, false, kNoPicture, 0};
    g.game.fire(TimerId::Timer10a);
    ASSERT_TRUE(g.s.ImgMazzoMio.Enabled);
    ASSERT_TRUE(g.game.isOn(TimerId::Timer10));

    g.game.ImgMazzoMio_Click();
    EXPECT_EQ(g.game.undealtCount(), 24);
    g.run(1500);  // the second pass lays the card down
    EXPECT_FALSE(g.s.Image3.Visible);
    g.game.ImgMazzoMio_Click();
    EXPECT_EQ(g.game.undealtCount(), 21);
    EXPECT_TRUE(g.game.isOn(TimerId::TimerImage2));
}

}  // namespace rastel::test
