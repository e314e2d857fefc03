#pragma once
// When a changed picture reaches the screen. A tick's handler draws its frame in several
// steps (a fill, then text on it); inside the handler a form's Update() only notes that the
// frame must be shown, and the tick's end state is presented once, as the handler returns and
// before its caller goes back to an event loop. Outside a tick, and inside a box that a
// tick's handler opens, Update() presents at once (Backend::PresentForm).
#include <vector>

class TForm;
class TImage;

namespace Presents {

// Held while a timer's handler runs. Presents of the forms drawn on are gathered and carried
// out, once per form, when the scope ends (also when the handler threw).
class TickScope {
public:
    explicit TickScope(TForm* form);
    ~TickScope();
    TickScope(const TickScope&) = delete;
    TickScope& operator=(const TickScope&) = delete;
};

// Held while a box runs its own event loop: what the tick drew so far is presented first, and
// inside the box presents are immediate again.
class LoopScope {
public:
    LoopScope();
    ~LoopScope();
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;
};

// While presents are gathered (the innermost scope is a tick's), notes that form has to be
// presented at the end of the tick and returns true; elsewhere, or without a form, false: what
// changed is shown now.
bool gather(TForm* form);
// A form going away is no longer presented.
void forget(TForm* form);
// The form's pictures whose pending change can be seen (PendingArea), in the order they were
// made: what a present has to paint.
std::vector<TImage*> changedPictures(const TForm& form);
// A backend's paint of a picture: with PORONEKA_PRESENT_LOG set, the paints so far go to
// stderr every 200 ms as "<ms since the first paint> <paints>", for bench/measure-running.sh.
void countPaint();

}  // namespace Presents
