// The browser's side of the loop: its clock, and the call the page makes for each turn. Kept
// apart from Loop.cpp, which needs nothing of emscripten and is tested natively.
#include <emscripten.h>

#include "platform/Controls.h"
#include "platform/web/Loop.h"

extern "C" EMSCRIPTEN_KEEPALIVE int pn_turn() { return Loop::Turn(); }

namespace Loop {
double NowMs() {
    static const double origin = emscripten_get_now();
    return TimerSchedule::ClockStartMs + (emscripten_get_now() - origin);
}
}  // namespace Loop
