// The stage rules of both tracks: each threshold just below and at its value, several
// stages in one press, the answers to the question, and counters that cannot wrap.
#include <gmock/gmock.h>

#include <limits>

#include "StoryFixture.h"
#include "StoryLines.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

enum class Track { Left, Right };

struct RuleCase {
    const char* name;
    Track track;        // whose stage the case sets and checks
    int32_t stage;      // on entry
    Button button;
    Counts after;       // the counters once the press has raised its own
    int32_t random;     // scripted answer to the random line, -1 for none
    std::vector<std::string> lines;  // empty: no rule holds
    int32_t newStage;
};

std::ostream& operator<<(std::ostream& os, const RuleCase& c) { return os << c.name; }

const RuleCase kRuleCases[] = {
    // Left track, moved by the two seek counts; its ending needs the left give count.
    {"L1_At", Track::Left, 0, Button::LeftSeek, {1, 0, 2, 0}, 0, {line::OzoraLonely, line::AgehaNotLonely}, 1},
    {"L1_AtOtherLine", Track::Left, 0, Button::LeftSeek, {1, 0, 2, 0}, 1, {line::OzoraDontKnow, line::AgehaNotLonely}, 1},
    {"L1_LeftSeekBelow", Track::Left, 0, Button::LeftGive, {0, 1, 2, 0}, -1, {}, 0},
    {"L1_RightSeekBelow", Track::Left, 0, Button::LeftSeek, {1, 0, 1, 0}, -1, {}, 0},
    {"L2_At", Track::Left, 1, Button::LeftSeek, {10, 0, 10, 0}, -1, {line::OzoraWantHome, line::AgehaHatesWeak}, 2},
    {"L2_LeftSeekBelow", Track::Left, 1, Button::LeftSeek, {9, 0, 10, 0}, -1, {}, 1},
    {"L2_RightSeekBelow", Track::Left, 1, Button::LeftGive, {10, 1, 9, 0}, -1, {}, 1},
    {"L3_At", Track::Left, 2, Button::LeftGive, {20, 1, 20, 0}, -1, {line::OzoraNotVillain, line::AgehaTragicHero}, 3},
    {"L3_LeftSeekBelow", Track::Left, 2, Button::LeftSeek, {19, 0, 20, 0}, -1, {}, 2},
    {"L3_RightSeekBelow", Track::Left, 2, Button::LeftSeek, {20, 0, 19, 0}, -1, {}, 2},
    {"L4_At", Track::Left, 3, Button::LeftSeek, {30, 0, 30, 0}, -1, {line::OzoraGoAway, line::AgehaCruel}, 4},
    {"L4_LeftSeekBelow", Track::Left, 3, Button::LeftSeek, {29, 0, 30, 0}, -1, {}, 3},
    {"L4_RightSeekBelow", Track::Left, 3, Button::LeftSeek, {30, 0, 29, 0}, -1, {}, 3},
    {"L5_LeftGiveBelow", Track::Left, 4, Button::LeftGive, {0, 39, 40, 0}, -1, {}, 4},
    {"L5_RightSeekBelow", Track::Left, 4, Button::LeftGive, {0, 40, 39, 0}, -1, {}, 4},
    {"L5_GiveCountWaitsForTheStages", Track::Left, 2, Button::LeftGive, {15, 40, 45, 0}, -1, {}, 2},
    {"LeftTrackNotOnRightPress", Track::Left, 0, Button::RightSeek, {1, 0, 2, 0}, -1, {}, 0},

    // Right track: seek left and give right for the first two stages, then the other pair.
    {"R1_At", Track::Right, 0, Button::RightGive, {15, 0, 0, 15}, 0, {line::AgehaLonely, line::OzoraAllies}, 1},
    {"R1_AtOtherLine", Track::Right, 0, Button::RightGive, {15, 0, 0, 15}, 1, {line::AgehaEmpty, line::OzoraAllies}, 1},
    {"R1_LeftSeekBelow", Track::Right, 0, Button::RightGive, {14, 0, 0, 15}, -1, {}, 0},
    {"R1_RightGiveBelow", Track::Right, 0, Button::RightSeek, {15, 0, 1, 14}, -1, {}, 0},
    {"R2_At", Track::Right, 1, Button::RightGive, {25, 0, 0, 25}, -1, {line::AgehaWhy, line::AgehaAgain}, 2},
    {"R2_LeftSeekBelow", Track::Right, 1, Button::RightGive, {24, 0, 0, 25}, -1, {}, 1},
    {"R2_RightGiveBelow", Track::Right, 1, Button::RightGive, {25, 0, 0, 24}, -1, {}, 1},
    {"R3_At", Track::Right, 2, Button::RightSeek, {0, 30, 10, 0}, -1, {line::AgehaFun, line::OzoraGoodForYou}, 3},
    {"R3_LeftGiveBelow", Track::Right, 2, Button::RightSeek, {0, 29, 10, 0}, -1, {}, 2},
    {"R3_RightSeekBelow", Track::Right, 2, Button::RightGive, {0, 30, 9, 1}, -1, {}, 2},
    {"R4_LeftGiveBelow", Track::Right, 3, Button::RightSeek, {0, 34, 20, 0}, -1, {}, 3},
    {"R4_RightSeekBelow", Track::Right, 3, Button::RightSeek, {0, 35, 19, 0}, -1, {}, 3},
    {"RightTrackNotOnLeftPress", Track::Right, 0, Button::LeftSeek, {15, 0, 0, 15}, -1, {}, 0},
};

class RuleThresholds : public StoryFixture, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RuleThresholds, ShowsTheLinesAndAdvancesOnlyAtTheThreshold) {
    const RuleCase& c = GetParam();
    int32_t& stage = c.track == Track::Left ? LeftStage : RightStage;
    stage = c.stage;
    setCountsBefore(c.button, c.after);
    if (c.random >= 0) random.push({c.random});

