#pragma once
// What every backend's timer shares: when it may tick, running its handler (never re-entered)
// and aiming at the next tick of the schedule. A backend gives its clock, the way it is woken
// at a due time, and what stands around a tick's handler.
#include <exception>
#include <functional>

class TTimer;

class TimerCore {
public:
    explicit TimerCore(TTimer* owner) : owner_(owner) {}
    virtual ~TimerCore() = default;

    // (Re)starts the schedule from now, or stops it when the timer cannot tick.
    void Restart();
    // The due tick: runs the handler unless it is still running, aims at the next tick, and
    // reports what the handler threw.
    void Fire();
    // Runs the handler once unless it is already running; returns what it threw.
    std::exception_ptr RunHandler();
    static void Report(std::exception_ptr failure);
    // When the next tick is due on the backend's clock; negative when it cannot tick.
    double Due() const { return due_; }

protected:
    // The backend's clock: by default the process's monotonic one (TimerSchedule::SteadyNowMs).
    virtual double NowMs() const;
    // To be woken for a tick at `due`; negative: not at all.
    virtual void Aim(double due) = 0;
    // Around each run of the handler (which catches what it throws): the backend's own scope.
    virtual void AroundHandler(const std::function<void()>& run) { run(); }

private:
    void aimAt(double due);
    TTimer* owner_;
    double due_ = -1;
    unsigned generation_ = 0;
    bool busy_ = false;
};
