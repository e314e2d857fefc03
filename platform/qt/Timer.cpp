// The timer: one single-shot precise Qt timer aimed at the next due tick of the schedule.
#include <QTimer>
#include <chrono>
#include <cmath>
#include <exception>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/qt/ControlImpl.h"
#include "platform/qt/FormImpl.h"
#include "platform/qt/Presents.h"

namespace {
// Milliseconds of a monotonic clock shared by every timer, so all fall on one 64 Hz grid.
double nowMs() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point origin = Clock::now();
    return std::chrono::duration<double, std::milli>(Clock::now() - origin).count();
}
}  // namespace

class TTimer::Impl {
public:
    Impl(TTimer* owner, TForm* form) : owner_(owner), form_(form) {
        qtimer_.setSingleShot(true);
        qtimer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&qtimer_, &QTimer::timeout, [this] { onTimeout(); });
    }

    // (Re)starts the schedule from now, or stops it when the timer cannot tick.
    void restart() {
        ++generation_;
        if (!owner_->enabled_ || owner_->interval_ <= 0 || !owner_->onTimer_) {
            qtimer_.stop();
            return;
        }
        aimAt(TimerSchedule::FirstTick(nowMs(), owner_->interval_));
    }

    // Runs the handler once unless it is already running; returns what it threw.
    std::exception_ptr runHandler() {
        if (busy_ || !owner_->onTimer_) return nullptr;
        busy_ = true;
        std::exception_ptr failure;
        {
            // What the tick drew is presented once, as the handler returns, failed or not.
            Presents::TickScope presenting(form_ ? form_->Impl() : nullptr);
            try {
                TNotifyEvent handler = owner_->onTimer_;  // the handler may replace itself
                handler(owner_);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        busy_ = false;
        return failure;
    }

    static void report(std::exception_ptr failure) {
        if (failure) RunGuarded([failure] { std::rethrow_exception(failure); });
    }

private:
    void aimAt(double due) {
        due_ = due;
        const double wait = due - nowMs();
        qtimer_.start(wait <= 0 ? 0 : int(std::ceil(wait)));
    }

    void onTimeout() {
        const double due = due_;
        const unsigned generation = generation_;
        std::exception_ptr failure = runHandler();
        // Aim at the next tick before reporting a failure, so ticks go on inside the error box.
        if (generation == generation_ && owner_->enabled_ && owner_->interval_ > 0 && owner_->onTimer_)
            aimAt(TimerSchedule::NextTick(due, nowMs(), owner_->interval_));
        report(failure);
    }

public:
    TTimer* owner_;
    TForm* form_;

private:
    QTimer qtimer_;
    double due_ = 0;
    unsigned generation_ = 0;
    bool busy_ = false;
};

TTimer::TTimer(TForm* owner) : impl_(std::make_unique<Impl>(this, owner)) {
    if (owner) owner->Impl()->adopt(this);
    impl_->restart();
}

TTimer::~TTimer() {
    if (impl_->form_) impl_->form_->Impl()->release(this);
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    impl_->restart();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    impl_->restart();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    const bool had = bool(onTimer_);
    onTimer_ = std::move(handler);
    // Giving a handler arms the timer; replacing one keeps the running schedule.
    if (had != bool(onTimer_)) impl_->restart();
}

void TTimer::Tick() { Impl::report(impl_->runHandler()); }
