// The timer's schedule on a simulated clock: rates on the 64 Hz system clock, the 10 ms
// floor, and ticks dropped while the handler is still busy.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Controls.h"

namespace {
// The ticks of one simulated second (0, 1000] for a timer enabled at 0 whose handler
// takes handlerMs each time.
std::vector<double> ticksInOneSecond(int interval, double handlerMs, double enabledAt = 0) {
    std::vector<double> ticks;
    double t = TimerSchedule::FirstTick(enabledAt, interval);
    while (t <= enabledAt + 1000.0) {
        ticks.push_back(t);
        t = TimerSchedule::NextTick(t, t + handlerMs, interval);
    }
    return ticks;
}

struct RateCase {
    int interval;
    double handlerMs;
    size_t ticksPerSecond;
    double firstTick;
};

class TimerRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(TimerRate, TicksOnTheSystemClockAtTheExpectedRate) {
    const RateCase c = GetParam();
    const std::vector<double> ticks = ticksInOneSecond(c.interval, c.handlerMs);
    EXPECT_EQ(ticks.size(), c.ticksPerSecond);
    ASSERT_FALSE(ticks.empty());
    EXPECT_DOUBLE_EQ(ticks.front(), c.firstTick);
    for (size_t i = 0; i < ticks.size(); ++i) {
        // Every tick falls on a tick of the 64 Hz clock.
        const double clockTicks = ticks[i] / TimerSchedule::SystemTickMs;
        EXPECT_DOUBLE_EQ(clockTicks, double(long(clockTicks))) << "tick " << i << " at " << ticks[i];
        if (i > 0) {
            EXPECT_GE(ticks[i] - ticks[i - 1], TimerSchedule::EffectiveInterval(c.interval));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Intervals, TimerRate,
                         ::testing::Values(
                             // A quick handler: below 10 ms the floor applies, then whole clock ticks.
                             RateCase{1, 0, 64, 15.625}, RateCase{5, 0, 64, 15.625}, RateCase{10, 0, 64, 15.625},
                             RateCase{16, 0, 32, 31.25}, RateCase{100, 0, 9, 109.375},
                             // The 5 ms timer with a handler that outlasts one clock tick loses every other one.
                             RateCase{5, 15.0, 64, 15.625}, RateCase{5, 15.625, 64, 15.625},
                             RateCase{5, 16.0, 32, 15.625}, RateCase{5, 40.0, 22, 15.625},
                             // A slow handler on a slow timer drops the ticks it overran.
                             RateCase{100, 120.0, 5, 109.375}));

TEST(TimerSchedule, IntervalsBelowTenMillisecondsBecomeTen) {
    for (int requested : {-5, 0, 1, 5, 9}) EXPECT_EQ(TimerSchedule::EffectiveInterval(requested), 10) << requested;
    for (int requested : {10, 11, 16, 100, 1000}) EXPECT_EQ(TimerSchedule::EffectiveInterval(requested), requested);
}

TEST(TimerSchedule, ATimerArmedAtTheClocksFirstReadingWaitsOnlyItsShortestInterval) {
    EXPECT_DOUBLE_EQ(TimerSchedule::FirstTick(TimerSchedule::ClockStartMs, 5), TimerSchedule::ClockStartMs + 10.0);
    EXPECT_DOUBLE_EQ(TimerSchedule::FirstTick(TimerSchedule::ClockStartMs, 16), TimerSchedule::ClockStartMs + 25.625);
}

TEST(TimerSchedule, EnablingMidwayWaitsForTheClockTickAfterTheInterval) {
    // Enabled at 20 ms: at least 10 ms later, on the clock: 31.25.
    EXPECT_DOUBLE_EQ(TimerSchedule::FirstTick(20.0, 5), 31.25);
    // Enabled at 21.25: 31.25 is exactly 10 ms later and still counts.
    EXPECT_DOUBLE_EQ(TimerSchedule::FirstTick(21.25, 5), 31.25);
    EXPECT_DOUBLE_EQ(TimerSchedule::FirstTick(21.26, 5), 46.875);
    // Restarting keeps the rate: one second from an odd start still holds 64 ticks.
    EXPECT_EQ(ticksInOneSecond(5, 0, 333.3).size(), 64u);
}

TEST(TimerSchedule, ABusyHandlerDropsTheTicksItMissedInsteadOfCatchingUp) {
    // A tick at 15.625 whose handler ran until 100: 31.25 to 93.75 are gone, 109.375 is next.
    EXPECT_DOUBLE_EQ(TimerSchedule::NextTick(15.625, 100.0, 5), 109.375);
    // A handler ending exactly on a clock tick still gets that tick.
    EXPECT_DOUBLE_EQ(TimerSchedule::NextTick(15.625, 93.75, 5), 93.75);
    // The 16 ms timer keeps its two-clock-tick cadence after an overrun.
    EXPECT_DOUBLE_EQ(TimerSchedule::NextTick(31.25, 100.0, 16), 125.0);
    // A tick delivered late (the loop was busy elsewhere) counts from when it fell due.
    EXPECT_DOUBLE_EQ(TimerSchedule::NextTick(15.625, 20.0, 5), 31.25);
}

TEST(TimerSchedule, TheWaitForATickIsRoundedUpSoItNeverWakesEarly) {
    struct Case {
        double due, now;
        int wait;
    };
    const Case cases[] = {{100, 90.2, 10}, {100.5, 100, 1}, {100, 100, 0}, {100, 120.5, 0}, {15.625, 0, 16}};
    for (const Case& c : cases) EXPECT_EQ(TimerSchedule::WaitMs(c.due, c.now), c.wait) << c.due << " at " << c.now;
}

}  // namespace
