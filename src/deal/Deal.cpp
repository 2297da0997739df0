// The card draw, the new deal with its four table cards, the dealer and the first player,
// the computer players' card draws and the new hand dealt from the deck picture.

#include <cassert>
#include <vector>

#include "game/Controls.h"
#include "game/Dealer.h"
#include "game/Rastel.h"
#include "play/Bindings.h"

namespace rastel {

// Takes a random undealt card into the target slot, face up, with its rank, coin flag
// and primiera value. The boxes are written only for a coin card and for an ace, six or
// seven: the new deal and the play of the slot's previous card leave them at 0.
// With no card left in the deck it draws nothing and says so.
bool Rastel::cardDraw(const SlotControls& target) {
    std::vector<int> undealt;
    for (int k = 0; k < kDeckSize; ++k)
        if (s_.Img[k].Enabled) undealt.push_back(k);
    assert(!undealt.empty() && "a draw from an empty deck");
    if (undealt.empty()) return false;

    const int k = cards_.choose(undealt);
    assert(k >= 0 && k < kDeckSize && s_.Img[k].Enabled);
    SlotRef slot = ref(s_, target);
    if (isCoin(k)) slot.coin = true;
    s_.Img[k].Enabled = false;
    if (int p = primieraOf(k)) slot.primiera = p;
    slot.image.Picture = k;
    slot.image.Tag = rankOf(k);
    return true;
}

// " Partita": clears the last deal, returns the 40 cards to the deck, deals the human's
// three cards, names the dealer and starts turning up the table cards.
void Rastel::cmdNuova_Click() {
    if (ended_ || !s_.cmdNuova.Enabled) return;
    auto& sw = s_.FrmPunteggi;
    for (ImageBox* award : {&sw.Image1, &sw.Image5, &sw.Image2, &sw.Image6, &sw.Image10, &sw.Image12, &sw.Image14,
                            &sw.Image16, &sw.Image18, &sw.Image20})
        award->Visible = false;

    for (const auto& p : kPlayers) s_.*p.primieraSum = 0;
    for (const auto& c : kHandSlots) s_.*c.primiera = 0;
    for (const auto& c : kComputerSlots) s_.*c.primiera = 0;
    for (const auto& c : kTableSlots) s_.*c.primiera = 0;
    for (const auto& c : kTableSlots) s_.*c.coin = false;
    for (const auto& c : kComputerSlots) s_.*c.coin = false;
    for (const auto& c : kHandSlots) s_.*c.coin = false;
    for (const auto& p : kPlayers) s_.*p.coinsTally = 0;

    for (auto& card : s_.Img) card.Enabled = true;

    for (const auto& p : kPlayers) s_.*p.cardsTally = 0;
    for (const auto& p : kPlayers) s_.*p.lastCapture = false;
    for (const auto& p : kPlayers) (s_.*p.sweepCounter) = {0, false};

    for (int n = 1; n <= 7; ++n) centro(s_, n).Visible = n <= 4;
    for (int n = 1; n <= 4; ++n) centro(s_, n).Picture = kBack;
    for (int n = 1; n <= 7; ++n) centro(s_, n).Tag = 0;

    for (const auto& p : kPlayers) (s_.*p.capturePile).Visible = false;
    for (const auto& p : kPlayers) (s_.*p.sweepPicture).Visible = false;

    for (const auto& c : kComputerSlots) (s_.*c.image).Visible = true;
    for (const auto& c : kComputerSlots) (s_.*c.image).Picture = kBack;

    for (const auto& c : kHandSlots) (s_.*c.image).Visible = true;
    s_.ImgMazzoMio.Visible = true;

    for (const auto& c : kHandSlots) {
        cardDraw(c);
        (s_.*c.image).Enabled = false;
    }

    s_.cmdNuova.Enabled = false;
    s_.LblCambioMazzo += 1;
    s_.LblMazziere = "Mazziere " + s_.*player(dealerOf(s_.LblCambioMazzo)).nameLabel;
    s_.cmdGiocatori.Enabled = false;
    on(TimerId::TimerImgCentro1);
}

// Turns up table card n (1..4): the card draw into table slot n, then the next table
// card, or after the fourth the first player of the deal.
void Rastel::tableCard(int n) {
    static constexpr std::array<TimerId, 4> kOwn{TimerId::TimerImgCentro1, TimerId::TimerImgCentro2,
                                                 TimerId::TimerImgCentro3, TimerId::TimerImgCentro4};
    cardDraw(kTableSlots[n - 1]);
    off(kOwn[n - 1]);
    if (n < 4)
        on(kOwn[n]);
    else
        firstPlayerChoice();
}

void Rastel::TimerImgCentro1_Timer() { tableCard(1); }
void Rastel::TimerImgCentro2_Timer() { tableCard(2); }
void Rastel::TimerImgCentro3_Timer() { tableCard(3); }
void Rastel::TimerImgCentro4_Timer() { tableCard(4); }

// The player after the dealer plays first in every hand.
void Rastel::firstPlayerChoice() {
    switch (dealerOf(s_.LblCambioMazzo)) {
        case 1: on(TimerId::TimerImage1); break;
        case 2: on(TimerId::TimerImage2); break;
        case 3: on(TimerId::TimerImage3); break;
        case 4: enableHumanHand(); break;
        default: break;
    }
}

void Rastel::enableHumanHand() {
    for (const auto& c : kHandSlots) (s_.*c.image).Enabled = true;
}

// A computer player's card is drawn face up into its slot just before it is played;
// the first pass of its play follows 4000 ms later.
void Rastel::computerDraw(const PlayBinding& b) {
    const bool drawn = cardDraw(b.played);
    off(b.drawTimer);
    if (drawn) on(b.firstPass);
}

void Rastel::TimerImage1_Timer() { computerDraw(computerBinding(2, 1)); }
void Rastel::TimerImage7_Timer() { computerDraw(computerBinding(2, 2)); }
void Rastel::TimerImage10_Timer() { computerDraw(computerBinding(2, 3)); }
void Rastel::TimerImage2_Timer() { computerDraw(computerBinding(3, 1)); }
void Rastel::TimerImage8_Timer() { computerDraw(computerBinding(3, 2)); }
void Rastel::TimerImage11_Timer() { computerDraw(computerBinding(3, 3)); }
void Rastel::TimerImage3_Timer() { computerDraw(computerBinding(4, 1)); }
void Rastel::TimerImage9_Timer() { computerDraw(computerBinding(4, 2)); }
void Rastel::TimerImage12_Timer() { computerDraw(computerBinding(4, 3)); }

// The deck picture deals the human's next hand. A click while a pass of any play is
// still pending is ignored: the last card of the hand must be played first.
void Rastel::ImgMazzoMio_Click() {
    if (ended_ || !s_.ImgMazzoMio.Visible || !s_.ImgMazzoMio.Enabled || passPending()) return;
    for (const auto& c : kComputerSlots) (s_.*c.image).Visible = true;
    for (const auto& c : kHandSlots) (s_.*c.image).Visible = true;
    for (const auto& b : playBindings())
        if (!b.human()) off(b.drawTimer);
    for (const auto& c : kComputerSlots) (s_.*c.image).Picture = kBack;
    for (const auto& c : kHandSlots) {
        cardDraw(c);
        (s_.*c.image).Enabled = false;
    }
    firstPlayerChoice();
    s_.ImgMazzoMio.Enabled = false;
}

}  // namespace rastel
