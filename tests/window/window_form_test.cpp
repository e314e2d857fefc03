// The main window on a real display: its size, place, frame and keyboard focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "platform/qt/FormImpl.h"
#include "support/GameFixture.h"

namespace {

class RealWindow : public GameFixture {
protected:
    // Without the variable, GTEST_SKIP returns from here before the base fixture is set up, so no
    // form is made on a machine with no display.
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("PORONEKA_TEST_WINDOWS")) GTEST_SKIP() << "needs a display";
        GameFixture::SetUp();
    }
    // Start-up as the program runs it, then the window shown as the loop shows it.
    QWidget* createAndShow() {
        deliver([this] { form->OnCreate(form); });
        form->Show();
        QWidget* w = form->Impl()->widget();
        w->activateWindow();  // as the loop does when it starts
        // Exposure comes first, then activation: a widget gets the keyboard focus only in the
        // active window, and press() and the Focused() checks depend on that.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        // The EXPECTs above record a failure but let the code run on; the null return makes the
        // caller's ASSERT_NE stop the test.
        if (!w->isActiveWindow()) return nullptr;
        return w;
    }
    // The key goes to whichever widget holds the focus, as a real key would. The ASSERT leaves
    // only this function, not the test that called it.
    static void press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the keyboard focus";
        QTest::keyClick(target, key);
    }
};

}  // namespace

TEST_F(RealWindow, OpensCentredAtItsFixedSize) {
    QWidget* w = createAndShow();
    ASSERT_NE(w, nullptr);
    // boxes[0] is read only when the check fails, and then the list holds at least one box.
    ASSERT_EQ(dialogs.boxes.size(), 0u) << dialogs.boxes[0].Text;
    EXPECT_EQ(w->size(), QSize(300, 270));
    // Equal minimum and maximum sizes are what pin the window to one size.
    EXPECT_EQ(w->minimumSize(), QSize(300, 270)) << "the window can be resized";
    EXPECT_EQ(w->maximumSize(), QSize(300, 270)) << "the window can be resized";
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->windowTitle().toStdString(), WindowCaption);

    // The frame, title bar included, is centred in the area that panels leave free. One pixel of
    // slack covers integer halving: a span of 300 from 0 has its centre at 149.
    const QRect area = w->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << frame.x() << " in " << area.width();
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << frame.y() << " in " << area.height();
}

TEST_F(RealWindow, LeftSeekButtonHasTheFocusSoSpacePressesIt) {
    ASSERT_NE(createAndShow(), nullptr);
    EXPECT_TRUE(form->BitBtn1->Focused());
    press(Qt::Key_Space);
    EXPECT_EQ(LeftSeekCount, 1);
    EXPECT_EQ(LeftGiveCount + RightSeekCount + RightGiveCount, 0);
}

// Four Tabs reach the unseen reset button; Space there resets the record at once.
TEST_F(RealWindow, TabOrderLeadsToTheResetButton) {
    // The record has to be on disk before start-up reads it. Checking for 5 below shows that the
    // later 0 comes from the reset.
    assets.write("dat/my.dat", "5\r\n");
    ASSERT_NE(createAndShow(), nullptr);
    ASSERT_EQ(PlayRecord.PlayCount, 5);
    TBitBtn* order[] = {form->BitBtn1, form->BitBtn2, form->BitBtn3, form->BitBtn4, form->BitBtn5};
    // Five focus checks need four Tabs; no Tab follows the last check, so the focus is still on
    // BitBtn5 when Space is pressed.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(order[i]->Focused()) << "after " << i << " Tabs, BitBtn" << i + 1 << " should have the focus";
        if (i < 4) press(Qt::Key_Tab);
    }
    press(Qt::Key_Space);
    EXPECT_EQ(PlayRecord.PlayCount, 0);
    EXPECT_EQ(assets.read("dat/my.dat"), "0\r\n");
    EXPECT_EQ(LeftSeekCount + LeftGiveCount + RightSeekCount + RightGiveCount, 0) << "a visible button was pressed";
    EXPECT_EQ(dialogs.count(BoxKind::Error), 0);
}
