// What every press does before the rules: the credit line goes, the countdown is armed and the
// reaction picture of the stage on entry is loaded; and the ticks that run inside the boxes.
#include <gmock/gmock.h>

#include "StoryFixture.h"
#include "StoryLines.h"

using ::testing::ElementsAre;

namespace {

struct ReactionCase {
    const char* name;
    Button button;
    int32_t stage;
    const char* picture;  // nullptr: none at this stage
};

std::ostream& operator<<(std::ostream& os, const ReactionCase& c) { return os << c.name; }

const ReactionCase kReactionCases[] = {
    {"LeftStage0", Button::LeftSeek, 0, "a2.bmp"},  {"LeftStage1", Button::LeftGive, 1, "a3.bmp"},
    {"LeftStage2", Button::LeftSeek, 2, "a4.bmp"},  {"LeftStage3", Button::LeftGive, 3, "a4.bmp"},
    {"LeftStage4", Button::LeftSeek, 4, "a4.bmp"},  {"LeftStage5", Button::LeftGive, 5, nullptr},
    {"RightStage0", Button::RightSeek, 0, "b2.bmp"}, {"RightStage1", Button::RightGive, 1, "b3.bmp"},
    {"RightStage2", Button::RightSeek, 2, "b4.bmp"}, {"RightStage3", Button::RightGive, 3, "b4.bmp"},
    {"RightStage4", Button::RightSeek, 4, nullptr},
};

class ReactionPicture : public StoryFixture, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(ReactionPicture, IsChosenByTheStageOnEntry) {
    const ReactionCase& c = GetParam();
    const bool left = c.button == Button::LeftSeek || c.button == Button::LeftGive;
    (left ? LeftStage : RightStage) = c.stage;
    // Both back pictures start with the base pictures, as after a countdown.
    loadInto(form->bak1, "a1.bmp");
    loadInto(form->bak2, "b1.bmp");

    press(c.button);

    EXPECT_EQ(CreditHidden, 1);
    EXPECT_EQ(ReactionTicks, 2);
    EXPECT_TRUE(dialogs.boxes.empty());
    TImage* own = left ? form->bak1 : form->bak2;
    TImage* other = left ? form->bak2 : form->bak1;
    EXPECT_EQ(held(own), color(c.picture ? c.picture : left ? "a1.bmp" : "b1.bmp"));
    EXPECT_EQ(held(other), color(left ? "b1.bmp" : "a1.bmp"));
}

INSTANTIATE_TEST_SUITE_P(BothTracks, ReactionPicture, ::testing::ValuesIn(kReactionCases),
                         [](const auto& info) { return std::string(info.param.name); });

using StoryReaction = StoryFixture;

TEST_F(StoryReaction, APressRestartsARunningCountdown) {
    ReactionTicks = 1;
    press(Button::RightSeek);
    EXPECT_EQ(ReactionTicks, 2);
}

TEST_F(StoryReaction, TicksDuringTheBoxesRunOutTheCountdownAndBringBackTheBasePictures) {
    RightSeekCount = 2;
    random.push({0});
    std::vector<int32_t> ticksAtBox;
    std::vector<TColor> leftAtBox;
    dialogs.whileOpen = [&](const BoxRequest&) {
        ticksAtBox.push_back(ReactionTicks);
        leftAtBox.push_back(held(form->bak1));
        Form1->Timer1Timer(Form1->Timer1);
    };

    press(Button::LeftSeek);

    EXPECT_THAT(messageTexts(), ElementsAre(line::OzoraLonely, line::AgehaNotLonely));
    EXPECT_THAT(ticksAtBox, ElementsAre(2, 1));
    EXPECT_THAT(leftAtBox, ElementsAre(color("a2.bmp"), color("a2.bmp")));
    EXPECT_EQ(ReactionTicks, 0);
    EXPECT_EQ(held(form->bak1), color("a1.bmp"));
    EXPECT_EQ(held(form->bak2), color("b1.bmp"));
    EXPECT_EQ(LeftStage, 1);
    EXPECT_EQ(Form1->Timer1->Enabled(), true);
}

TEST_F(StoryReaction, TicksRunWhileTheQuestionIsOpen) {
    RightStage = 1;
    LeftSeekCount = 25;
    RightGiveCount = 24;
    dialogs.answers = {mrNo};
    dialogs.whileOpen = [&](const BoxRequest& box) {
        if (box.Kind != BoxKind::Confirmation) return;
        EXPECT_EQ(held(form->bak2), color("b3.bmp"));
        Form1->Timer1Timer(Form1->Timer1);
        Form1->Timer1Timer(Form1->Timer1);
    };

    press(Button::RightGive);

    EXPECT_THAT(messageTexts(), ElementsAre(line::AgehaWhy, line::AgehaAgain));
    EXPECT_EQ(ReactionTicks, 0);
    EXPECT_EQ(held(form->bak1), color("a1.bmp"));
    EXPECT_EQ(held(form->bak2), color("b1.bmp"));
    EXPECT_EQ(RightStage, 2);
}

}  // namespace
