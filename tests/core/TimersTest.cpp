/*
 * Tests the timer set that drives the game's virtual clock. Switching on a timer that is already
 * on keeps its first due time, and switching it off forgets that time. When several timers are on,
 * next() returns the earliest due one, and a tie goes to the one switched on first. Each timer
 * family has a fixed interval.
 */
#include <gtest/gtest.h>

#include "game/Timers.h"

namespace rastel {

TEST(Timers, SwitchingOnAgainKeepsTheDueTimeAndOffForgetsIt) {
    TimerSet t;
    t.on(TimerId::TimerImage7, 0);
    // Already on since 0, so this call does not restart it and the due time stays 0 + 2000.
    t.on(TimerId::TimerImage7, 1500);
    EXPECT_EQ(t.dueTime(TimerId::TimerImage7), 2000);

    t.off(TimerId::TimerImage7);
    EXPECT_FALSE(t.isOn(TimerId::TimerImage7));
    // Off cleared the old start, so the 2000 ms now count from 1500.
    t.on(TimerId::TimerImage7, 1500);
    EXPECT_EQ(t.dueTime(TimerId::TimerImage7), 3500);
}

TEST(Timers, FireInDueOrderThenInTheOrderSwitchedOn) {
    TimerSet t;
    t.on(TimerId::TimerFinePartita, 0);  // due 5000
    t.on(TimerId::TimerImage1, 0);       // due 2000
    // 500 + 1500 ties with TimerImage1's 0 + 2000 and loses the tie because it was switched on
    // later.
    t.on(TimerId::Timer4, 500);          // due 2000, switched on later
    t.on(TimerId::Timer4a, 0);           // due 4000

    std::vector<TimerId> order;
    while (auto id = t.next()) {
        order.push_back(*id);
        t.off(*id);
    }
    EXPECT_EQ(order, (std::vector<TimerId>{TimerId::TimerImage1, TimerId::Timer4, TimerId::Timer4a,
                                           TimerId::TimerFinePartita}));
}

TEST(Timers, IntervalsOfEachFamily) {
    const std::vector<std::pair<TimerId, Millis>> cases{
        {TimerId::TimerImgCentro4, 1500}, {TimerId::TimerImage12, 2000}, {TimerId::Timer12a, 4000},
        {TimerId::Timer12, 1500},         {TimerId::TimerFinePartita, 5000}, {TimerId::TimerPresa, 1000},
    };
    for (auto [id, ms] : cases) EXPECT_EQ(timerInterval(id), ms) << timerName(id);
}

}  // namespace rastel