    press(c.button);

    EXPECT_EQ(dialogs.count(BoxKind::Error), 0);
    EXPECT_EQ(messageTexts(), c.lines);
    EXPECT_EQ(stage, c.newStage);
    // The random line is drawn only for the first stage of each track.
    if (c.random >= 0) {
        EXPECT_THAT(random.bounds, ElementsAre(2));
    } else {
        EXPECT_THAT(random.bounds, IsEmpty());
    }
    EXPECT_EQ(LeftSeekCount, c.after.leftSeek);
    EXPECT_EQ(LeftGiveCount, c.after.leftGive);
    EXPECT_EQ(RightSeekCount, c.after.rightSeek);
    EXPECT_EQ(RightGiveCount, c.after.rightGive);
}

INSTANTIATE_TEST_SUITE_P(BothTracks, RuleThresholds, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

using StoryRules = StoryFixture;

TEST_F(StoryRules, OneLeftGivePressPassesTheFourDialogueStages) {
    LeftSeekCount = 35;
    RightSeekCount = 35;
    random.push({1});
    std::vector<TColor> leftAtBox;
    dialogs.whileOpen = [&](const BoxRequest&) { leftAtBox.push_back(held(form->bak1)); };

    press(Button::LeftGive);

    EXPECT_THAT(messageTexts(),
                ElementsAre(line::OzoraDontKnow, line::AgehaNotLonely, line::OzoraWantHome, line::AgehaHatesWeak,
                            line::OzoraNotVillain, line::AgehaTragicHero, line::OzoraGoAway, line::AgehaCruel));
    EXPECT_EQ(LeftStage, 4);
    EXPECT_THAT(random.bounds, ElementsAre(2));
    // The reaction is chosen by the stage on entry and shown before the first line.
    EXPECT_EQ(leftAtBox, std::vector<TColor>(8, color("a2.bmp")));
    EXPECT_EQ(held(form->bak1), color("a2.bmp"));
}

TEST_F(StoryRules, OneRightGivePressPassesTheFirstStageAndAsksTheQuestion) {
    LeftSeekCount = 25;
    RightGiveCount = 24;
    random.push({0});
    dialogs.answers = {mrYes};

    press(Button::RightGive);

    ASSERT_EQ(dialogs.boxes.size(), 4u);
    EXPECT_THAT(dialogs.texts(), ElementsAre(line::AgehaLonely, line::OzoraAllies, line::AgehaWhy, line::AgehaLie));
    EXPECT_EQ(dialogs.boxes[0].Kind, BoxKind::Message);
    EXPECT_EQ(dialogs.boxes[1].Kind, BoxKind::Message);
    EXPECT_EQ(dialogs.boxes[2].Kind, BoxKind::Confirmation);
    EXPECT_EQ(dialogs.boxes[3].Kind, BoxKind::Message);
    EXPECT_EQ(RightStage, 2);
    EXPECT_EQ(held(form->bak2), color("b2.bmp"));
}

TEST_F(StoryRules, TheQuestionIsAYesNoConfirmation) {
    RightStage = 1;
    LeftSeekCount = 25;
    RightGiveCount = 24;

    press(Button::RightGive);

    ASSERT_EQ(dialogs.count(BoxKind::Confirmation), 1);
    const BoxRequest& box = dialogs.boxes.front();
    EXPECT_EQ(box.Kind, BoxKind::Confirmation);
    EXPECT_EQ(box.Caption, "確認");
    EXPECT_THAT(box.Buttons, ElementsAre("はい(&Y)", "いいえ(&N)"));
    EXPECT_EQ(box.Text, line::AgehaWhy);
}

struct AnswerCase {
    const char* name;
    TModalResult answer;
    const char* reply;
};

std::ostream& operator<<(std::ostream& os, const AnswerCase& c) { return os << c.name; }

class QuestionAnswers : public StoryFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(QuestionAnswers, OnlyYesGetsTheDenial) {
    RightStage = 1;
    LeftSeekCount = 25;
    RightGiveCount = 24;
    dialogs.answers = {GetParam().answer};

    press(Button::RightGive);

    EXPECT_THAT(messageTexts(), ElementsAre(line::AgehaWhy, GetParam().reply));
    EXPECT_EQ(RightStage, 2);
}

INSTANTIATE_TEST_SUITE_P(AllResults, QuestionAnswers,
                         ::testing::Values(AnswerCase{"Yes", mrYes, line::AgehaLie},
                                           AnswerCase{"No", mrNo, line::AgehaAgain},
                                           AnswerCase{"ClosedBox", mrCancel, line::AgehaAgain},
                                           AnswerCase{"NoResult", mrNone, line::AgehaAgain}),
                         [](const auto& info) { return std::string(info.param.name); });

class SaturatedCounter : public StoryFixture, public ::testing::WithParamInterface<Button> {};

TEST_P(SaturatedCounter, StaysAtTheLargestValue) {
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    int32_t* counters[] = {&LeftSeekCount, &LeftGiveCount, &RightSeekCount, &RightGiveCount};
    int32_t* raised = counters[int(GetParam())];
    *raised = top;

    press(GetParam());
    press(GetParam());

    EXPECT_EQ(*raised, top);
    for (int32_t* c : counters)
        if (c != raised) {
            EXPECT_EQ(*c, 0);
        }
}

INSTANTIATE_TEST_SUITE_P(AllButtons, SaturatedCounter,
                         ::testing::Values(Button::LeftSeek, Button::LeftGive, Button::RightSeek, Button::RightGive),
                         [](const auto& info) { return std::string(ButtonName(info.param)); });

}  // namespace
