/*
 * Keeps one slot per timer, indexed by its TimerId value, holding whether it is on, its due time
 * and a switch-on sequence number; names and intervals come from one table in enum order. on
 * stamps a due time of now plus the interval, next scans every slot for the earliest due time and
 * breaks ties by the smaller sequence number, and rearm moves a fired timer one interval on with a
 * fresh sequence number, so it sorts after timers switched on before it fired.
 */
#include "game/Timers.h"

namespace rastel {

namespace {

struct TimerInfo {
    std::string_view name;
    Millis interval;
};

// Entries must follow the TimerId order exactly, since both lookups index this array by the enum
// value.
constexpr std::array<TimerInfo, kTimerCount> kTimers{{
    {"TimerImgCentro1", 1500}, {"TimerImgCentro2", 1500}, {"TimerImgCentro3", 1500}, {"TimerImgCentro4", 1500},
    {"TimerImage1", 2000}, {"TimerImage2", 2000}, {"TimerImage3", 2000},
    {"TimerImage7", 2000}, {"TimerImage8", 2000}, {"TimerImage9", 2000},
    {"TimerImage10", 2000}, {"TimerImage11", 2000}, {"TimerImage12", 2000},
    {"Timer1a", 4000}, {"Timer2a", 4000}, {"Timer3a", 4000}, {"Timer4a", 4000}, {"Timer5a", 4000}, {"Timer6a", 4000},
    {"Timer7a", 4000}, {"Timer8a", 4000}, {"Timer9a", 4000}, {"Timer10a", 4000}, {"Timer11a", 4000}, {"Timer12a", 4000},
    {"Timer1", 1500}, {"Timer2", 1500}, {"Timer3", 1500}, {"Timer4", 1500}, {"Timer5", 1500}, {"Timer6", 1500},
    {"Timer7", 1500}, {"Timer8", 1500}, {"Timer9", 1500}, {"Timer10", 1500}, {"Timer11", 1500}, {"Timer12", 1500},
    {"TimerFinePartita", 5000}, {"TimerPresa", 1000},
}};

}  // namespace

std::string_view timerName(TimerId id) { return kTimers[static_cast<int>(id)].name; }
Millis timerInterval(TimerId id) { return kTimers[static_cast<int>(id)].interval; }

void TimerSet::on(TimerId id, Millis now) {
    Slot& s = slot(id);
    if (s.on) return;
    s.on = true;
    // Example: TimerPresa switched on at now 10000 comes due at 11000.
    s.due = now + timerInterval(id);
    s.order = ++switchedOn_;
}

// Resetting the whole slot clears due and order too, so a later on starts a fresh interval from
// its own now.
void TimerSet::off(TimerId id) { slot(id) = Slot{}; }

void TimerSet::allOff() { slots_.fill(Slot{}); }

std::optional<Millis> TimerSet::dueTime(TimerId id) const {
    const Slot& s = slot(id);
    if (!s.on) return std::nullopt;
    return s.due;
}

std::optional<TimerId> TimerSet::next() const {
    std::optional<TimerId> best;
    for (int i = 0; i < kTimerCount; ++i) {
        const Slot& s = slots_[i];
        if (!s.on) continue;
        if (!best) {
            best = static_cast<TimerId>(i);
            continue;
        }
        const Slot& b = slot(*best);
        // Example: two timers both due at 5000 with orders 3 and 7; the one with order 3 is
        // returned first.
        if (s.due < b.due || (s.due == b.due && s.order < b.order)) best = static_cast<TimerId>(i);
    }
    return best;
}

std::optional<Millis> TimerSet::nextDue() const {
    auto id = next();
    if (!id) return std::nullopt;
    return slot(*id).due;
}

void TimerSet::rearm(TimerId id) {
    Slot& s = slot(id);
    if (!s.on) return;
    // Adds to the old due time, not to the current time: due 4000 with a 2000 interval becomes
    // 6000 even when handled at 4500.
    s.due += timerInterval(id);
    s.order = ++switchedOn_;
}

}  // namespace rastel
