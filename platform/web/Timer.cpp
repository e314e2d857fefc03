// The timer: the loop delivers its ticks on the shared schedule (the 64 Hz system clock,
// never faster than 10 ms, ticks due while the handler still runs left out).
#include <functional>

#include "platform/Controls.h"
#include "platform/TimerCore.h"
#include "platform/web/Loop.h"
#include "platform/web/Page.h"
#include "platform/web/WebBackend.h"

namespace {
class PageTimer : public TimerCore {
public:
    explicit PageTimer(TTimer* owner) : TimerCore(owner) { Loop::AddTimer(this); }
    ~PageTimer() override { Loop::RemoveTimer(this); }

protected:
    // The loop asks Due() before it sleeps and fires what is due when it wakes.
    double NowMs() const override { return Loop::NowMs(); }
    void Aim(double) override {}
    void AroundHandler(const std::function<void()>& run) override {
        run();
        pn_ticked();
    }
};
}  // namespace

std::unique_ptr<TimerCore> WebBackend::CreateTimer(TTimer& timer, TForm*) { return std::make_unique<PageTimer>(&timer); }
