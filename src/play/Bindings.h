#pragma once
// The twelve play bindings: the human's three hand slots and the first, second and third
// card of each computer player. Every play runs the same two passes; a binding says
// which slot is played, by which timers, over which capture patterns, for which player,
// with which seven-card message, and how the turn is handed on.

#include <array>
#include <string_view>

#include "game/Controls.h"
#include "game/Timers.h"

namespace rastel {

inline constexpr std::string_view kSevenCardsOneBlank =
    "Non sono previste pi\u00f9 di sette carte al centro, partita annullata";
inline constexpr std::string_view kSevenCardsTwoBlanks =
    "Non sono previste pi\u00f9 di sette carte al centro,  partita annullata";

// A step that a computer card's hand-over starts.
enum class Next {
    None,
    StartDraw,        // switch on a draw timer
    EnableDeck,       // the deck picture becomes clickable: the human deals the next hand
    EnableHumanHand,  // the human's three hand slots become clickable
};

// What ends the deal after a computer card: nothing, the deck used up, or the deck used
// up with the human's hand empty too.
enum class EndOfDealTest { None, Deck, DeckAndHumanHand };

struct PlayBinding {
    std::string_view name;
    int player;  // 1..4
    int card;    // hand slot 1..3 for the human; first, second, third card of the hand for a computer player
    SlotControls played;
    TimerId drawTimer;  // computer cards only
    TimerId firstPass;
    TimerId secondPass;
    int firstFrom, firstTo;  // capture patterns of the first pass; the second pass tests firstTo+1..64
    std::string_view sevenCardMessage;

    // Hand-over of a computer card: when `dealerTest`, `ifDealt` if this player dealt the
    // deal and `otherwise` if not; without the test always `otherwise`.
    bool dealerTest;
    Next ifDealt;
    TimerId ifDealtDraw;
    Next otherwise;
    TimerId otherwiseDraw;
    EndOfDealTest endOfDeal;

    // On Cancel of the seven-card message the card is put out of play; this card stays
    // shown in its slot while doing so.
    bool cancelKeepsCardShown;

    bool human() const { return player == 1; }
};

// All twelve: the human's hand slots 1-3, then players 2, 3 and 4, first to third card.
const std::array<PlayBinding, 12>& playBindings();

const PlayBinding& humanBinding(int handSlot);              // 1..3
const PlayBinding& computerBinding(int player, int card);   // player 2..4, card 1..3

}  // namespace rastel
