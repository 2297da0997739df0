#pragma once
// The Italian deck of 40 cards: deck index k = 0..39, suit k / 10
// (0 coins, 1 swords, 2 cups, 3 clubs), rank k % 10 + 1 (8 jack, 9 knight, 10 king).

namespace rastel {

inline constexpr int kDeckSize = 40;

// Pictures a card slot can show: a card face (0..39), the card back, or nothing.
inline constexpr int kBack = 40;
inline constexpr int kNoPicture = -1;

enum class Suit { Coins = 0, Swords = 1, Cups = 2, Clubs = 3 };

constexpr Suit suitOf(int card) { return static_cast<Suit>(card / 10); }
constexpr int rankOf(int card) { return card % 10 + 1; }
constexpr bool isCoin(int card) { return card >= 0 && card <= 9; }

// Primiera value: 16 for an ace, 18 for a six, 21 for a seven, 0 for any other rank.
constexpr int primieraOf(int card) {
    switch (card % 10) {
        case 0: return 16;
        case 5: return 18;
        case 6: return 21;
        default: return 0;
    }
}

// The seven of coins: the only card with primiera value 21 and the coin flag.
inline constexpr int kSettebello = 6;
constexpr bool isSettebello(int primiera, bool coin) { return primiera == 21 && coin; }

}  // namespace rastel
