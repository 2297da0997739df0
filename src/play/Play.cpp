// The play of a card, the same for the human's hand slots and the computer players'
// cards: a first pass over the first part of the capture patterns, and when it finds
// nothing a second pass over the rest that otherwise lays the card on the table.
// Both passes end by handing the turn on.

#include "game/Controls.h"
#include "game/Dealer.h"
#include "game/Rastel.h"
#include "play/Bindings.h"
#include "play/CapturePatterns.h"

namespace rastel {

// ---- The human's clicks ---------------------------------------------------------------

// A click on a hand card plays it 4000 ms later. While a play of the human is pending
// further clicks start nothing.
void Rastel::handSlotClick(int handSlot) {
    const PlayBinding& b = humanBinding(handSlot);
    const ImageBox& slot = s_.*b.played.image;
    if (ended_ || !slot.Visible || !slot.Enabled || humanPlayPending()) return;
    on(b.firstPass);
}

void Rastel::ImgCartaMia1_Click() { handSlotClick(1); }
void Rastel::ImgCartaMia2_Click() { handSlotClick(2); }
void Rastel::ImgCartaMia3_Click() { handSlotClick(3); }

// ---- The two passes ---------------------------------------------------------------------

void Rastel::firstPass(const PlayBinding& b) {
    const int rank = (s_.*b.played.image).Tag;
    if (auto pattern = captureSearch(s_, rank, b.firstFrom, b.firstTo))
        captureSteps(b, *pattern);
    else
        on(b.secondPass);
    off(b.firstPass);
    handOver(b);
}

void Rastel::secondPass(const PlayBinding& b) {
    const int rank = (s_.*b.played.image).Tag;
    if (auto pattern = captureSearch(s_, rank, b.firstTo + 1, kPatternCount))
        captureSteps(b, *pattern);
    else if (!layDown(b))
        return;
    off(b.firstPass);
    off(b.secondPass);
    handOver(b);
}

void Rastel::Timer4a_Timer() { firstPass(humanBinding(1)); }
void Rastel::Timer5a_Timer() { firstPass(humanBinding(2)); }
void Rastel::Timer6a_Timer() { firstPass(humanBinding(3)); }
void Rastel::Timer1a_Timer() { firstPass(computerBinding(2, 1)); }
void Rastel::Timer7a_Timer() { firstPass(computerBinding(2, 2)); }
void Rastel::Timer10a_Timer() { firstPass(computerBinding(2, 3)); }
void Rastel::Timer2a_Timer() { firstPass(computerBinding(3, 1)); }
void Rastel::Timer8a_Timer() { firstPass(computerBinding(3, 2)); }
void Rastel::Timer11a_Timer() { firstPass(computerBinding(3, 3)); }
void Rastel::Timer3a_Timer() { firstPass(computerBinding(4, 1)); }
void Rastel::Timer9a_Timer() { firstPass(computerBinding(4, 2)); }
void Rastel::Timer12a_Timer() { firstPass(computerBinding(4, 3)); }

void Rastel::Timer4_Timer() { secondPass(humanBinding(1)); }
void Rastel::Timer5_Timer() { secondPass(humanBinding(2)); }
void Rastel::Timer6_Timer() { secondPass(humanBinding(3)); }
void Rastel::Timer1_Timer() { secondPass(computerBinding(2, 1)); }
void Rastel::Timer7_Timer() { secondPass(computerBinding(2, 2)); }
void Rastel::Timer10_Timer() { secondPass(computerBinding(2, 3)); }
void Rastel::Timer2_Timer() { secondPass(computerBinding(3, 1)); }
void Rastel::Timer8_Timer() { secondPass(computerBinding(3, 2)); }
void Rastel::Timer11_Timer() { secondPass(computerBinding(3, 3)); }
void Rastel::Timer3_Timer() { secondPass(computerBinding(4, 1)); }
void Rastel::Timer9_Timer() { secondPass(computerBinding(4, 2)); }
void Rastel::Timer12_Timer() { secondPass(computerBinding(4, 3)); }

// ---- Capture ----------------------------------------------------------------------------

// The played card takes the table cards of the pattern: tallies, settebello point,
// cards hidden, capture pile, last-capture flags, sweep point.
void Rastel::captureSteps(const PlayBinding& b, int pattern) {
    const CapturePattern& p = capturePattern(pattern);
    const PlayerControls& pc = player(b.player);
    SlotRef played = ref(s_, b.played);
    auto taken = [&](int i) { return ref(s_, kTableSlots[p.slots[i] - 1]); };

    int coins = s_.*pc.coinsTally + played.coin;
    for (int i = 0; i < p.size; ++i) coins += taken(i).coin;
    s_.*pc.coinsTally = coins;

    bool settebello = isSettebello(played.primiera, played.coin);
    for (int i = 0; i < p.size; ++i) settebello = settebello || isSettebello(taken(i).primiera, taken(i).coin);
    if (settebello) {
        (s_.FrmPunteggi.*pc.settebelloAward).Visible = true;
        s_.FrmPunteggi.*pc.matchPoints += 1;
    }

    played.image.Visible = false;
    for (int i = 0; i < p.size; ++i) taken(i).image.Visible = false;
    for (int i = 0; i < p.size; ++i) taken(i).image.Tag = 0;

    (s_.*pc.capturePile).Visible = true;
    s_.*pc.cardsTally += p.size + 1;
    for (int q : kLastCaptureOrder) s_.*player(q).lastCapture = q == b.player;

    played.coin = false;
    for (int i = 0; i < p.size; ++i) taken(i).coin = false;

    int primiera = s_.*pc.primieraSum + played.primiera;
    for (int i = 0; i < p.size; ++i) primiera += taken(i).primiera;
    s_.*pc.primieraSum = primiera;

    played.primiera = 0;
    for (int i = 0; i < p.size; ++i) taken(i).primiera = 0;

    bool tableEmpty = true;
    for (int n = 1; n <= 7; ++n) tableEmpty = tableEmpty && !centro(s_, n).Visible;
    if (tableEmpty) {
        (s_.*pc.sweepPicture).Visible = true;
        (s_.*pc.sweepCounter).Visible = true;
        (s_.*pc.sweepCounter).Caption += 1;
        s_.FrmPunteggi.*pc.matchPoints += 1;
    }
}

// ---- Lay-down -----------------------------------------------------------------------------

// A card that captures nothing goes face up to the first free table slot. A lay-down
// writes no last-capture flag: the cards left on the table at the end of the deal go to
// the player who captured last. With all seven slots taken the seven-card message asks:
// OK ends the program; Cancel puts the card out of play and the game goes on.
bool Rastel::layDown(const PlayBinding& b) {
    SlotRef played = ref(s_, b.played);
    const SlotControls* free = nullptr;
    for (const auto& c : kTableSlots)
        if (!(s_.*c.image).Visible) {
            free = &c;
            break;
        }

    if (free) {
        SlotRef target = ref(s_, *free);
        target.image.Visible = true;
        played.image.Visible = false;
        target.image.Picture = played.image.Picture;
        target.image.Tag = played.image.Tag;
        target.primiera = played.primiera;
        target.coin = played.coin;
    } else {
        const Message m{std::string(b.sevenCardMessage), "Errore", Buttons::OkCancel};
        if (ask(m) == Answer::Ok || ended_) {
            endProgram();
            return false;
        }
        if (!b.cancelKeepsCardShown) played.image.Visible = false;
    }
    played.primiera = 0;
    played.coin = false;
    return true;
}

// ---- Hand-overs -------------------------------------------------------------------------------

void Rastel::handOver(const PlayBinding& b) { b.human() ? humanHandOver(b) : computerHandOver(b); }

// After each pass of the human's card: the other hand cards wait, the deck picture is
// offered when the human dealt and has played the hand's last card, the right-hand
// opponent draws its next card, and the deal ends once the hand and the deck are empty.
void Rastel::humanHandOver(const PlayBinding& b) {
    ImageBox* others[2];
    for (int slot = 1, i = 0; slot <= 3; ++slot)
        if (slot != b.card) others[i++] = &(s_.*kHandSlots[slot - 1].image);
    others[0]->Enabled = false;
    others[1]->Enabled = false;
    const bool handPlayed = !others[0]->Visible && !others[1]->Visible;

    s_.ImgMazzoMio.Enabled = dealt(1, s_.LblCambioMazzo) && handPlayed;

    const bool first = s_.Image1.Visible, second = s_.Image2.Visible, third = s_.Image3.Visible;
    if (first && second && third)
        on(TimerId::TimerImage1);
    else if (!first && second && third)
        on(TimerId::TimerImage7);
    else if (!first && !second && third)
        on(TimerId::TimerImage10);
    else if (!third)
        off(TimerId::TimerImage1);
    else
        on(TimerId::TimerImage10);

    if (handPlayed && deckEmpty()) {
        s_.ImgMazzoMio.Enabled = false;
        s_.ImgMazzoMio.Visible = false;
        on(TimerId::TimerFinePartita);
    }
}

// After each pass of a computer card: by the deal counter the next player's draw, the
// human's turn or the deck picture for the next hand; after a third card the deal ends
// when the deck is used up.
void Rastel::computerHandOver(const PlayBinding& b) {
    if (b.dealerTest && dealt(b.player, s_.LblCambioMazzo))
        startNext(b.ifDealt, b.ifDealtDraw);
    else
        startNext(b.otherwise, b.otherwiseDraw);

    bool endOfDeal = false;
    switch (b.endOfDeal) {
        case EndOfDealTest::None: break;
        case EndOfDealTest::Deck: endOfDeal = deckEmpty(); break;
        case EndOfDealTest::DeckAndHumanHand:
            endOfDeal = deckEmpty() && !s_.ImgCartaMia1.Visible && !s_.ImgCartaMia2.Visible && !s_.ImgCartaMia3.Visible;
            break;
    }
    if (endOfDeal) {
        s_.ImgMazzoMio.Enabled = false;
        s_.ImgMazzoMio.Visible = false;
        on(TimerId::TimerFinePartita);
    }
}

void Rastel::startNext(Next next, TimerId draw) {
    switch (next) {
        case Next::None: break;
        case Next::StartDraw: on(draw); break;
        case Next::EnableDeck: s_.ImgMazzoMio.Enabled = true; break;
        case Next::EnableHumanHand: enableHumanHand(); break;
    }
}

}  // namespace rastel
