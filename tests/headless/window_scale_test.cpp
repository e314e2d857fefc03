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
    int linePerScale = 0;  // the subtitle's line: this many pixels a scale step
    WindowScale scale{form, 3, [this](int k) { return linePerScale * k; }};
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
        linePerScale = c.line;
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
    linePerScale = 5;
    const WindowScale::Layout full = scale.LayOut(true, 1280, 1024);
    EXPECT_EQ(full.scale, 12);  // 1200 × 720 and a line of 60
    EXPECT_EQ(full.line, Rect(40, 122, 1240, 182));
    EXPECT_EQ(full.client, Rect(40, 182, 1240, 902));
    // Where the line takes the room of a step, the picture is a step smaller.
    const WindowScale::Layout narrow = scale.LayOut(true, 1280, 770);
    EXPECT_EQ(narrow.scale, 11);
    EXPECT_EQ(narrow.client, Rect(90, 82, 1190, 742));
}

}  // namespace
