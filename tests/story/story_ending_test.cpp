// The two endings: the final still picture, the lines, the new stage, and what happens to the
// window and the play count afterwards.
#include <gmock/gmock.h>

#include "StoryFixture.h"
#include "StoryLines.h"

using ::testing::Each;
using ::testing::ElementsAre;

namespace {

class StoryEnding : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        dialogs.whileOpen = [&](const BoxRequest&) { timerAtBox.push_back(form->Timer1->Enabled()); };
    }
    // Replaces two pictures by gradients, so the screen shows them only after a one-to-one copy.
    void writeGradients(const std::string& left, const std::string& right) {
        assets.write("cg/" + left, MakeBitmap24(150, 200, GradientPixel, &leftBlue));
        assets.write("cg/" + right, MakeBitmap24(150, 200, GradientPixel, &rightBlue));
    }
    // The screen picture holds the left gradient in its left half and the right one beside it.
    void expectStill() {
        TCanvas& screen = form->cg->Canvas();
        for (auto [x, y] : {std::pair{0, 0}, {149, 0}, {0, 199}, {149, 199}, {75, 100}, {1, 198}}) {
            EXPECT_EQ(screen.Pixel(x, y), GradientPixel(x, y, &leftBlue)) << "left half at " << x << "," << y;
            EXPECT_EQ(screen.Pixel(150 + x, y), GradientPixel(x, y, &rightBlue))
                << "right half at " << 150 + x << "," << y;
        }
    }
    // The window was asked to close: the close handler counted the play and saved it.
    void expectClosedWith(const char* closingLine, const std::string& saved) {
        ASSERT_FALSE(dialogs.boxes.empty());
        EXPECT_EQ(dialogs.boxes.back().Text, closingLine);
        EXPECT_EQ(assets.read("dat/my.dat"), saved);
        EXPECT_TRUE(Application->Terminated());
    }

    int leftBlue = 7, rightBlue = 99;
    std::vector<bool> timerAtBox;
};

TEST_F(StoryEnding, LeftEndingStopsTheTimerShowsTheStillAndClosesTheWindow) {
    writeGradients("a5.bmp", "b5.bmp");
    LeftStage = 4;
    LeftGiveCount = 39;
    RightSeekCount = 40;
    ASSERT_TRUE(form->Timer1->Enabled());

    press(Button::LeftGive);

    EXPECT_FALSE(form->Timer1->Enabled());
    expectStill();
    EXPECT_THAT(dialogs.texts(), ElementsAre(line::OzoraLeftEnding, line::AgehaLeftEnding, line::ClosingMystery));
    EXPECT_THAT(timerAtBox, Each(false));
    EXPECT_EQ(LeftStage, 5);
    EXPECT_EQ(PlayRecord.PlayCount, 1);
    expectClosedWith(line::ClosingMystery, "1\r\n");
}

TEST_F(StoryEnding, LeftEndingClosesAlsoOnceTenPlaysHaveEnded) {
    PlayRecord.PlayCount = 10;
    LeftStage = 4;
    LeftGiveCount = 39;
    RightSeekCount = 40;

    press(Button::LeftGive);

    EXPECT_THAT(dialogs.texts(), ElementsAre(line::OzoraLeftEnding, line::AgehaLeftEnding, line::ClosingSolved));
    expectClosedWith(line::ClosingSolved, "11\r\n");
}

TEST_F(StoryEnding, RightEndingInTheTenthPlayClosesTheWindow) {
    writeGradients("a4.bmp", "b4.bmp");
    PlayRecord.PlayCount = 9;
    RightStage = 3;
    LeftGiveCount = 35;
    RightSeekCount = 19;

    press(Button::RightSeek);

    EXPECT_FALSE(form->Timer1->Enabled());
    expectStill();
    EXPECT_THAT(dialogs.texts(), ElementsAre(line::AgehaRightEnding, line::OzoraRightEnding, line::ClosingSolved));
    EXPECT_THAT(timerAtBox, Each(false));
    EXPECT_EQ(RightStage, 4);
    expectClosedWith(line::ClosingSolved, "10\r\n");
}

TEST_F(StoryEnding, RightEndingFromTheEleventhPlayLetsPlayGoOn) {
    writeGradients("a4.bmp", "b4.bmp");
    PlayRecord.PlayCount = 10;
    assets.write("dat/my.dat", "10\r\n");
    RightStage = 3;
    LeftGiveCount = 35;
    RightSeekCount = 19;

    press(Button::RightSeek);

    EXPECT_THAT(dialogs.texts(), ElementsAre(line::AgehaRightEnding, line::OzoraRightEnding));
    EXPECT_THAT(timerAtBox, ElementsAre(false, false));
    EXPECT_TRUE(form->Timer1->Enabled());
    expectStill();
    EXPECT_EQ(RightStage, 4);
    EXPECT_EQ(PlayRecord.PlayCount, 10);
    EXPECT_EQ(assets.read("dat/my.dat"), "10\r\n");
    EXPECT_FALSE(Application->Terminated());
    // The countdown armed by the press still stands and runs out on the next two ticks.
    EXPECT_EQ(ReactionTicks, 2);
}

TEST_F(StoryEnding, AfterTheRightEndingARightPressOnlyArmsTheCountdown) {
    PlayRecord.PlayCount = 10;
    RightStage = 3;
    LeftGiveCount = 35;
    RightSeekCount = 19;
    press(Button::RightSeek);
    ASSERT_EQ(RightStage, 4);
    form->Timer1Timer(form->Timer1);
    form->Timer1Timer(form->Timer1);
    ASSERT_EQ(ReactionTicks, 0);
    // Leave the ending's pictures in place again, to see that the press loads none.
    loadInto(form->bak1, "a4.bmp");
    loadInto(form->bak2, "b4.bmp");
    dialogs.boxes.clear();

    for (Button b : {Button::RightSeek, Button::RightGive}) {
        press(b);
        EXPECT_TRUE(dialogs.boxes.empty());
        EXPECT_EQ(ReactionTicks, 2);
        EXPECT_EQ(held(form->bak2), color("b4.bmp"));
        EXPECT_EQ(RightStage, 4);
    }
    form->Timer1Timer(form->Timer1);
    form->Timer1Timer(form->Timer1);
    EXPECT_EQ(ReactionTicks, 0);
    EXPECT_EQ(held(form->bak1), color("a1.bmp"));
    EXPECT_EQ(held(form->bak2), color("b1.bmp"));
    EXPECT_TRUE(form->Timer1->Enabled());
}

TEST_F(StoryEnding, BothEndingsInOnePlayEndWithTheLeftOne) {
    PlayRecord.PlayCount = 12;
    RightStage = 3;
    LeftStage = 4;
    LeftGiveCount = 39;
    RightSeekCount = 39;

    press(Button::RightSeek);  // the right ending, play goes on
    press(Button::LeftGive);   // the left ending closes

    EXPECT_THAT(dialogs.texts(), ElementsAre(line::AgehaRightEnding, line::OzoraRightEnding, line::OzoraLeftEnding,
                                             line::AgehaLeftEnding, line::ClosingSolved));
    EXPECT_EQ(RightStage, 4);
    EXPECT_EQ(LeftStage, 5);
    EXPECT_FALSE(form->Timer1->Enabled());
    expectClosedWith(line::ClosingSolved, "13\r\n");
}

}  // namespace
