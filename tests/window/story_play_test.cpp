// One whole play in the real window: both tracks pressed with the mouse to the left ending,
// every box answered as a player would, and the play count saved when the window closes.
#include <gmock/gmock.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <cmath>
#include <vector>

#include "story/RealBoxes.h"
#include "story/StoryLines.h"
#include "support/AssetFolder.h"
#include "platform/Forms.h"
#include "support/TestApplication.h"
#include "ui/Unit1.h"

using ::testing::AnyOf;
using ::testing::ElementsAre;

namespace {

QWidget* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle().startsWith(QString::fromUtf8("ＶＥＬＭ３"))) return w;
    return nullptr;
}

// The push button the window shows for a button of the form: the one nearest its place.
QPushButton* widgetOf(QWidget* window, TBitBtn* button) {
    QPushButton* best = nullptr;
    double bestDistance = 1e9;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        QPoint p = b->mapTo(window, QPoint(0, 0));
        double d = std::hypot(p.x() - button->Left(), p.y() - button->Top());
        if (d < bestDistance) bestDistance = d, best = b;
    }
    return best;
}

void clickButton(QWidget* box, const char* caption) {
    for (QPushButton* b : box->findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8(caption)) return QTest::mouseClick(b, Qt::LeftButton);
    ADD_FAILURE() << "no button " << caption;
    RealBoxes::pressEscape(box);
}

class StoryPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ResetUnit1Globals();
        assets.populate();
        assets.write("dat/my.dat", "10\r\n");  // ten plays have ended: the right ending lets play go on
        StartTestApplication();
        Application->CreateForm(Form1);
    }
    void TearDown() override {
        EndTestApplication();  // the window goes with it
        Form1 = nullptr;
        ResetUnit1Globals();
    }

    // Presses one of the form's buttons n times with the mouse, letting the timer tick between.
    void click(TBitBtn* button, int n) {
        QPushButton* widget = widgetOf(window, button);
        ASSERT_NE(widget, nullptr);
        for (int i = 0; i < n && !window->isHidden(); ++i) {
            QTest::mouseClick(widget, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
    }
    size_t boxesSeen() const { return boxes.seen.size(); }

    AssetFolder assets;
    RealBoxes boxes;
    QWidget* window = nullptr;
};

TEST_F(StoryPlay, BothTracksToTheLeftEnding) {
    for (int i = 0; i < 8; ++i) boxes.then(RealBoxes::pressEnter);
    boxes.then([](QWidget* box) { clickButton(box, "いいえ(&N)"); });  // the question

    std::vector<int> stagesAfterRightEnding;
    bool timerAfterEnding = true;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        window = mainWindow();
        if (!window) {
            ADD_FAILURE() << "the window is not shown";
            Application->Terminate();
            return;
        }
        TForm1& f = *Form1;
        click(f.BitBtn2, 2); click(f.BitBtn1, 1);   // L1
        EXPECT_EQ(boxesSeen(), 2u);
        click(f.BitBtn2, 8); click(f.BitBtn1, 9);   // L2
        EXPECT_EQ(boxesSeen(), 4u);
        click(f.BitBtn3, 15); click(f.BitBtn1, 5); click(f.BitBtn3, 1);  // R1
        EXPECT_EQ(boxesSeen(), 6u);
        click(f.BitBtn2, 10); click(f.BitBtn1, 5);  // L3
        EXPECT_EQ(boxesSeen(), 8u);
        click(f.BitBtn1, 5); click(f.BitBtn3, 9);   // R2, the question
        EXPECT_EQ(boxesSeen(), 10u);
        click(f.BitBtn4, 30); click(f.BitBtn2, 1);  // R3
        EXPECT_EQ(boxesSeen(), 12u);
        click(f.BitBtn4, 5); click(f.BitBtn2, 1);   // R4, the right ending: play goes on
        EXPECT_EQ(boxesSeen(), 14u);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(f.Timer1->Enabled());
        stagesAfterRightEnding = {LeftStage, RightStage};
        click(f.BitBtn2, 8); click(f.BitBtn1, 5);   // L4
        EXPECT_EQ(boxesSeen(), 16u);
        click(f.BitBtn2, 10); click(f.BitBtn4, 5);  // L5, the left ending closes the window
        timerAfterEnding = f.Timer1->Enabled();
        if (!Application->Terminated()) {
            ADD_FAILURE() << "the left ending did not end the play";
            Application->Terminate();
        }
    });
    Application->Run();

    EXPECT_THAT(stagesAfterRightEnding, ElementsAre(3, 4));
    EXPECT_EQ(LeftStage, 5);
    EXPECT_EQ(RightStage, 4);
    EXPECT_FALSE(timerAfterEnding);
    ASSERT_EQ(boxes.seen.size(), 19u);
    std::vector<std::string> shown;
    for (const SeenBox& box : boxes.seen) {
        ASSERT_FALSE(box.labels.empty());
        // The message text is the label that is not the icon; take the longest.
        shown.push_back(*std::max_element(box.labels.begin(), box.labels.end(),
                                          [](auto& a, auto& b) { return a.size() < b.size(); }));
        EXPECT_EQ(box.caption, &box == &boxes.seen[8] ? "確認" : "ぽろねか");
    }
    EXPECT_THAT(shown[0], AnyOf(line::OzoraLonely, line::OzoraDontKnow));
    EXPECT_THAT(shown[4], AnyOf(line::AgehaLonely, line::AgehaEmpty));
    EXPECT_THAT(std::vector<std::string>(shown.begin() + 1, shown.begin() + 4),
                ElementsAre(line::AgehaNotLonely, line::OzoraWantHome, line::AgehaHatesWeak));
    EXPECT_THAT(std::vector<std::string>(shown.begin() + 5, shown.end()),
                ElementsAre(line::OzoraAllies, line::OzoraNotVillain, line::AgehaTragicHero, line::AgehaWhy,
                            line::AgehaAgain, line::AgehaFun, line::OzoraGoodForYou, line::AgehaRightEnding,
                            line::OzoraRightEnding, line::OzoraGoAway, line::AgehaCruel, line::OzoraLeftEnding,
                            line::AgehaLeftEnding, line::ClosingSolved));
    EXPECT_EQ(assets.read("dat/my.dat"), "11\r\n");
    // The left ending's still stays on the stopped screen.
    TCanvas& screen = Form1->cg->Canvas();
    EXPECT_EQ(screen.Pixel(75, 100), AssetFolder::PictureColor("a5.bmp"));
    EXPECT_EQ(screen.Pixel(225, 100), AssetFolder::PictureColor("b5.bmp"));
}

}  // namespace
