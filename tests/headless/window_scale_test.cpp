// The window's whole-number scale: the framed window fitted to the screen with the caption's
// subtitle's line, and the layout in full screen.
#include <gtest/gtest.h>

#include "HeadlessBackend.h"
#include "platform/Forms.h"
#include "platform/WindowScale.h"

static bool operator==(const TRect& a, const TRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

namespace {

class Scale : public ::testing::Test {
protected:
    void SetUp() override { form.SetClientSize(100, 60); }
    TForm form;
    int linePerScale = 0;  // the subtitle's line: this many pixels a scale step, 4 of them its padding
    int wrappedTo = 0;     // the width the subtitle's text was last measured at
    WindowScale scale{form, 3, [this](int k, int width) {
                          wrappedTo = width;
                          return (linePerScale - 4) * k;
                      }};
    void subtitleLine(int perScale) {
        linePerScale = perScale;
        scale.SetSubtitle(perScale ? "a subtitle" : "");
    }
};

TEST_F(Scale, TheFramedWindowTakesTheLargestScaleUpToTheChosenOneThatFitsWithItsFrame) {
    struct Case {
        int line, areaWidth, areaHeight, frameWidth, frameHeight;
        int framed;
    };
    const Case cases[] = {
        {0, 1280, 1024, 10, 30, 3},
        {0, 309, 1024, 10, 30, 2},  // 300 wide and the frame's 10 do not fit in 309
        {0, 310, 1024, 10, 30, 3},
        {5, 1000, 194, 0, 0, 2},    // 180 high and the line's 15 do not fit in 194
        {5, 1000, 195, 0, 20, 2},
        {5, 1000, 215, 0, 20, 3},
        {0, 90, 1024, 0, 0, 1},     // not even at scale 1: drawn at 1 all the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.areaWidth << " × " << c.areaHeight << ", line " << c.line);
        subtitleLine(c.line);
        const int before = scale.Framed();
        EXPECT_EQ(scale.FitTo(c.areaWidth, c.areaHeight, c.frameWidth, c.frameHeight, false), before != c.framed);
        EXPECT_EQ(scale.Framed(), c.framed);
        EXPECT_EQ(scale.FramedWidth(), 100 * c.framed);
        EXPECT_EQ(scale.FramedHeight(), (60 + c.line) * c.framed);
        const WindowScale::Layout framed = scale.LayOut(false, 1, 1);
        EXPECT_EQ(framed.scale, c.framed);
        EXPECT_EQ(framed.client, Rect(0, c.line * c.framed, 100 * c.framed, (60 + c.line) * c.framed));
        EXPECT_EQ(framed.line, c.line ? Rect(0, 0, 100 * c.framed, c.line * c.framed) : TRect{});
    }
}

TEST_F(Scale, FullScreenTakesTheLargestScaleThatFitsAndCentresTheLineAndThePictureTogether) {
    subtitleLine(5);
    const WindowScale::Layout full = scale.LayOut(true, 1280, 1024);
    EXPECT_EQ(full.scale, 12);  // 1200 × 720 and a line of 60
    EXPECT_EQ(full.line, Rect(40, 122, 1240, 182));
    // Its text is written 2 pixels in from each edge, at the scale, and wrapped to that width.
    EXPECT_EQ(full.text, Rect(64, 146, 1216, 158));
    EXPECT_EQ(wrappedTo, 1200 - 48);
    EXPECT_EQ(full.client, Rect(40, 182, 1240, 902));
    // Where the line takes the room of a step, the picture is a step smaller.
    const WindowScale::Layout narrow = scale.LayOut(true, 1280, 770);
    EXPECT_EQ(narrow.scale, 11);
    EXPECT_EQ(narrow.client, Rect(90, 82, 1190, 742));
}

TEST_F(Scale, TheCaptionsSubtitleStandsOnOneLineAndOnlyAChangeOfItLaysTheWindowOutAgain) {
    EXPECT_TRUE(scale.SetSubtitle("two\nlines"));
    EXPECT_EQ(scale.Subtitle(), "two lines");
    EXPECT_FALSE(scale.SetSubtitle("two lines"));
    EXPECT_TRUE(scale.SetSubtitle(""));
    // Without a subtitle there is no line, whatever its text would measure.
    linePerScale = 9;
    EXPECT_EQ(scale.FramedHeight(), 60 * 3);
    EXPECT_EQ(scale.LayOut(true, 1280, 1024).line, TRect{});
}

TEST(CentredClientArea, TheWholeWindowIsCentredWithItsFrameAndKeepsItsTitleBarOnTheArea) {
    struct Case {
        TRect area;
        int width, height;
        FrameMargins frame;
        TRect client;
    };
    const Case cases[] = {
        {Rect(0, 0, 1280, 1024), 600, 400, {}, Rect(340, 312, 940, 712)},
        // A frame of 4 at the sides and the bottom and a title bar of 24: the window of
        // 608 × 428 is centred, the client area within it.
        {Rect(0, 0, 1280, 1024), 600, 400, {4, 24, 4, 4}, Rect(340, 322, 940, 722)},
        // An area that does not start at the screen's corner (a panel on the left and the top).
        {Rect(64, 30, 1280, 1024), 600, 400, {4, 24, 4, 4}, Rect(372, 337, 972, 737)},
        // Larger than the area: its frame's corner at the area's.
        {Rect(0, 30, 800, 600), 900, 700, {4, 24, 4, 4}, Rect(4, 54, 904, 754)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " × " << c.height << " in " << c.area.Left << "," << c.area.Top);
        EXPECT_EQ(CentredClientArea(c.area, c.width, c.height, c.frame), c.client);
    }
}

}  // namespace
