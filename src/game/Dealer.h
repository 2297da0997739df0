#pragma once
// The dealer rotation. The deal counter numbers the deals of a match from 1; the dealer
// rotates human, right-hand opponent, partner, left-hand opponent, and the player after
// the dealer plays first in every hand. Every "who dealt" question of the game is
// answered here, for any deal counter, so that a long match keeps its turn order.

namespace rastel {

// The dealer of deal `counter` (1..4), or 0 before the first deal of a match.
constexpr int dealerOf(int counter) { return counter >= 1 ? (counter - 1) % 4 + 1 : 0; }

constexpr bool dealt(int player, int counter) { return counter >= 1 && dealerOf(counter) == player; }

}  // namespace rastel
