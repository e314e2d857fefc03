// The timer: the loop delivers its ticks on the shared schedule (the 64 Hz system clock,
// never faster than 10 ms, ticks due while the handler still runs left out).
#include <functional>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/TimerCore.h"
#include "platform/web/FormImpl.h"
#include "platform/web/Loop.h"
#include "platform/web/Page.h"
#include "platform/web/WebTimer.h"

class TTimer::Impl : public TimerCore {
public:
    Impl(TTimer* owner, TForm* form) : TimerCore(owner), form_(form) {}

    TForm* form_;

protected:
    // The loop asks Due() before it sleeps and fires what is due when it wakes.
    double NowMs() const override { return Loop::NowMs(); }
    void Aim(double) override {}
    void AroundHandler(const std::function<void()>& run) override {
        run();
        pn_ticked();
    }
};

TimerCore& TTimer::core() { return *impl_; }

namespace WebTimer {
double DueAt(TTimer::Impl* timer) { return timer->Due(); }
void Fire(TTimer::Impl* timer) { timer->Fire(); }
}  // namespace WebTimer

TTimer::TTimer(TForm* owner) : impl_(std::make_unique<Impl>(this, owner)) {
    if (owner) owner->Impl()->adopt(this);
    Loop::AddTimer(impl_.get());
    impl_->Restart();
}

TTimer::~TTimer() {
    Loop::RemoveTimer(impl_.get());
    if (impl_->form_) impl_->form_->Impl()->release(this);
}
