#pragma once
// What the loop asks of a timer.
#include "platform/Controls.h"

namespace WebTimer {
// When the timer's next tick is due on the loop's clock; negative when it cannot tick.
double DueAt(TTimer::Impl* timer);
// Delivers the due tick (never re-entering a handler that is still running) and aims at the next.
void Fire(TTimer::Impl* timer);
}  // namespace WebTimer
