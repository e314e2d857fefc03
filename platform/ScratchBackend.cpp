#include "platform/ScratchBackend.h"

#include "platform/TimerCore.h"

namespace {
// Ticks only when asked (TTimer::Tick).
class ScratchTimer : public TimerCore {
public:
    using TimerCore::TimerCore;

protected:
    double NowMs() const override { return TimerSchedule::ClockStartMs; }
    void Aim(double) override {}
};

class AnswerAtOnce : public DialogPresenter {
public:
    TModalResult Present(const BoxRequest& box) override { return EscapeResult(box.Buttons); }
};
}  // namespace

ScratchBackend::ScratchBackend() { UseBackend(this); }

ScratchBackend::~ScratchBackend() { UseBackend(nullptr); }

std::unique_ptr<TimerCore> ScratchBackend::CreateTimer(TTimer& timer, TForm*) {
    return std::make_unique<ScratchTimer>(&timer);
}

DialogPresenter& ScratchBackend::Boxes() {
    static AnswerAtOnce presenter;
    return presenter;
}
