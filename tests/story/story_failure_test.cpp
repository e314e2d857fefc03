// A picture that cannot be loaded ends the step where it is needed: one error box, the
// press counted and the countdown armed, the stage unchanged; the next press tries again.
#include <gmock/gmock.h>

#include "StoryFixture.h"
#include "StoryLines.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class StoryFailure : public StoryFixture {
protected:
    const BoxRequest& onlyError() {
        EXPECT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.count(BoxKind::Error), 1);
        return dialogs.boxes.back();
    }
};

TEST_F(StoryFailure, MissingLeftReactionPictureStopsBeforeTheRules) {
    RightSeekCount = 2;
    assets.remove("cg/a2.bmp");

    press(Button::LeftSeek);

    EXPECT_THAT(onlyError().Text, HasSubstr("a2.bmp"));
    EXPECT_EQ(LeftSeekCount, 1);
    EXPECT_EQ(ReactionTicks, 2);
    EXPECT_EQ(CreditHidden, 1);
    EXPECT_EQ(LeftStage, 0);
    EXPECT_TRUE(random.bounds.empty());

    // With the picture back, the next press passes the stage the failed one could not.
    assets.writeBitmap("cg/a2.bmp", 150, 200, color("a2.bmp"));
    dialogs.boxes.clear();
    press(Button::LeftGive);
    EXPECT_THAT(messageTexts(), ElementsAre(line::OzoraDontKnow, line::AgehaNotLonely));
    EXPECT_EQ(LeftStage, 1);
}

TEST_F(StoryFailure, InvalidRightReactionPictureStopsBeforeTheQuestion) {
    RightStage = 1;
    LeftSeekCount = 25;
    RightGiveCount = 24;
    assets.write("cg/b3.bmp", "not a bitmap");

    press(Button::RightGive);

    EXPECT_THAT(onlyError().Text, HasSubstr("b3.bmp"));
    EXPECT_EQ(dialogs.count(BoxKind::Confirmation), 0);
    EXPECT_EQ(RightGiveCount, 25);
    EXPECT_EQ(ReactionTicks, 2);
    EXPECT_EQ(CreditHidden, 1);
    EXPECT_EQ(RightStage, 1);
}

TEST_F(StoryFailure, LeftEndingThatCannotLoadItsPicturesCanBeTriedAgain) {
    LeftStage = 4;
    LeftGiveCount = 39;
    RightSeekCount = 40;
    assets.remove("cg/b5.bmp");

    press(Button::LeftGive);

    EXPECT_THAT(onlyError().Text, HasSubstr("b5.bmp"));
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(LeftStage, 4);
    EXPECT_EQ(held(form->bak1), color("a5.bmp"));  // the load before the failure stays done
    EXPECT_EQ(PlayRecord.PlayCount, 0);
    EXPECT_EQ(assets.read("dat/my.dat"), "0\r\n");
    EXPECT_FALSE(Application->Terminated());

    assets.writeBitmap("cg/b5.bmp", 150, 200, color("b5.bmp"));
    dialogs.boxes.clear();
    press(Button::LeftSeek);
    EXPECT_THAT(dialogs.texts(), ElementsAre(line::OzoraLeftEnding, line::AgehaLeftEnding, line::ClosingMystery));
    EXPECT_EQ(LeftStage, 5);
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(assets.read("dat/my.dat"), "1\r\n");
}

TEST_F(StoryFailure, RightEndingThatCannotLoadItsPicturesCanBeTriedAgain) {
    PlayRecord.PlayCount = 3;
    RightStage = 3;
    LeftGiveCount = 35;
    RightSeekCount = 19;
    assets.remove("cg/a4.bmp");

    press(Button::RightSeek);

    EXPECT_THAT(onlyError().Text, HasSubstr("a4.bmp"));
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(RightStage, 3);
    EXPECT_EQ(ReactionTicks, 2);
    EXPECT_EQ(assets.read("dat/my.dat"), "0\r\n");

    assets.writeBitmap("cg/a4.bmp", 150, 200, color("a4.bmp"));
    dialogs.boxes.clear();
    press(Button::RightGive);
    EXPECT_THAT(dialogs.texts(), ElementsAre(line::AgehaRightEnding, line::OzoraRightEnding, line::ClosingMystery));
    EXPECT_EQ(RightStage, 4);
    EXPECT_EQ(assets.read("dat/my.dat"), "4\r\n");
}

}  // namespace
