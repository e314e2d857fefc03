/*
 * Runs the class library on a clock and an event queue that move only when a test moves them.
 * Calls about forms and controls are recorded in their Impl objects, where a test reads them back.
 * Timers register themselves here and are fired by Advance, while RunLoop and DriveLoop take
 * events from the one posted queue. All of it hangs on a single shared backend, so a test calls
 * Reset to start from a known state.
 */
#include "HeadlessBackend.h"

#include <algorithm>

#include "platform/TimerCore.h"

Backend& ProgramBackend() { return HeadlessBackend::Get(); }

HeadlessBackend& HeadlessBackend::Get() {
    static HeadlessBackend backend;
    return backend;
}

namespace {
class HeadlessTimer : public TimerCore {
public:
    HeadlessTimer(TTimer* owner, HeadlessBackend& backend) : TimerCore(owner), backend_(backend) {}
    // The backend's list holds plain pointers, so a timer must leave it before it dies or Advance
    // would read freed memory.
    ~HeadlessTimer() override { backend_.forget(this); }

protected:
    double NowMs() const override { return backend_.now; }
    // Nothing to arm: Advance asks each timer for its due time instead.
    void Aim(double) override {}

private:
    HeadlessBackend& backend_;
};

// Answers as Esc would, when no presenter is installed.
class EscapeBoxes : public DialogPresenter {
public:
    TModalResult Present(const BoxRequest& box) override { return EscapeResult(box.Buttons); }
};
}  // namespace

void HeadlessBackend::Reset() {
    now = TimerSchedule::ClockStartMs;
    posted.clear();
    loopRunning = false;
    shownTitle.clear();
    focused = nullptr;
    makeTimer = nullptr;
}

void HeadlessBackend::Advance(double ms) {
    const double until = now + ms;
    // The list is searched afresh after every tick, because Fire may start, stop or destroy
    // timers. A negative due time is passed over, and of two equal ones the timer created first
    // wins. With timers due in 10 and 20 ms, Advance(25) fires at 10 and 20, then leaves the clock
    // at 25.
    for (;;) {
        TimerCore* next = nullptr;
        for (TimerCore* t : timers_)
            if (t->Due() >= 0 && t->Due() <= until && (!next || t->Due() < next->Due())) next = t;
        if (!next) break;
        // A timer already overdue fires at the present time; the clock is not turned back to meet
        // it.
        now = std::max(now, next->Due());
        next->Fire();
    }
    now = until;
}

int HeadlessBackend::RunLoop() {
    loopRunning = true;
    while (loopRunning && !posted.empty()) {
        std::function<void()> event = std::move(posted.front());
        // Taken off the queue before it runs, so the event may post others or end the loop; what
        // is left after EndLoop stays queued.
        posted.pop_front();
        event();
    }
    // A loop left with nothing more to run would wait for ever: the test forgot its end.
    const bool ended = !loopRunning;
    loopRunning = false;
    return ended ? 0 : -1;
}

void HeadlessBackend::DriveLoop(std::function<bool()> done, std::function<void()> ended) {
    // The condition is tested before each event, so one that already holds runs none. If the queue
    // empties first, ended is not called.
    while (!done() && !posted.empty()) {
        std::function<void()> event = std::move(posted.front());
        posted.pop_front();
        event();
    }
    if (done() && ended) ended();
}

void HeadlessBackend::MainFormShown(TForm&, const std::string& title) { shownTitle = title; }

FormImpl* HeadlessBackend::CreateForm(TForm&) { return new FormImpl; }

void HeadlessBackend::SetClientSize(TForm& form, int width, int height) {
    form.Impl()->clientWidth = width;
    form.Impl()->clientHeight = height;
}

void HeadlessBackend::SetCaption(TForm& form, const std::string& caption, const std::string& subtitle) {
    form.Impl()->caption = caption;
    form.Impl()->subtitle = subtitle;
}

void HeadlessBackend::SetTabOrder(TForm& form, const std::vector<TBitBtn*>& ordered) { form.Impl()->tabOrder = ordered; }

void HeadlessBackend::ShowForm(TForm& form) {
    form.Impl()->visible = true;
    ++form.Impl()->shown;
}

void HeadlessBackend::HideForm(TForm& form, TCloseAction action) {
    form.Impl()->visible = false;
    form.Impl()->hiddenAs = action;
}

void HeadlessBackend::DestroyControl(TControl& control, ControlImpl* impl) {
    // Otherwise a later button at the same address would seem to have the focus.
    if (focused == &control) focused = nullptr;
    delete impl;
}

void HeadlessBackend::SetButtonCaption(TBitBtn& button, const std::string& caption, const std::string& subtitle,
                                       const std::string& spoken) {
    button.Impl()->caption = caption;
    button.Impl()->subtitle = subtitle;
    button.Impl()->spoken = spoken;
}

std::unique_ptr<TimerCore> HeadlessBackend::CreateTimer(TTimer& timer, TForm*) {
    // A core from the test's own maker is not listed, so Advance leaves it alone.
    if (makeTimer) return makeTimer(timer);
    auto core = std::make_unique<HeadlessTimer>(&timer, *this);
    timers_.push_back(core.get());
    return core;
}

void HeadlessBackend::forget(TimerCore* timer) { timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end()); }

DialogPresenter& HeadlessBackend::Boxes() {
    static EscapeBoxes boxes;
    return boxes;
}

TextInk HeadlessBackend::InkText(const TFont& font, const std::string& text) {
    TextInk cell;
    cell.height = font.PixelHeight();
    // Counts bytes, not characters: at a pixel height of 19 each takes 9, so "LOVE" is 36 wide and
    // one kanji, three bytes in UTF-8, is 27.
    cell.width = int(text.size()) * (cell.height / 2);
    return cell;
}

bool HeadlessBackend::LoadMessages(const std::string&, const std::string& language, const std::string& locale) {
    // Noted even when no language is given, in which case the loaded messages stay as they were.
    toolkitLocale = locale;
    if (language.empty()) return false;
    loadedMessages = language;
    return true;
}

std::string HeadlessBackend::Translate(const char*, const char* text) { return "[" + loadedMessages + "] " + text; }
