#pragma once
// The program's event loop in the browser. Between turns it sleeps (the browser runs and
// the page queues what happens); each turn presents what changed on screen, takes the queued
// events and runs the timers that fell due. A box runs the same loop, nested, until it is
// answered, so the timer keeps ticking behind it.
#include <functional>

#include "platform/Controls.h"

class TimerCore;

struct PageEvent;

namespace Loop {

// Turns until done() holds. A box's loop hands events to onEvent first: one it takes (true)
// is the box's, or dropped as out of reach while the box is open; one it does not take waits
// and is dispatched once no box is open (what the player chose is never lost).
void RunUntil(const std::function<bool()>& done, const std::function<bool(const PageEvent&)>& onEvent = nullptr);

// The outermost loop, turned by the page: returns at once, and the page calls in for each
// turn, so between ticks no part of the program is on the stack to be put aside and brought
// back. ended() runs once done() holds. A box opened in a turn runs its own loop, nested.
void Drive(std::function<bool()> done, std::function<void()> ended);

// One turn of the outermost loop, when the page calls in (pn_turn): the milliseconds until the
// next turn is due, or -1 once the loop has ended.
int Turn();

// Milliseconds of the page's clock, shared by every timer so all fall on one 64 Hz grid
// (PageClock.cpp).
double NowMs();

// Timers tell the loop when they are due (or not due at all: a negative time).
void AddTimer(TimerCore* timer);
void RemoveTimer(TimerCore* timer);
}  // namespace Loop

// The screen side: presents every picture control whose bitmap changed since it was last
// shown. The browser shows nothing until the program sleeps, so presenting once before each
// sleep shows a tick's end state in one go, and what a tick drew before a box opened.
namespace Screen {
void PresentChanged();
}
