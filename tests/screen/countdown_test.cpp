// The reaction countdown: its reload of the base pictures, and what a failing reload does.
#include "ScreenFixture.h"

class CountdownTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Without the credit line a blank frame is one solid colour unless an overlay text is
        // drawn, so whole-screen comparisons work.
        CreditHidden = 1;
    }
    // One pixel is enough to recognise a back picture here, as the fixture's pictures are solid
    // colours.
    TColor back(TImage* image) { return image->Canvas().Pixel(10, 10); }
};

// Follows the countdown from 2 through frames 2 to 5: white, the reaction picture with the reload
// after it, black, then the reloaded pictures. Both sides are reloaded, although only the left one
// held a reaction picture.
TEST_F(CountdownTest, TickThatEndsTheCountdownReloadsTheBasePictures) {
    load(form->bak1, "a2.bmp");  // the reaction picture a press loaded
    ReactionTicks = 2;
    FrameCount = 1;
    // Overlay texts belong to draws 0 to 13, so 14 is the lowest value that leaves the white frame
    // empty.
    random.push({14});
    tick();  // white frame, countdown at 1
    EXPECT_EQ(ReactionTicks, 1);
    EXPECT_EQ(back(form->bak1), color("a2.bmp"));
    EXPECT_EQ(back(form->bak2), color("title.bmp"));

    // Any choice but 0 gives the plain composition.
    random.push({2});
    tick();  // picture frame: shows the reaction picture, then reloads
    EXPECT_EQ(ReactionTicks, 0);
    // The old picture on screen together with the new one in the back picture shows that the frame
    // is composed before the reload.
    EXPECT_EQ(firstNot(Left, color("a2.bmp")), "");
    EXPECT_EQ(firstNot(Right, color("title.bmp")), "");
    EXPECT_EQ(back(form->bak1), color("a1.bmp"));
    EXPECT_EQ(back(form->bak2), color("b1.bmp"));

    tick();  // black again, nothing more to count
    EXPECT_EQ(firstNot(Whole, clBlack), "");
    random.push({1});
    tick();
    EXPECT_EQ(firstNot(Left, color("a1.bmp")), "");
    EXPECT_EQ(firstNot(Right, color("b1.bmp")), "");
}

TEST_F(CountdownTest, PressAtOnePostponesTheReloadByOneTick) {
    ReactionTicks = 2;
    FrameCount = 0;
    tick();
    ASSERT_EQ(ReactionTicks, 1);
    // Puts the count back from 1 to 2, so the second tick ends at 1 and the reload falls on the
    // third tick instead.
    ReactionTicks = 2;  // another press
    random.push({14});
    tick();
    EXPECT_EQ(ReactionTicks, 1);
    EXPECT_EQ(firstNot(Whole, clWhite), "");
    // The title pictures still being there shows that the second tick loaded nothing.
    EXPECT_EQ(back(form->bak1), color("title.bmp"));
    EXPECT_EQ(back(form->bak2), color("title.bmp"));
    tick();
    EXPECT_EQ(ReactionTicks, 0);
    EXPECT_EQ(back(form->bak1), color("a1.bmp"));
    EXPECT_EQ(back(form->bak2), color("b1.bmp"));
}

TEST_F(CountdownTest, ReloadOnABlankFrameComesAfterItsText) {
    ReactionTicks = 1;
    FrameCount = 1;
    // A draw below 14 puts an overlay text on the frame. The frame is still white because its
    // colour follows the count before this tick lowers it from 1 to 0.
    random.push({2});
    tick();
    EXPECT_EQ(ReactionTicks, 0);
    EXPECT_NE(firstNot(Whole, clWhite), "") << "the overlay text is missing";
    EXPECT_EQ(back(form->bak1), color("a1.bmp"));
    EXPECT_EQ(back(form->bak2), color("b1.bmp"));
}

struct ReloadFailure {
    const char* name;
    const char* file;    // under cg/
    bool garbage;        // there but not a bitmap, else missing
};
std::ostream& operator<<(std::ostream& o, const ReloadFailure& f) { return o << f.name; }

class ReloadFailureTest : public CountdownTest, public ::testing::WithParamInterface<ReloadFailure> {};

// The left picture is reloaded first, so a bad a1.bmp leaves both back pictures as they were,
// while a bad b1.bmp comes after the left one has been replaced.
TEST_P(ReloadFailureTest, EndsTheTickOnceAndTheAnimationGoesOn) {
    const ReloadFailure f = GetParam();
    const std::string broken = std::string("cg/") + f.file;
    if (f.garbage)
        assets.write(broken, "not a picture at all");
    else
        assets.remove(broken);
    const bool leftFails = std::string(f.file) == "a1.bmp";

    // Leaves the credit line on, so that its absence shows the failing tick stopped at the load.
    CreditHidden = 0;
    ReactionTicks = 1;
    FrameCount = 1;
    random.push({14});
    deliver([&] { tick(); });

    ASSERT_EQ(dialogs.count(BoxKind::Error), 1);
    EXPECT_NE(dialogs.boxes[0].Text.find(f.file), std::string::npos) << dialogs.boxes[0].Text;
    // The count reaches 0 although the load failed, which is why later ticks do not try it again.
    EXPECT_EQ(ReactionTicks, 0);
    EXPECT_EQ(back(form->bak1), leftFails ? color("title.bmp") : color("a1.bmp"));
    EXPECT_EQ(back(form->bak2), color("title.bmp"));  // not tried, or failed
    EXPECT_EQ(firstNot(Whole, clWhite), "") << "the credit line was drawn on the failing tick";
    EXPECT_TRUE(form->Timer1->Enabled());

    // Later ticks run as usual and do not try the load again.
    for (int i = 0; i < 4; ++i) deliver([&] { tick(); });
    // Four more ticks after frame 2. Frame 6 is blank and black, so it must carry the credit line
    // again.
    EXPECT_EQ(FrameCount, 6);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_NE(firstNot(Whole, clBlack), "") << "no credit line on the next blank frame";
    // Frame 7 shows the back pictures just as the failed reload left them.
    random.push({1});
    deliver([&] { tick(); });
    EXPECT_EQ(firstNot(Left, leftFails ? color("title.bmp") : color("a1.bmp")), "");
    EXPECT_EQ(firstNot(Right, color("title.bmp")), "");
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

// Each of the two files fails in both ways, as missing and as unreadable, and all four must end in
// a single error box.
INSTANTIATE_TEST_SUITE_P(Files, ReloadFailureTest,
                         ::testing::Values(ReloadFailure{"a1Missing", "a1.bmp", false},
                                           ReloadFailure{"a1Invalid", "a1.bmp", true},
                                           ReloadFailure{"b1Missing", "b1.bmp", false},
                                           ReloadFailure{"b1Invalid", "b1.bmp", true}),
                         [](const auto& info) { return std::string(info.param.name); });
