// The timer: the loop delivers its ticks on the shared schedule (the 64 Hz system clock,
// never faster than 10 ms, ticks due while the handler still runs left out).
#include <exception>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/web/FormImpl.h"
#include "platform/web/Loop.h"
#include "platform/web/Page.h"
#include "platform/web/WebTimer.h"

class TTimer::Impl {
public:
    Impl(TTimer* owner, TForm* form) : owner_(owner), form_(form) {}

    // (Re)starts the schedule from now, or stops it when the timer cannot tick.
    void restart(TTimer* owner) {
        ++generation_;
        if (!owner->enabled_ || owner->interval_ <= 0 || !owner->onTimer_) {
            due_ = -1;
            return;
        }
        due_ = TimerSchedule::FirstTick(Loop::NowMs(), owner->interval_);
    }

    // Runs the handler once unless it is already running; returns what it threw.
    std::exception_ptr runHandler(TTimer* owner) {
        if (busy_ || !owner->onTimer_) return nullptr;
        busy_ = true;
        std::exception_ptr failure;
        try {
            TNotifyEvent handler = owner->onTimer_;  // the handler may replace itself
            handler(owner);
        } catch (...) {
            failure = std::current_exception();
        }
        busy_ = false;
        pn_ticked();
        return failure;
    }

    static void report(std::exception_ptr failure) {
        if (failure) Loop::Guarded([failure] { std::rethrow_exception(failure); });
    }

    void fire(TTimer* owner) {
        if (busy_) return;
        const double due = due_;
        const unsigned generation = generation_;
        // Not due again while the handler runs: a box it opens keeps the loop turning.
        due_ = -1;
        std::exception_ptr failure = runHandler(owner);
        // Aim at the next tick before reporting a failure, so ticks go on inside the error box.
        if (generation == generation_ && owner->enabled_ && owner->interval_ > 0 && owner->onTimer_)
            due_ = TimerSchedule::NextTick(due, Loop::NowMs(), owner->interval_);
        report(failure);
    }

    TTimer* owner_;
    TForm* form_;
    double due_ = -1;

private:
    unsigned generation_ = 0;
    bool busy_ = false;
};

namespace WebTimer {
double DueAt(TTimer::Impl* timer) { return timer->due_; }
void Fire(TTimer::Impl* timer) { timer->fire(timer->owner_); }
}  // namespace WebTimer

TTimer::TTimer(TForm* owner) : impl_(std::make_unique<Impl>(this, owner)) {
    if (owner) owner->Impl()->adopt(this);
    Loop::AddTimer(impl_.get());
    impl_->restart(this);
}

TTimer::~TTimer() {
    Loop::RemoveTimer(impl_.get());
    if (impl_->form_) impl_->form_->Impl()->release(this);
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    impl_->restart(this);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    impl_->restart(this);
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    const bool had = bool(onTimer_);
    onTimer_ = std::move(handler);
    // Giving a handler arms the timer; replacing one keeps the running schedule.
    if (had != bool(onTimer_)) impl_->restart(this);
}

void TTimer::Tick() { Impl::report(impl_->runHandler(this)); }
