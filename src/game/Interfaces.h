#pragma once
// What the game needs of the world outside it: a source of cards for the draw, and the
// modal messages with the end of the program. Time comes in through Rastel::advanceTo.

#include <cstdint>
#include <random>
#include <span>
#include <string>

namespace rastel {

// Chooses the card that a draw takes among the cards still undealt.
class CardSource {
public:
    virtual ~CardSource() = default;
    // `undealt` is never empty; the result is one of its elements.
    virtual int choose(std::span<const int> undealt) = 0;
};

// Uniform choice among the undealt cards from one generator, seeded once.
class RandomCardSource : public CardSource {
public:
    explicit RandomCardSource(std::uint64_t seed) : rng_(seed) {}
    int choose(std::span<const int> undealt) override {
        std::uniform_int_distribution<std::size_t> pick(0, undealt.size() - 1);
        return undealt[pick(rng_)];
    }

private:
    std::mt19937_64 rng_;
};

enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
    std::string text;   // shown as plain text, blanks kept
    std::string title;
    Buttons buttons;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box; no step of the game runs while it is open.
    virtual Answer show(const Message& message) = 0;
    // The program ends at once: every window closes, nothing more runs.
    virtual void endProgram() = 0;
};

}  // namespace rastel
