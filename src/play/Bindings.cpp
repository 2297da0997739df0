/*
 * Holds the twelve play bindings in one table, ordered as the human's hand slots 1 to 3 and then
 * players 2, 3 and 4 with their first to third card, and looks them up by position. The human's
 * rows carry no draw timer and no hand-over steps; each computer row names its draw timer and the
 * draw timers that its hand-over switches on, which chain the computer players' turns.
 */
#include "play/Bindings.h"

namespace rastel {

namespace {

using T = TimerId;
// TimerId::Count lies past every real timer and marks "no timer" in the rows; every row that uses
// it as a hand-over draw pairs it with Next::None, EnableDeck or EnableHumanHand, so startNext
// never switches it on.
constexpr auto kNoTimer = TimerId::Count;
// The two messages differ only in the blanks before the last words; each row names the one it
// shows.
constexpr std::string_view one = kSevenCardsOneBlank;
constexpr std::string_view two = kSevenCardsTwoBlanks;

// clang-format off
const std::array<PlayBinding, 12> kBindings{{
    // name                  pl card slot               draw          first        second      patterns msg  dealer? ifDealt              ifDealt draw     otherwise               otherwise draw   end of deal                     keeps
    {"human, hand slot 1",    1, 1, kHandSlots[0],     kNoTimer,     T::Timer4a,  T::Timer4,  1, 37,   one, false, Next::None,          kNoTimer,        Next::None,             kNoTimer,        EndOfDealTest::None,            false},
    {"human, hand slot 2",    1, 2, kHandSlots[1],     kNoTimer,     T::Timer5a,  T::Timer5,  1, 37,   one, false, Next::None,          kNoTimer,        Next::None,             kNoTimer,        EndOfDealTest::None,            false},
    {"human, hand slot 3",    1, 3, kHandSlots[2],     kNoTimer,     T::Timer6a,  T::Timer6,  1, 37,   one, false, Next::None,          kNoTimer,        Next::None,             kNoTimer,        EndOfDealTest::None,            false},
    {"right, first card",     2, 1, kComputerSlots[0], T::TimerImage1,  T::Timer1a,  T::Timer1,  1, 39, two, true,  Next::StartDraw,     T::TimerImage8,  Next::StartDraw,        T::TimerImage2,  EndOfDealTest::None,            false},
    {"right, second card",    2, 2, kComputerSlots[1], T::TimerImage7,  T::Timer7a,  T::Timer7,  1, 39, two, true,  Next::StartDraw,     T::TimerImage11, Next::StartDraw,        T::TimerImage8,  EndOfDealTest::None,            false},
    {"right, third card",     2, 3, kComputerSlots[2], T::TimerImage10, T::Timer10a, T::Timer10, 2, 39, two, true,  Next::EnableDeck,    kNoTimer,        Next::StartDraw,        T::TimerImage11, EndOfDealTest::Deck,            false},
    {"partner, first card",   3, 1, kComputerSlots[3], T::TimerImage2,  T::Timer2a,  T::Timer2,  1, 39, two, true,  Next::StartDraw,     T::TimerImage9,  Next::StartDraw,        T::TimerImage3,  EndOfDealTest::None,            false},
    {"partner, second card",  3, 2, kComputerSlots[4], T::TimerImage8,  T::Timer8a,  T::Timer8,  1, 39, one, true,  Next::StartDraw,     T::TimerImage12, Next::StartDraw,        T::TimerImage9,  EndOfDealTest::None,            false},
    {"partner, third card",   3, 3, kComputerSlots[5], T::TimerImage11, T::Timer11a, T::Timer11, 2, 39, one, true,  Next::EnableDeck,    kNoTimer,        Next::StartDraw,        T::TimerImage12, EndOfDealTest::Deck,            false},
    {"left, first card",      4, 1, kComputerSlots[6], T::TimerImage3,  T::Timer3a,  T::Timer3,  1, 39, two, false, Next::None,          kNoTimer,        Next::EnableHumanHand,  kNoTimer,        EndOfDealTest::None,            false},
    {"left, second card",     4, 2, kComputerSlots[7], T::TimerImage9,  T::Timer9a,  T::Timer9,  1, 39, one, false, Next::None,          kNoTimer,        Next::EnableHumanHand,  kNoTimer,        EndOfDealTest::None,            false},
    {"left, third card",      4, 3, kComputerSlots[8], T::TimerImage12, T::Timer12a, T::Timer12, 2, 39, one, true,  Next::EnableDeck,    kNoTimer,        Next::EnableHumanHand,  kNoTimer,        EndOfDealTest::DeckAndHumanHand, true},
}};
// clang-format on

}  // namespace

const std::array<PlayBinding, 12>& playBindings() { return kBindings; }

// Index handSlot - 1, so slot 2 gives row 1; at() throws std::out_of_range for an index outside
// 0..11.
const PlayBinding& humanBinding(int handSlot) { return kBindings.at(handSlot - 1); }

// Rows 3 onward hold three per computer player: player 3, card 2 gives 3 + 1 * 3 + 1 = 7, the
// "partner, second card" row.
const PlayBinding& computerBinding(int player, int card) { return kBindings.at(3 + (player - 2) * 3 + (card - 1)); }

}  // namespace rastel
