// The question asked for real: the platform's confirmation box answered with key events, and
// the answer's line that follows it in the story.
#include <gmock/gmock.h>

#include "RealBoxes.h"
#include "StoryFixture.h"
#include "StoryLines.h"

using ::testing::ElementsAre;

namespace {

struct KeyAnswer {
    const char* name;
    RealBoxes::Action act;
    bool yes;                // the answer counts as Yes
    TModalResult expected;   // mrNone: any result but Yes and No
};

std::ostream& operator<<(std::ostream& os, const KeyAnswer& a) { return os << a.name; }

const KeyAnswer kKeyAnswers[] = {
    {"Enter", RealBoxes::pressEnter, true, mrYes},
    {"AltY", [](QWidget* box) { RealBoxes::pressAlt(box, Qt::Key_Y); }, true, mrYes},
    {"Escape", RealBoxes::pressEscape, false, mrNo},
    {"AltN", [](QWidget* box) { RealBoxes::pressAlt(box, Qt::Key_N); }, false, mrNo},
    {"CloseRequest", RealBoxes::requestClose, false, mrNone},
};

class RealQuestion : public StoryFixture, public ::testing::WithParamInterface<KeyAnswer> {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        SetDialogPresenter(nullptr);  // the real Qt boxes
    }
};

TEST_P(RealQuestion, KeysGiveTheirResult) {
    RealBoxes boxes;
    boxes.then(GetParam().act);

    TModalResult result = MessageDlg(line::AgehaWhy, mtConfirmation, mbYes | mbNo, 0);

    if (GetParam().expected == mrNone) {
        EXPECT_NE(result, mrYes);
        EXPECT_NE(result, mrNo);
    } else {
        EXPECT_EQ(result, GetParam().expected);
    }
    ASSERT_EQ(boxes.seen.size(), 1u);
    const SeenBox& box = boxes.seen[0];
    EXPECT_EQ(box.caption, "確認");
    EXPECT_TRUE(box.shows(line::AgehaWhy));
    EXPECT_THAT(box.buttons, ElementsAre("はい(&Y)", "いいえ(&N)"));
    EXPECT_EQ(box.defaultButton, "はい(&Y)");
    EXPECT_EQ(box.focusedButton, "はい(&Y)");
}

TEST_P(RealQuestion, TheStoryRepliesToTheAnswer) {
    RightStage = 1;
    LeftSeekCount = 25;
    RightGiveCount = 24;
    RealBoxes boxes;
    boxes.then(GetParam().act);  // the question; the reply is dismissed with Enter

    deliver([&] { form->BitBtn3Click(form->BitBtn3); });

    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(boxes.seen[0].caption, "確認");
    EXPECT_TRUE(boxes.seen[0].shows(line::AgehaWhy));
    EXPECT_EQ(boxes.seen[1].caption, "ぽろねか");
    EXPECT_TRUE(boxes.seen[1].shows(GetParam().yes ? line::AgehaLie : line::AgehaAgain));
    EXPECT_THAT(boxes.seen[1].buttons, ElementsAre("OK"));
    EXPECT_EQ(RightStage, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, RealQuestion, ::testing::ValuesIn(kKeyAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
