// Blank and picture frames, their colours, the immediate redraw and the order of the draws.
#include <QApplication>
#include <QEvent>
#include <QObject>

#include "ScreenFixture.h"

class FramesTest : public ScreenFixture {};

// 230 ticks pass the wrap twice, at ticks 100 and 200. The counter goes 99, 0, 1, which is
// picture, blank, picture, so the alternation has no break there.
TEST_F(FramesTest, FramesAlternateStrictlyAcrossTheWrapAt99) {
    CreditHidden = 1;
    const TColor title = color("title.bmp");
    for (int i = 1; i <= 230; ++i) {
        const size_t drawsBefore = random.bounds.size();
        tick();
        const int32_t expected = i % 100;
        ASSERT_EQ(FrameCount, expected) << "after tick " << i;
        // Both back pictures are the same solid colour, so the composition does not matter for
        // this check.
        const bool blank = expected % 2 == 0;
        ASSERT_EQ(firstNot(Whole, blank ? clBlack : title), "") << "frame " << expected;
        // Only a picture frame draws (its composition choice).
        ASSERT_EQ(random.bounds.size(), drawsBefore + (blank ? 0 : 1)) << "frame " << expected;
    }
}

TEST_F(FramesTest, FirstTickIsAPictureFrameOfTheTitlePictures) {
    tick();
    EXPECT_EQ(FrameCount, 1);
    EXPECT_EQ(screen().Width(), 300);
    EXPECT_EQ(screen().Height(), 200);
    EXPECT_EQ(firstNot(Whole, color("title.bmp")), "");
}

// The countdown before a blank tick, the colour that tick must fill with and the countdown after
// it.
struct BlankCase {
    int32_t reactionTicks;
    TColor fill;
    int32_t ticksAfter;
};
std::ostream& operator<<(std::ostream& o, const BlankCase& c) { return o << "ReactionTicks " << c.reactionTicks; }

class BlankColourTest : public FramesTest, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(BlankColourTest, FillsTheWholePictureWithNoOutlineShowing) {
    const BlankCase c = GetParam();
    CreditHidden = 1;
    // Makes the next frame number 2, a blank one.
    FrameCount = 1;
    ReactionTicks = c.reactionTicks;
    random.push({14});  // no overlay text, should a k be drawn
    // Starts from the opposite colour, so a fill that relied on the brush left behind would show.
    screen().Brush.Color = c.fill == clBlack ? clWhite : clBlack;  // as left by an earlier draw
    tick();
    EXPECT_EQ(FrameCount, 2);
    // The area includes the outermost pixels, where an outline in another colour would appear.
    EXPECT_EQ(firstNot(Whole, c.fill), "");
    EXPECT_EQ(ReactionTicks, c.ticksAfter);
}

// The fill is black only at 0. A count of 1 still gives white, as it is lowered after the fill,
// and a negative count gives white too but is not lowered further.
INSTANTIATE_TEST_SUITE_P(Countdown, BlankColourTest,
                         ::testing::Values(BlankCase{0, clBlack, 0}, BlankCase{2, clWhite, 1}, BlankCase{1, clWhite, 0},
                                           BlankCase{-1, clWhite, -1}));

// Counts paint events delivered anywhere in the application.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // Lets the event go on to its receiver, so counting does not disturb the painting.
        return false;
    }
};

TEST_F(FramesTest, BlankFrameIsShownBeforeTheTickGoesOn) {
    CreditHidden = 1;
    form->Timer1->SetEnabled(false);  // only our ticks, while the loop runs below
    form->Show();
    tick();  // a picture frame, so the screen picture exists
    // Works off the paint events left by showing the window and by the first tick, so they are not
    // counted below.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    // With no event loop running, a paint event can only arrive if the tick itself forces the
    // repaint.
    tick();  // blank; no event loop runs between here and the check
    qApp->removeEventFilter(&counter);
    EXPECT_EQ(FrameCount, 2);
    EXPECT_GT(counter.paints, 0) << "the blank frame waited for the event loop";
}

// One tick with its starting state, the random values it is given and the exact upper bounds it
// must ask for, in order.
struct DrawCase {
    const char* name;
    int32_t frameBefore;
    int32_t reactionTicks;
    std::vector<int32_t> script;
    std::vector<int32_t> bounds;
};
std::ostream& operator<<(std::ostream& o, const DrawCase& c) { return o << c.name; }

class DrawOrderTest : public FramesTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawOrderTest, DrawsInOrderWithTheirBounds) {
    const DrawCase& c = GetParam();
    CreditHidden = 1;
    FrameCount = c.frameBefore;
    ReactionTicks = c.reactionTicks;
    for (int32_t v : c.script) random.values.push_back(v);
    tick();
    // The tick is the only one in the test, so the list must match completely: an extra, missing
    // or reordered draw fails.
    EXPECT_EQ(random.bounds, c.bounds);
    EXPECT_TRUE(random.values.empty()) << "not every scripted value was drawn";
}

// A picture frame draws its composition below 5, and a zoom adds the side below 2 and four insets
// below 30. The draw below 50 comes only on a blank frame during the countdown, whether it leads
// to a text (13) or not (20). Frame 99 is followed by 0, which is blank.
INSTANTIATE_TEST_SUITE_P(
    Ticks, DrawOrderTest,
    ::testing::Values(DrawCase{"plain", 0, 0, {3}, {5}},
                      DrawCase{"zoom", 0, 0, {0, 1, 5, 6, 7, 8}, {5, 2, 30, 30, 30, 30}},
                      DrawCase{"blank", 1, 0, {}, {}},
                      DrawCase{"blankDuringCountdown", 1, 2, {20}, {50}},
                      DrawCase{"plainDuringCountdown", 0, 2, {4}, {5}},
                      DrawCase{"zoomDuringCountdown", 0, 2, {0, 0, 29, 0, 29, 0}, {5, 2, 30, 30, 30, 30}},
                      DrawCase{"blankAfterWrap", 99, 2, {13}, {50}}),
    [](const auto& info) { return std::string(info.param.name); });
