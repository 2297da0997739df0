#pragma once
// The fixed ordered list of 64 capture patterns that every play tests, first match
// winning: 1 the four cards of table slots 1-4 by sum; 2-8 each table slot alone by
// equal rank; 9-29 every pair and 30-64 every triple of table slots by sum, in
// lexicographic order.

#include <array>
#include <optional>

#include "game/State.h"

namespace rastel {

inline constexpr int kPatternCount = 64;

struct CapturePattern {
    int size = 0;                // 1 to 4 table slots
    std::array<int, 4> slots{};  // table slot numbers 1..7, ascending
    bool equalRank = false;      // equal-rank test (else the sum test)
};

// Pattern n, 1..64.
const CapturePattern& capturePattern(int n);

// Whether pattern n holds for a played card of rank `playedRank` on the table as it stands.
bool patternHolds(const GameState& s, int n, int playedRank);

// The first pattern of first..last that holds, or none.
std::optional<int> captureSearch(const GameState& s, int playedRank, int first, int last);

}  // namespace rastel
