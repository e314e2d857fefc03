// A form's window on a desktop, over a window system kept in memory: where the first showing
// places it, full screen asked of the window manager or covering the screen itself, the
// framed window given back after it, and the fit to a frame known only once it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessBackend.h"
#include "platform/Controls.h"
#include "platform/FormWindow.h"
#include "platform/Forms.h"
#include "platform/WindowChoice.h"

static bool operator==(const TRect& a, const TRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

namespace {

// A window system that does at once what it is asked, and notes it.
class MemoryWindow final : public FormWindow {
public:
    explicit MemoryWindow(TForm& form) : FormWindow(form) {}
    TRect place = Rect(0, 0, 0, 0);  // the client area on the screen
    TRect screen = Rect(0, 0, 1280, 1024), available = Rect(0, 30, 1280, 1024);
    FrameMargins margins{4, 24, 4, 4};
    bool later = false, taken = true, stated = false, visible = false, fixed = false;
    std::vector<std::string> asked;

    TRect geometry() const override { return place; }
    void setGeometry(const TRect& geometry) override { place = geometry; }
    void move(int left, int top) override {
        asked.push_back("move");
        place = Rect(left + margins.left, top + margins.top, left + margins.left + place.Width(), top + margins.top + place.Height());
    }
    TRect screenArea(bool whole) const override { return whole ? available : screen; }
    FrameMargins frame() override { return margins; }
    bool frameComesLater() const override { return later; }
    bool shown() const override { return visible; }
    void setSize(int width, int height, bool fix) override {
        fixed = fix;
        place.Right = place.Left + width;
        place.Bottom = place.Top + height;
    }
    void freeSize() override { fixed = false; }
    bool fullScreenTaken() override { return taken; }
    void askFullScreen(bool on) override {
        asked.push_back(on ? "full" : "framed");
        stated = on;
        if (on) place = screen;
    }
    bool inFullScreenState() const override { return stated; }
    void raise() override { asked.push_back("raise"); }
    void activate() override { asked.push_back("activate"); }
    void laidOut(bool) override {}
    void repaint() override {}
    int textHeight = 10;  // the subtitle's, at scale 1, in the form's font
    int subtitleHeight(int scale, int) const override { return textHeight * scale; }
};

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetClientSize(100, 60);
        form.SetBorderStyle(bsSingle);
        form.SetPosition(poScreenCenter);
        window.applySize();
    }
    void TearDown() override { SetWindowChoice({}); }
    // Every window here is chosen at twice its size, unless a test chooses again.
    struct AtTwice {
        AtTwice() {
            HeadlessBackend::Get().Reset();
            SetWindowChoice({2, false, false});
        }
    } atTwice;
    TForm form;
    MemoryWindow window{form};
};

TEST_F(Window, TheFirstShowingPlacesTheWindowCentredByItsFrameOrAtItsOwnPlaceAndOnlyThen) {
    window.beforeShowing();
    EXPECT_EQ(window.scale(), 2);
    EXPECT_TRUE(window.fixed);
    // 208 × 148 with its frame, centred in 1280 × 994 below a panel of 30.
    EXPECT_EQ(window.place, Rect(540, 477, 740, 597));
    // The player moves it; showing it again leaves it there.
    window.place = Rect(10, 40, 210, 160);
    window.beforeShowing();
    EXPECT_EQ(window.place, Rect(10, 40, 210, 160));

    TForm designed;
    designed.SetClientSize(100, 60);
    designed.SetDesignBounds(50, 70);
    MemoryWindow at(designed);
    at.applySize();
    at.beforeShowing();
    EXPECT_EQ(at.asked, std::vector<std::string>{"move"});
    EXPECT_EQ(at.place, Rect(54, 94, 254, 214));
}

