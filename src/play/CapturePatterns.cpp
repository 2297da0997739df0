/*
 * Builds the 64 capture patterns once at compile time and tests them against the table slots: a
 * pattern holds when its single slot has the played rank, or when all its slots are shown and
 * their ranks sum to it. The search returns the lowest-numbered pattern of a range that holds.
 */
#include "play/CapturePatterns.h"

#include "game/Controls.h"

namespace rastel {

namespace {

constexpr std::array<CapturePattern, kPatternCount> buildPatterns() {
    std::array<CapturePattern, kPatternCount> list{};
    int n = 0;
    list[n++] = {4, {1, 2, 3, 4}, false};
    // These seven are the only equal-rank patterns, numbers 2 to 8.
    for (int a = 1; a <= 7; ++a) list[n++] = {1, {a, 0, 0, 0}, true};
    for (int a = 1; a <= 7; ++a)
        for (int b = a + 1; b <= 7; ++b) list[n++] = {2, {a, b, 0, 0}, false};
    for (int a = 1; a <= 7; ++a)
        for (int b = a + 1; b <= 7; ++b)
            for (int c = b + 1; c <= 7; ++c) list[n++] = {3, {a, b, c, 0}, false};
    return list;
}

constexpr auto kPatterns = buildPatterns();
// 1 + 7 + 21 + 35 = 64, and the last triple built is 5, 6, 7.
static_assert(kPatterns[63].slots[0] == 5 && kPatterns[63].slots[2] == 7, "64 patterns, ending with 5, 6, 7");

}  // namespace

// n is 1-based; at() throws std::out_of_range outside 1..64.
const CapturePattern& capturePattern(int n) { return kPatterns.at(n - 1); }

bool patternHolds(const GameState& s, int n, int playedRank) {
    const CapturePattern& p = capturePattern(n);
    // An emptied slot keeps the rank 0, which no card has, so equal rank needs no visibility test.
    if (p.equalRank) return centro(s, p.slots[0]).Tag == playedRank;
    int sum = 0;
    bool allShown = true;
    for (int i = 0; i < p.size; ++i) {
        const ImageBox& slot = centro(s, p.slots[i]);
        sum += slot.Tag;
        // One hidden slot fails a sum pattern even when its rank is 0.
        allShown = allShown && slot.Visible;
    }
    return allShown && sum == playedRank;
}

std::optional<int> captureSearch(const GameState& s, int playedRank, int first, int last) {
    for (int n = first; n <= last; ++n)
        if (patternHolds(s, n, playedRank)) return n;
    return std::nullopt;
}

}  // namespace rastel
