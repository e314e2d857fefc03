// The timer: one single-shot precise Qt timer aimed at the next due tick of the schedule.
#include <QTimer>
#include <chrono>
#include <cmath>
#include <functional>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/TimerCore.h"
#include "platform/qt/ControlImpl.h"
#include "platform/qt/FormImpl.h"
#include "platform/qt/Presents.h"

namespace {
// Milliseconds of a monotonic clock shared by every timer, so all fall on one 64 Hz grid.
double nowMs() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point origin = Clock::now();
    return TimerSchedule::ClockStartMs + std::chrono::duration<double, std::milli>(Clock::now() - origin).count();
}
}  // namespace

class TTimer::Impl : public TimerCore {
public:
    Impl(TTimer* owner, TForm* form) : TimerCore(owner), form_(form) {
        qtimer_.setSingleShot(true);
        qtimer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&qtimer_, &QTimer::timeout, [this] { Fire(); });
    }

    TForm* form_;

protected:
    double NowMs() const override { return nowMs(); }

    void Aim(double due) override {
        if (due < 0) {
            qtimer_.stop();
            return;
        }
        const double wait = due - nowMs();
        qtimer_.start(wait <= 0 ? 0 : int(std::ceil(wait)));
    }

    // What the tick drew is presented once, as the handler returns, failed or not.
    void AroundHandler(const std::function<void()>& run) override {
        Presents::TickScope presenting(form_ ? form_->Impl() : nullptr);
        run();
    }

private:
    QTimer qtimer_;
};

TimerCore& TTimer::core() { return *impl_; }

TTimer::TTimer(TForm* owner) : impl_(std::make_unique<Impl>(this, owner)) {
    if (owner) owner->Impl()->adopt(this);
    impl_->Restart();
}

TTimer::~TTimer() {
    if (impl_->form_) impl_->form_->Impl()->release(this);
}