TEST_F(Window, FullScreenIsAskedOrCoveredAndTheFramedWindowComesBackInItsPlace) {
    struct Case {
        const char* what;
        bool taken;
        TRect screen;
        bool full;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"a window manager takes the request", true, Rect(0, 0, 1280, 1024), true, {"full", "activate", "framed"}},
        {"nothing takes it: the window covers the screen", false, Rect(0, 0, 1280, 1024), true, {"raise", "activate"}},
        {"nothing takes it, and there is no screen", false, TRect{}, false, {"activate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TForm f;
        f.SetClientSize(100, 60);
        f.SetBorderStyle(bsSingle);
        f.SetPosition(poScreenCenter);
        MemoryWindow w(f);
        w.taken = c.taken;
        w.screen = c.screen;
        w.applySize();
        w.beforeShowing();
        w.visible = true;
        const TRect framed = w.place;
        w.setFullScreen(true);
        EXPECT_EQ(w.fullScreen(), c.full);
        if (c.full) {
            EXPECT_FALSE(w.fixed);
            EXPECT_EQ(w.place, c.screen);
            // The largest scale that fits the screen, the picture centred on it.
            EXPECT_EQ(w.scale(), 12);
            EXPECT_EQ(w.laid().client, Rect(40, 152, 1240, 872));
        }
        w.setFullScreen(false);
        EXPECT_FALSE(w.fullScreen());
        EXPECT_EQ(w.place, framed);
        EXPECT_EQ(w.scale(), 2);
        if (c.full) {
            EXPECT_TRUE(w.fixed);
        }
        EXPECT_EQ(w.asked, c.asked);
    }
}

TEST_F(Window, AWindowThatStartsInFullScreenGivesBackTheFramedWindowCentred) {
    delete Application;
    Application = new TApplication();
    SetWindowChoice({2, true, false});
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->SetClientSize(100, 60);
    main->SetPosition(poScreenCenter);
    MemoryWindow w(*main);
    w.applySize();
    w.beforeShowing();
    EXPECT_TRUE(w.fullScreen());
    w.visible = true;
    w.setFullScreen(false);
    EXPECT_EQ(w.place, Rect(540, 477, 740, 597));
    delete Application;
    Application = nullptr;
}

TEST_F(Window, AFrameKnownOnlyOnceShownFitsTheWindowAgainAndOnlyThatFitIsSaid) {
    SetWindowChoice({8, false, false});
    TForm f;
    f.SetClientSize(100, 60);
    f.SetPosition(poScreenCenter);
    MemoryWindow w(f);
    w.later = true;
    w.margins = {};
    testing::internal::CaptureStderr();
    w.applySize();
    w.beforeShowing();
    EXPECT_EQ(w.scale(), 8);  // 480 high fits in 994 without a frame
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The window shows and looks for its frame, once; the compositor answers at the third
    // look with a title bar of 520: at most 474 high.
    ASSERT_TRUE(w.startLookingForFrame());
    EXPECT_FALSE(w.startLookingForFrame());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(w.frameLooked({}));
    EXPECT_FALSE(w.frameLooked({}));
    EXPECT_TRUE(w.frameLooked({0, 520, 0, 0}));
    EXPECT_EQ(w.scale(), 7);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("it is shown at scale 7"), std::string::npos);
    EXPECT_EQ(w.place.Height(), 420);
}

TEST_F(Window, AFrameThatNeverComesLeavesTheWindowFittedWithoutOneAfterThreeSeconds) {
    EXPECT_FALSE(window.startLookingForFrame());  // its frame was known before it showed
    MemoryWindow w(form);
    w.later = true;
    w.margins = {0, 900, 0, 0};  // what the platform guesses before the window shows
    w.applySize();
    w.beforeShowing();
    EXPECT_EQ(w.scale(), 1);
    ASSERT_TRUE(w.startLookingForFrame());
    for (int look = 1; look < FormWindow::FrameLooks; ++look) ASSERT_FALSE(w.frameLooked({})) << "look " << look;
    EXPECT_TRUE(w.frameLooked({}));
    EXPECT_EQ(w.scale(), 2);
}

TEST_F(Window, EveryControlIsPlacedAgainAtANewScaleAndOnlyThen) {
    auto* button = new TBitBtn(&form);
    button->SetBounds(10, 10, 40, 20);
    const int before = button->Impl()->placed;
    window.layOut();
    EXPECT_EQ(button->Impl()->placed, before) << "laid out again at the same scale";
    window.setFullScreen(true);
    ASSERT_EQ(window.scale(), 12);
    EXPECT_EQ(button->Impl()->placed, before + 1);
    window.setFullScreen(false);
    EXPECT_EQ(button->Impl()->placed, before + 2);
}

TEST_F(Window, TheCaptionsSubtitleHasItsLineAboveTheClientArea) {
    // Without a subtitle a new font sizes nothing.
    window.place.Bottom += 5;
    window.fontChanged();
    EXPECT_EQ(window.place.Height(), 125);
    window.applySize();
    EXPECT_TRUE(window.setSubtitle("a\nsubtitle"));
    EXPECT_EQ(window.subtitle(), "a subtitle");
    // A text of 20 and 4 pixels of padding at each edge, at scale 2.
    EXPECT_EQ(window.place.Height(), 120 + 28);
    EXPECT_EQ(window.laid().line, Rect(0, 0, 200, 28));
    EXPECT_EQ(window.laid().client, Rect(0, 28, 200, 148));
    EXPECT_FALSE(window.setSubtitle("a subtitle"));
    // A larger font makes the line taller.
    window.textHeight = 15;
    window.fontChanged();
    EXPECT_EQ(window.place.Height(), 120 + 38);
    EXPECT_EQ(window.laid().client, Rect(0, 38, 200, 158));
}

}  // namespace
