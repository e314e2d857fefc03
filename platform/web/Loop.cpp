#include "platform/web/Loop.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/web/Page.h"
#include "platform/TimerCore.h"

namespace {
std::vector<TimerCore*>& timers() {
    static std::vector<TimerCore*> list;
    return list;
}

// The longest sleep while no timer is due; whatever the page queues wakes the loop at once,
// so the loop wakes once a tick, as the yardstick's does.
constexpr double IdleSleepMs = 1000;

void dispatch(const PageEvent& event);

// Events a box's loop left for the outer one, in their order.
std::deque<PageEvent>& waiting() {
    static std::deque<PageEvent> list;
    return list;
}

// Before each sleep: what changed is presented, and the sleep lasts until the next timer
// is due (a queued event ends it sooner).
int beforeSleep() {
    Screen::PresentChanged();
    double wait = IdleSleepMs;
    const double now = Loop::NowMs();
    for (TimerCore* timer : timers()) {
        const double due = timer->Due();
        if (due >= 0) wait = std::min(wait, due - now);
    }
    return wait > 0 ? int(wait + 0.999) : 0;
}

// After a sleep: the events the page queued, then the timers that fell due. False once
// done() holds.
bool afterSleep(const std::function<bool()>& done, const std::function<bool(const PageEvent&)>& onEvent) {
    PageEvent event;
    while (!done() && !onEvent && !waiting().empty()) {
        event = std::move(waiting().front());
        waiting().pop_front();
        dispatch(event);
    }
    while (!done() && NextPageEvent(event)) {
        if (onEvent) {
            if (!onEvent(event)) waiting().push_back(std::move(event));
            continue;
        }
        dispatch(event);
    }
    if (done()) return false;
    // A copy: a handler may stop or make timers.
    const std::vector<TimerCore*> list = timers();
    for (TimerCore* timer : list) {
        if (std::find(timers().begin(), timers().end(), timer) == timers().end()) continue;
        const double due = timer->Due();
        if (due >= 0 && due <= Loop::NowMs()) timer->Fire();
        if (done()) return false;
    }
    return true;
}

// The outermost loop, which the page turns.
struct Driven {
    std::function<bool()> done;
    std::function<void()> ended;
};
Driven& driven() {
    static Driven loop;
    return loop;
}

void endDriven() {
    const std::function<void()> ended = std::move(driven().ended);
    driven() = Driven{};
    if (ended) ended();
}

}  // namespace

namespace Loop {

int Turn() {
    if (!driven().done) return -1;
    if (afterSleep(driven().done, nullptr) && !driven().done()) return beforeSleep();
    endDriven();
    return -1;
}

void AddTimer(TimerCore* timer) { timers().push_back(timer); }

void RemoveTimer(TimerCore* timer) {
    auto& list = timers();
    list.erase(std::remove(list.begin(), list.end(), timer), list.end());
}

void RunUntil(const std::function<bool()>& done, const std::function<bool(const PageEvent&)>& onEvent) {
    while (!done()) {
        pn_sleep(beforeSleep());
        if (!afterSleep(done, onEvent)) return;
    }
}

void Drive(std::function<bool()> done, std::function<void()> ended) {
    driven().done = std::move(done);
    driven().ended = std::move(ended);
    if (driven().done()) {
        endDriven();
        return;
    }
    pn_drive(beforeSleep());
}

}  // namespace Loop

bool NextPageEvent(PageEvent& event) {
    int values[3] = {0, 0, 0};
    event = PageEvent{};
    event.Kind = pn_next_event(values);
    if (event.Kind == PageNone) return false;
    event.A = values[0];
    event.B = values[1];
    if (values[2] > 0) {
        std::vector<char> text(size_t(values[2]) + 1);
        pn_event_text(text.data(), int(text.size()));
        event.Text.assign(text.data());
    }
    return true;
}

// The web backend's controls and tools say what their events do.
void DispatchPageEvent(const PageEvent& event);

namespace {
void dispatch(const PageEvent& event) { DispatchPageEvent(event); }
}  // namespace
