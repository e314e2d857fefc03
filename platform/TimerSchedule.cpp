// When a timer's ticks fall due: on the 64 Hz system clock, never faster than 10 ms,
// and with ticks that came due while the handler was busy left out.
#include <chrono>
#include <cmath>

#include "platform/Controls.h"

namespace TimerSchedule {

namespace {
constexpr int MinimumIntervalMs = 10;

// The first system clock tick at or after t.
double clockTickAtOrAfter(double t) { return std::ceil(t / SystemTickMs) * SystemTickMs; }
}  // namespace

int EffectiveInterval(int requested) { return requested < MinimumIntervalMs ? MinimumIntervalMs : requested; }

double NextTick(double lastTick, double handlerDone, int requestedInterval) {
    const int interval = EffectiveInterval(requestedInterval);
    const double next = clockTickAtOrAfter(lastTick + interval);
    if (next >= handlerDone) return next;
    // From a tick on the clock the timer keeps a steady period of whole clock ticks;
    // skip the ones that fell while the handler still ran.
    const double period = clockTickAtOrAfter(interval);
    const double missed = std::ceil((handlerDone - next) / period);
    return next + missed * period;
}

double FirstTick(double enabledAt, int requestedInterval) {
    return clockTickAtOrAfter(enabledAt + EffectiveInterval(requestedInterval));
}

int WaitMs(double due, double now) { return due <= now ? 0 : int(std::ceil(due - now)); }

double SteadyNowMs() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point origin = Clock::now();
    return ClockStartMs + std::chrono::duration<double, std::milli>(Clock::now() - origin).count();
}

}  // namespace TimerSchedule
