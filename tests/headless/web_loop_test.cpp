// The browser backend's loop (platform/web/Loop.cpp), compiled natively over a page that lives
// in memory: what it sleeps for, the order it takes the page's events in, a box's nested loop
// and the timers it fires.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "HeadlessBackend.h"
#include "platform/Controls.h"
#include "platform/TimerCore.h"
#include "platform/web/Loop.h"
#include "platform/web/Page.h"

namespace {

// The page: events it queues at given times, and what the loop asked of it.
struct FakePage {
    double now = TimerSchedule::ClockStartMs;
    struct Scheduled {
        double at;
        PageEvent event;
    };
    std::deque<Scheduled> scheduled;
    std::vector<int> sleeps;  // each pn_sleep's milliseconds
    std::vector<int> drives;
    std::string text;         // the event text pn_event_text hands over
    std::vector<std::string> dispatched;
    int presents = 0;

    void queue(double at, int kind, int a = 0, std::string t = {}) {
        scheduled.push_back({at, PageEvent{kind, a, 0, std::move(t)}});
    }
};
FakePage page;

std::string describe(const PageEvent& e) { return std::to_string(e.Kind) + ":" + std::to_string(e.A) + ":" + e.Text; }

// The browser's timers: the loop fires them, on its clock.
class LoopTimer : public TimerCore {
public:
    explicit LoopTimer(TTimer* owner) : TimerCore(owner) { Loop::AddTimer(this); }
    ~LoopTimer() override { Loop::RemoveTimer(this); }

protected:
    double NowMs() const override { return Loop::NowMs(); }
    void Aim(double) override {}
};

class WebLoop : public ::testing::Test {
protected:
    void SetUp() override {
        page = FakePage{};
        HeadlessBackend::Get().Reset();
        HeadlessBackend::Get().makeTimer = [](TTimer& t) { return std::make_unique<LoopTimer>(&t); };
    }
    void TearDown() override { HeadlessBackend::Get().Reset(); }
};

TEST_F(WebLoop, EventsAreTakenInTheOrderThePageQueuedThemAfterEachSleep) {
    page.queue(5, PageClick, 1);
    page.queue(300, PageExport);
    page.queue(300, PageImport, 0, "my.dat");
    int turns = 0;
    Loop::RunUntil([&] { return page.dispatched.size() == 3 || ++turns > 10; });
    EXPECT_EQ(page.dispatched, (std::vector<std::string>{"1:1:", "5:0:", "4:0:my.dat"}));
    // No timer: the loop sleeps for up to a second, and the page's events end a sleep early.
    ASSERT_GE(page.sleeps.size(), 1u);
    EXPECT_EQ(page.sleeps.front(), 1000);
    EXPECT_GE(page.presents, 2);  // what changed is presented before every sleep
}

TEST_F(WebLoop, ABoxsLoopTakesItsAnswerAndLeavesThePagesToolsForAfterIt) {
    page.queue(10, PageExport);
    page.queue(20, PageClick, 3);      // the window behind the box: out of reach
    page.queue(30, PageAnswer, 7);
    page.queue(40, PageImport, 0, "late");
    std::vector<std::string> boxSaw;
    bool answered = false;
    Loop::RunUntil([&] { return answered; },
                   [&](const PageEvent& e) {
                       boxSaw.push_back(describe(e));
                       if (e.Kind == PageAnswer) answered = true;
                       return e.Kind == PageAnswer || e.Kind == PageClick;
                   });
    EXPECT_EQ(boxSaw, (std::vector<std::string>{"5:0:", "1:3:", "3:7:"}));
    EXPECT_TRUE(page.dispatched.empty());
    // Once no box is open, what waited comes first, then what the page queued since.
    Loop::RunUntil([&] { return page.dispatched.size() == 2; });
    EXPECT_EQ(page.dispatched, (std::vector<std::string>{"5:0:", "4:0:late"}));
}

TEST_F(WebLoop, TheLoopSleepsUntilTheNextTickAndFiresItThen) {
    TTimer timer(nullptr);
    timer.SetInterval(5);
    std::vector<double> ticks;
    timer.SetOnTimer([&](TObject*) { ticks.push_back(Loop::NowMs()); });
    Loop::RunUntil([&] { return ticks.size() == 4; });
    ASSERT_EQ(ticks.size(), 4u);
    // Sleeps are whole milliseconds: each tick comes within one of its due time, with no drift.
    for (size_t i = 0; i < ticks.size(); ++i) {
        const double due = TimerSchedule::SystemTickMs * double(i + 1);
        EXPECT_GE(ticks[i], due);
        EXPECT_LT(ticks[i], due + 1);
    }
    ASSERT_FALSE(page.sleeps.empty());
    EXPECT_EQ(page.sleeps.front(), 10);  // from the clock's first reading to the first tick
}

TEST_F(WebLoop, TheDrivenLoopTurnsWhenThePageCallsAndEndsOnce) {
    bool done = false;
    int ended = 0;
    page.queue(0, PageClose);
    Loop::Drive([&] { return done; }, [&] { ++ended; });
    ASSERT_EQ(page.drives.size(), 1u);
    EXPECT_EQ(page.drives.front(), 1000);
    EXPECT_EQ(Loop::Turn(), 1000);  // took the close, nothing due
    EXPECT_EQ(page.dispatched, std::vector<std::string>{"2:0:"});
    done = true;
    EXPECT_EQ(Loop::Turn(), -1);
    EXPECT_EQ(Loop::Turn(), -1);
    EXPECT_EQ(ended, 1);
}

}  // namespace

// The page's side, as the loop calls it.
extern "C" {
void pn_sleep(int ms) {
    page.sleeps.push_back(ms);
    const double until = page.now + ms;
    // A queued event ends the sleep early.
    if (!page.scheduled.empty() && page.scheduled.front().at < until)
        page.now = std::max(page.now, page.scheduled.front().at);
    else
        page.now = until;
}
void pn_drive(int ms) { page.drives.push_back(ms); }
int pn_next_event(int* values) {
    if (page.scheduled.empty() || page.scheduled.front().at > page.now) return PageNone;
    const PageEvent e = page.scheduled.front().event;
    page.scheduled.pop_front();
    values[0] = e.A;
    values[1] = e.B;
    values[2] = int(e.Text.size());
    page.text = e.Text;
    return e.Kind;
}
void pn_event_text(char* buffer, int size) {
    const size_t n = std::min(page.text.size(), size_t(size - 1));
    page.text.copy(buffer, n);
    buffer[n] = '\0';
}
}

namespace Loop {
double NowMs() { return page.now; }
}  // namespace Loop

namespace Screen {
void PresentChanged() { ++page.presents; }
}  // namespace Screen

void DispatchPageEvent(const PageEvent& event) { page.dispatched.push_back(describe(event)); }
