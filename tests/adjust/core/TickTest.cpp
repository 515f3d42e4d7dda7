/*
 * Checks a count-down measured against a 32-bit tick count that the tests move by hand: it runs to
 * zero, stays there, and keeps counting when the ticks wrap from INT32_MAX to INT32_MIN. The last
 * test uses the steady clock instead.
 */
#include "adjust/core/CmcTick.h"

#include "AdjustFakes.h"

#include <gtest/gtest.h>

#include <climits>

TEST(AdjustTick, NeverSetReadsZero) {
    CFakeTicks ticks;
    clsCmcTick t(ticks);
    EXPECT_EQ(t.counter(), 0);
}

TEST(AdjustTick, RunsDownAndStaysAtZero) {
    CFakeTicks ticks;
    clsCmcTick t(ticks);
    t.set_counter(1200);
    EXPECT_EQ(t.counter(), 1200);
    ticks.Advance(1199);
    EXPECT_EQ(t.counter(), 1);
    ticks.Advance(1);
    EXPECT_EQ(t.counter(), 0);
    ticks.Advance(-600); // stopped: it does not come back
    EXPECT_EQ(t.counter(), 0);
    t.set_counter(0);
    EXPECT_EQ(t.counter(), 0);
    t.set_counter(-5);
    EXPECT_EQ(t.counter(), 0);
}

TEST(AdjustTick, CountsAcrossTheWrapOfTheTickCount) {
    // Starting at INT32_MAX - 100, a step of 1100 lands past the wrap and leaves 100. The third
    // case first stops exactly at INT32_MAX, so its last tick is the one that wraps.
    struct Case {
        int32_t start;
        int64_t step;
    } cases[] = {{INT32_MAX - 100, 1100}, {INT32_MAX, 1}, {INT32_MAX - 1199, 1199}, {-1, 2}};
    for (const Case& c : cases) {
        CFakeTicks ticks;
        ticks.now = c.start;
        clsCmcTick t(ticks);
        t.set_counter(1200);
        ticks.Advance(c.step);
        EXPECT_EQ(t.counter(), 1200 - c.step) << c.start;
        ticks.Advance(1200 - c.step);
        EXPECT_EQ(t.counter(), 0) << c.start;
    }
}

TEST(AdjustTick, AJumpBackOrAQuarterOfTheRangeForwardStopsIt) {
    CFakeTicks ticks;
    clsCmcTick t(ticks);
    t.set_counter(1200);
    ticks.Advance(-10);
    EXPECT_EQ(t.counter(), 0);

    // From INT32_MIN to INT32_MAX is 4294967295 ticks, which 32-bit arithmetic sees as one tick
    // back.
    ticks.now = INT32_MIN;
    t.set_counter(INT32_MAX);
    ticks.now = INT32_MAX;
    EXPECT_EQ(t.counter(), 0);
}

TEST(AdjustTick, TheSteadyClockMovesForward) {
    const int32_t a = CSteadyTickSource::Instance().TickCount();
    clsCmcTick t;
    t.set_counter(100000);
    EXPECT_GT(t.counter(), 0);
    const int32_t b = CSteadyTickSource::Instance().TickCount();
    EXPECT_GE(static_cast<int64_t>(b) - a, 0);
}
