#pragma once
// The 39 one-shot timers of the table, as data: each has a name, an interval and,
// while it is on, a due time on the game clock.
//
// Switching on a timer that is already on keeps its due time; switching it off
// forgets it. Due timers fire one at a time in due-time order, ties in the order
// they were switched on.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rastel {

using Millis = std::int64_t;

enum class TimerId : int {
    TimerImgCentro1, TimerImgCentro2, TimerImgCentro3, TimerImgCentro4,
    TimerImage1, TimerImage2, TimerImage3,
    TimerImage7, TimerImage8, TimerImage9,
    TimerImage10, TimerImage11, TimerImage12,
    Timer1a, Timer2a, Timer3a, Timer4a, Timer5a, Timer6a,
    Timer7a, Timer8a, Timer9a, Timer10a, Timer11a, Timer12a,
    Timer1, Timer2, Timer3, Timer4, Timer5, Timer6,
    Timer7, Timer8, Timer9, Timer10, Timer11, Timer12,
    TimerFinePartita, TimerPresa,
    Count
};

inline constexpr int kTimerCount = static_cast<int>(TimerId::Count);

std::string_view timerName(TimerId id);
Millis timerInterval(TimerId id);

class TimerSet {
public:
    // Switches the timer on at time `now`; a timer already on keeps its due time.
    void on(TimerId id, Millis now);
    void off(TimerId id);
    void allOff();
    bool isOn(TimerId id) const { return slot(id).on; }
    std::optional<Millis> dueTime(TimerId id) const;

    // The timer that fires next (earliest due time, then earliest switched on).
    std::optional<TimerId> next() const;
    std::optional<Millis> nextDue() const;

    // Called when a timer fires: like the platform's interval timer it stays on and
    // comes due again one interval later, unless its handler switches it off.
    void rearm(TimerId id);

private:
    struct Slot {
        bool on = false;
        Millis due = 0;
        std::uint64_t order = 0;
    };
    Slot& slot(TimerId id) { return slots_[static_cast<int>(id)]; }
    const Slot& slot(TimerId id) const { return slots_[static_cast<int>(id)]; }

    std::array<Slot, kTimerCount> slots_{};
    std::uint64_t switchedOn_ = 0;
};

}  // namespace rastel
