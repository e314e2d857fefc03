#include "platform/TimerCore.h"

#include "platform/Backend.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Presents.h"

double TimerCore::NowMs() const { return TimerSchedule::SteadyNowMs(); }

void TimerCore::aimAt(double due) {
    due_ = due;
    Aim(due);
}

void TimerCore::Restart() {
    ++generation_;
    if (!owner_->enabled_ || owner_->interval_ <= 0 || !owner_->onTimer_) {
        aimAt(-1);
        return;
    }
    aimAt(TimerSchedule::FirstTick(NowMs(), owner_->interval_));
}

std::exception_ptr TimerCore::RunHandler() {
    if (busy_ || !owner_->onTimer_) return nullptr;
    busy_ = true;
    std::exception_ptr failure;
    {
        // What the tick drew is presented once, as the handler returns, failed or not.
        Presents::TickScope presenting(owner_->owner_);
        AroundHandler([&] {
            try {
                TNotifyEvent handler = owner_->onTimer_;  // the handler may replace itself
                handler(owner_);
            } catch (...) {
                failure = std::current_exception();
            }
        });
    }
    busy_ = false;
    return failure;
}

void TimerCore::Report(std::exception_ptr failure) {
    if (failure) RunGuarded([failure] { std::rethrow_exception(failure); });
}

void TimerCore::Fire() {
    if (busy_) return;
    const double due = due_;
    const unsigned generation = generation_;
    // Not due again while the handler runs: a box it opens keeps the loop turning.
    aimAt(-1);
    std::exception_ptr failure = RunHandler();
    // Aim at the next tick before reporting a failure, so ticks go on inside the error box.
    if (generation == generation_ && owner_->enabled_ && owner_->interval_ > 0 && owner_->onTimer_)
        aimAt(TimerSchedule::NextTick(due, NowMs(), owner_->interval_));
    Report(failure);
}

// The timer, the same on every backend; its core is the backend's TimerCore.
TTimer::TTimer(TForm* owner) : owner_(owner), core_(TheBackend().CreateTimer(*this, owner)) {
    if (owner_) owner_->Members().adopt(this);
    core_->Restart();
}

TTimer::~TTimer() {
    core_.reset();
    if (owner_) owner_->Members().release(this);
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    core_->Restart();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    core_->Restart();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    const bool had = bool(onTimer_);
    onTimer_ = std::move(handler);
    // Giving a handler arms the timer; replacing one keeps the running schedule.
    if (had != bool(onTimer_)) core_->Restart();
}

void TTimer::Tick() { TimerCore::Report(core_->RunHandler()); }
