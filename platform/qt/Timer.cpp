// The timer: one single-shot precise Qt timer aimed at the next due tick of the schedule, on
// the process's monotonic clock.
#include <QTimer>

#include "platform/TimerCore.h"
#include "platform/qt/QtBackend.h"

namespace {
class QtTimer : public TimerCore {
public:
    explicit QtTimer(TTimer* owner) : TimerCore(owner) {
        qtimer_.setSingleShot(true);
        qtimer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&qtimer_, &QTimer::timeout, [this] { Fire(); });
    }

protected:
    void Aim(double due) override {
        if (due < 0) qtimer_.stop();
        else qtimer_.start(TimerSchedule::WaitMs(due, NowMs()));
    }

private:
    QTimer qtimer_;
};
}  // namespace

std::unique_ptr<TimerCore> QtBackend::CreateTimer(TTimer& timer, TForm*) { return std::make_unique<QtTimer>(&timer); }
