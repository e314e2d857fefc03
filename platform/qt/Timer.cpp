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
#include "platform/qt/QtBackend.h"

namespace {
// Milliseconds of a monotonic clock shared by every timer, so all fall on one 64 Hz grid.
double nowMs() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point origin = Clock::now();
    return TimerSchedule::ClockStartMs + std::chrono::duration<double, std::milli>(Clock::now() - origin).count();
}

class QtTimer : public TimerCore {
public:
    explicit QtTimer(TTimer* owner) : TimerCore(owner) {
        qtimer_.setSingleShot(true);
        qtimer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&qtimer_, &QTimer::timeout, [this] { Fire(); });
    }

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

private:
    QTimer qtimer_;
};
}  // namespace

std::unique_ptr<TimerCore> QtBackend::CreateTimer(TTimer& timer, TForm*) { return std::make_unique<QtTimer>(&timer); }
