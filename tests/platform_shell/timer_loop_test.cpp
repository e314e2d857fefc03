// The real timer in a real event loop: it keeps ticking inside boxes, is never re-entered,
// and reports a failing tick after leaving the handler.
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>

#include "ShellFixture.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/SysUtils.h"

namespace {
// Runs TTimer against live Qt event loops and judges it by counters kept in its own handler. A
// Probe goes to the timer through std::ref, so handler and test share one set of counts. The loop
// is turned either by runUntil or by a box that whenBox closes once its condition holds; the last
// test calls Tick() directly instead. The timers are locals given the fixture's form, which
// outlives them.
class TimerLoop : public ShellFixture {
protected:
    // Runs the event loop until done() holds (or about two seconds pass).
    void runUntil(const std::function<bool()>& done) {
        QEventLoop loop;
        QTimer poll;
        int tries = 400;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // done() is tested before a try is used up, and it runs many times, so it must be
            // cheap and repeatable.
            if (done() || --tries <= 0) loop.quit();
        });
        poll.start(5);
        loop.exec();
        // Asked once more after the loop, so the condition has to still hold and not just have
        // held for a moment.
        EXPECT_TRUE(done()) << "gave up waiting";
    }

    // Counts ticks, how deep the handler ever nested, and how many ran inside a box.
    struct Probe {
        int ticks = 0, depth = 0, deepest = 0, insideBox = 0;
        std::function<void(int)> body;  // extra work for tick n (1-based)
        void operator()(TObject*) {
            ++ticks;
            ++depth;
            deepest = std::max(deepest, depth);
            // Checked before body runs, so a box that this very tick opens is not counted.
            if (openBox()) ++insideBox;
            // A destructor lowers the depth even when body throws; otherwise a failing first tick
            // would leave depth at 1 and the next would record 2.
            struct Leave {
                int& d;
                ~Leave() { --d; }
            } leave{depth};
            if (body) body(ticks);
        }
    };

    TForm form;
};

TEST_F(TimerLoop, KeepsTickingWhileAMessageBoxIsOpen) {
    Probe probe;
    TTimer timer(&form);
    timer.SetInterval(5);
    timer.SetOnTimer(std::ref(probe));
    whenBox([&](QDialog*) { return probe.insideBox >= 4; },
            [](QDialog* box) { box->findChild<QPushButton*>("OK")->click(); });
    ShowMessage("ticks go on behind me");
    EXPECT_GE(probe.insideBox, 4);
    EXPECT_EQ(probe.deepest, 1);
}

TEST_F(TimerLoop, IsNotReenteredWhenItsHandlerRunsANestedLoop) {
    Probe probe;
    // Stays -1 if the box never ran, which the final check for 0 tells apart from a box without
    // ticks.
    int ticksWhileOwnBoxOpen = -1;
    probe.body = [&](int n) {
        if (n != 1) return;
        // The box stays open for several periods of the timer.
        int polls = 0;
        // The eleventh poll closes the box. Capturing the local polls by reference works because
        // ShowMessage holds this frame until then.
        whenBox([&](QDialog*) { return ++polls > 10; }, [](QDialog* box) { box->done(mrOk); });
        const int before = probe.ticks;
        ShowMessage("inside the tick");
        ticksWhileOwnBoxOpen = probe.ticks - before;
    };
    TTimer timer(&form);
    timer.SetInterval(5);
    timer.SetOnTimer(std::ref(probe));
    runUntil([&] { return probe.ticks >= 4; });
    EXPECT_EQ(ticksWhileOwnBoxOpen, 0);
    EXPECT_EQ(probe.deepest, 1);
}

TEST_F(TimerLoop, AFailingTickShowsTheErrorBoxAfterItsHandlerAndTicksGoOnInsideIt) {
    Probe probe;
    probe.body = [](int n) {
        if (n == 1) throw EInOutError(2, "cannot read a1.bmp: no such file");
    };
    TTimer timer(&form);
    timer.SetInterval(5);
    timer.SetOnTimer(std::ref(probe));
    QString shown;
    whenBox([&](QDialog*) { return probe.insideBox >= 4; },
            [&](QDialog* box) {
                shown = box->findChild<QLabel*>("text")->text();
                box->done(mrOk);
            });
    // The fourth inside tick comes while the box is still open, so waiting for it to close ensures
    // that shown is filled.
    runUntil([&] { return probe.insideBox >= 4 && !openBox(); });
    EXPECT_EQ(shown.toStdString(), "cannot read a1.bmp: no such file");
    EXPECT_EQ(probe.deepest, 1);
}

TEST_F(TimerLoop, DisabledTimerStopsAndEnablingRestartsIt) {
    Probe probe;
    TTimer timer(&form);
    timer.SetInterval(5);
    timer.SetOnTimer(std::ref(probe));
    runUntil([&] { return probe.ticks >= 2; });
    timer.SetEnabled(false);
    const int stoppedAt = probe.ticks;
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(probe.ticks, stoppedAt);
    timer.SetEnabled(true);
    // Counted from stoppedAt, since the earlier ticks would already satisfy a plain count of 2.
    runUntil([&] { return probe.ticks >= stoppedAt + 2; });
}

TEST_F(TimerLoop, TickRunsTheHandlerOnceAndShowsItsFailureOutsideIt) {
    struct Recorder : DialogPresenter {
        std::vector<BoxRequest> boxes;
        int* depth;
        std::vector<int> depthAtBox;
        TModalResult Present(const BoxRequest& b) override {
            boxes.push_back(b);
            depthAtBox.push_back(*depth);
            return mrOk;
        }
    } recorder;
    int depth = 0;
    recorder.depth = &depth;
    SetDialogPresenter(&recorder);
    TTimer timer(&form);
    timer.SetEnabled(false);
    timer.SetOnTimer([&](TObject* sender) {
        EXPECT_EQ(sender, &timer);
        ++depth;
        struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{depth};
        throw Exception("the tick failed");
    });
    timer.Tick();
    // Unset before the first ASSERT, which may return early and destroy the local recorder.
    SetDialogPresenter(nullptr);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].Kind, BoxKind::Error);
    EXPECT_EQ(recorder.boxes[0].Text, "the tick failed");
    // The throw unwinds Leave, taking depth from 1 to 0, before Present records it.
    EXPECT_EQ(recorder.depthAtBox[0], 0);
}
}  // namespace
