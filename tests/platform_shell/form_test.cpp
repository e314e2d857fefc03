// The form and its controls: frame, placement, tab order, keys that press buttons,
// the picture view, and every way of closing.
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "ShellFixture.h"
#include "platform/Controls.h"
#include "platform/SysUtils.h"
#include "platform/BitmapData.h"
#include "platform/qt/ControlImpl.h"
#include "platform/qt/FormImpl.h"
#include "support/ScriptedDialogs.h"

namespace {
// A small window like the piece's: four buttons in the client area and one beyond its edge.
struct ButtonForm : TForm {
    // Four 50 by 30 buttons fill the 100 by 60 client area; the fifth starts at x 120, outside it.
    // The tab orders of buttons 2 and 3 are swapped, so Tab goes 0, 1, 3, 2, 4 and a test can tell
    // tab order from creation order.
    ButtonForm() {
        SetClientSize(100, 60);
        SetBorderStyle(bsDialog);
        SetBorderIcons(biSystemMenu | biMinimize);
        SetPosition(poScreenCenter);
        const int orders[] = {0, 1, 3, 2, 4};
        const int lefts[] = {0, 50, 0, 50, 120};
        const int tops[] = {0, 0, 30, 30, 10};
        for (int i = 0; i < 5; ++i) {
            buttons[i] = new TBitBtn(this);
            buttons[i]->SetBounds(lefts[i], tops[i], 50, 30);
            buttons[i]->SetCaption("b" + std::to_string(i));
            buttons[i]->SetTabOrder(orders[i]);
            // i is captured by value because the loop variable is gone when a click arrives. this
            // is captured as a pointer, so the form must stay at the same address.
            buttons[i]->OnClick = [this, i](TObject* sender) {
                clicks.push_back(i);
                EXPECT_EQ(sender, buttons[i]);
            };
        }
    }
    TBitBtn* buttons[5];
    // Indices of the clicked buttons, in click order.
    std::vector<int> clicks;
};

// Holds the form as a member, so it is built before SetUp runs and destroyed after TearDown. The
// constructor of ButtonForm therefore must not rely on anything SetUp prepares.
class Form : public ShellFixture {
protected:
    void showForm() {
        form.Show();
        // Key events and frame geometry need a window that is really on screen, and showing is
        // asynchronous. A failed assertion here leaves only this helper; the calling test
        // continues.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    }
    QWidget* window() { return form.Impl()->widget(); }
    // Null until the native window exists, so tests call showForm() before using it.
    QWindow* handle() { return window()->windowHandle(); }
    // Gives the index of the focused button, or -1 when none of the five has the focus.
    int focused() {
        for (int i = 0; i < 5; ++i)
            if (form.buttons[i]->Focused()) return i;
        return -1;
    }
    ButtonForm form;
};

TEST_F(Form, IsAFixedDialogFrameWithoutMinimiseOrMaximise) {
    showForm();
    EXPECT_EQ(window()->size(), QSize(100, 60));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    EXPECT_EQ(window()->minimumSize(), QSize(100, 60));
    EXPECT_EQ(window()->maximumSize(), QSize(100, 60));
    const Qt::WindowFlags flags = window()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    // The constructor asks for biMinimize, yet the dialog border style takes precedence and the
    // button stays away.
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.ClientWidth(), 100);
    EXPECT_EQ(form.ClientHeight(), 60);
}

TEST_F(Form, ShowsCentredWithTheFirstTabStopFocused) {
    // A design position is set so that the test can show centring wins over it.
    form.SetDesignBounds(223, 116);
    showForm();
    const QRect area = window()->screen()->availableGeometry();
    const QPoint offset = window()->frameGeometry().center() - area.center();
    // The tolerance of 4 pixels allows for a frame the window system adds after placement.
    EXPECT_LE(std::abs(offset.x()), 4);
    EXPECT_LE(std::abs(offset.y()), 4);
    EXPECT_EQ(focused(), 0);
}

TEST_F(Form, TabFollowsTheTabOrderIntoTheButtonBeyondTheEdgeAndRoundAgain) {
    showForm();
    // Starts with the focus before the first Tab, so five Tabs give six entries and the last one
    // shows the wrap back to button 0.
    std::vector<int> visited{focused()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(handle(), Qt::Key_Tab);
        visited.push_back(focused());
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 3, 2, 4, 0}));
    // The fifth button lies outside the client area and cannot be seen.
    EXPECT_FALSE(window()->rect().intersects(form.buttons[4]->Impl()->widget->geometry()));
}

TEST_F(Form, SpaceAndEnterPressTheFocusedButtonAndNothingElse) {
    showForm();
    // Four Tabs from button 0 pass 1, 3 and 2 and end on 4, the button outside the visible area.
    for (int i = 0; i < 4; ++i) QTest::keyClick(handle(), Qt::Key_Tab);
    ASSERT_EQ(focused(), 4);
    QTest::keyClick(handle(), Qt::Key_Space);
    QTest::keyClick(handle(), Qt::Key_Return);
    QTest::keyClick(handle(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.clicks, (std::vector<int>{4, 4, 4}));
    // No button is the default: Enter with the focus elsewhere presses that one only.
    form.buttons[1]->SetFocus();
    QTest::keyClick(handle(), Qt::Key_Return);
    EXPECT_EQ(form.clicks.back(), 1);
    EXPECT_EQ(form.clicks.size(), 4u);
    for (TBitBtn* b : form.buttons) EXPECT_FALSE(static_cast<QPushButton*>(b->Impl()->widget.data())->isDefault());
}

TEST_F(Form, AfterABoxTheWindowIsActiveAgainSoKeysStillReachTheButtons) {
    showForm();
    window()->activateWindow();
    // The window must be active before the box opens, or the check afterwards would not show that
    // activation came back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    // Replaces the recording handler. The answer is queued first because ShowMessage blocks until
    // the box closes.
    form.buttons[0]->OnClick = [](TObject*) {
        whenBoxOpens([](QDialog* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Return); });
        ShowMessage("a line");
    };
    QTest::keyClick(handle(), Qt::Key_Space);
    // Activation returns through the window system some time after the box closes, so it is waited
    // for rather than read at once.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window()));
    EXPECT_EQ(QApplication::activeWindow(), window());
    EXPECT_EQ(focused(), 0);
}

TEST_F(Form, AButtonsFailingClickShowsTheErrorBoxAndLaterClicksStillRun) {
    // Collects the boxes in a list, so no callback is needed to answer them.
    ScriptedDialogs dialogs;
    int runs = 0;
    form.buttons[0]->OnClick = [&](TObject*) {
        // Only the first run throws; the second click then shows that the failure left the button
        // working and added no further box.
        if (++runs == 1) throw Exception("cannot open cg/a2.bmp");
    };
    form.buttons[0]->Click();
    form.buttons[0]->Click();
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].Text, "cannot open cg/a2.bmp");
}

TEST_F(Form, ButtonsShowTheirCaptionInTheFormsJapaneseFont) {
    // A negative height means the character size in pixels, so -12 becomes pixelSize 12 below. The
    // change is passed on to the controls by ApplyFont().
    form.Font.Height = -12;
    form.ApplyFont();
    showForm();
    QPushButton* button = static_cast<QPushButton*>(form.buttons[0]->Impl()->widget.data());
    EXPECT_EQ(form.buttons[0]->Caption(), "b0");
    EXPECT_EQ(button->font().pixelSize(), 12);
    EXPECT_EQ(button->font().families().value(0).toStdString(), "ＭＳ Ｐゴシック");
    EXPECT_TRUE(button->font().families().contains("IPAPGothic"));
    // Japanese text has glyphs in the face the button really uses.
    EXPECT_TRUE(QFontMetrics(button->font()).inFont(QChar(0x6C42)));  // 求
}

// Adds a handler that records the action it is offered and leaves it unchanged, so the close goes
// ahead. Tests needing another outcome replace the handler.
class Closing : public Form {
protected:
    void SetUp() override {
        Form::SetUp();
        form.OnClose = [this](TObject* sender, TCloseAction& action) {
            EXPECT_EQ(sender, &form);
            actions.push_back(action);
        };
    }
    std::vector<TCloseAction> actions;
};

TEST_F(Closing, CloseRunsOnCloseWithCaFreeAndEndsTheApplication) {
    showForm();
    form.Close();
    EXPECT_EQ(actions, std::vector<TCloseAction>{caFree});
    EXPECT_TRUE(Application->Terminated());
    // Once ending, further close requests do nothing.
    form.Close();
    EXPECT_EQ(actions.size(), 1u);
}

TEST_F(Closing, TheWindowSystemsCloseRequestTakesTheSamePath) {
    showForm();
    // Closes the native window, as a title bar's close box would, instead of calling the form's
    // Close().
    handle()->close();
    EXPECT_EQ(actions, std::vector<TCloseAction>{caFree});
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(Closing, CaNoneKeepsTheWindowOpenAndTheApplicationRunning) {
    form.OnClose = [this](TObject*, TCloseAction& action) {
        actions.push_back(action);
        // The handler answers through the reference. The offered action is recorded first, and
        // both requests reach the handler because the first one did not end the application.
        action = caNone;
    };
    showForm();
    handle()->close();
    form.Close();
    EXPECT_EQ(actions.size(), 2u);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(form.Visible());
}

TEST_F(Closing, AFailingOnCloseIsReportedAndTheApplicationStillEnds) {
    ScriptedDialogs dialogs;
    // The handler throws before it can change the action, so the error is shown and the close
    // still takes effect.
    form.OnClose = [](TObject*, TCloseAction&) { throw EInOutError(5, "cannot write dat/my.dat"); };
    form.Close();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].Text, "cannot write dat/my.dat");
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(Closing, WhenTheSessionEndsTheWindowClosesWithoutItsCloseHandler) {
    showForm();
    SetSessionEnding(true);
    handle()->close();
    // The flag is not part of the form, so it is cleared at once to keep later closes on the
    // normal path.
    SetSessionEnding(false);
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(Closing, CloseRequestsWhileABoxIsOpenAreNotHandled) {
    showForm();
    whenBoxOpens([this](QDialog* box) {
        // The request arrives while the box is modal. It is dropped, not postponed: the handler
        // has still not run after ShowMessage returns.
        handle()->close();
        box->done(mrOk);
    });
    ShowMessage("a line");
    EXPECT_TRUE(actions.empty());
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(Closing, BoxesStillWorkAfterTheApplicationWasToldToEnd) {
    form.Close();
    ASSERT_TRUE(Application->Terminated());
    // Shows that a real box opened and the callback answered it, rather than MessageDlg returning
    // early because the application is ending.
    bool answered = false;
    whenBoxOpens([&](QDialog* box) {
        answered = true;
        box->done(mrYes);
    });
    EXPECT_EQ(MessageDlg("アゲハ「どうして？」", mtConfirmation, mbYes | mbNo, 0), mrYes);
    EXPECT_TRUE(answered);
}

// Close() only marks the application as ending. The order is: the timer clicks the button, Close()
// records "close", the box records "box", the handler finishes with "after close", and only then
// does Run() return 0.
TEST_F(Closing, TheRestOfTheHandlerThatAskedRunsBeforeTheLoopEnds) {
    std::vector<std::string> steps;
    form.buttons[0]->OnClick = [&](TObject*) {
        form.Close();
        // A box after the close still opens and is answered inside the ending loop.
        whenBoxOpens([&](QDialog* box) {
            steps.push_back("box");
            box->done(mrOk);
        });
        ShowMessage("a last line");
        steps.push_back("after close");
    };
    form.OnClose = [&](TObject*, TCloseAction&) { steps.push_back("close"); };
    // Run() blocks, so the click is queued beforehand and fires once the loop is running.
    QTimer::singleShot(0, [&] { form.buttons[0]->Click(); });
    const int code = Application->Run();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(steps, (std::vector<std::string>{"close", "box", "after close"}));
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // Returning false passes the event on, so the widget still paints while being counted.
        return false;
    }
};

TEST_F(Form, UpdateRepaintsAChangedPictureAtOnceAndOnlyThen) {
    TImage* image = new TImage(&form);
    image->SetBounds(0, 0, 20, 20);
    showForm();
    QWidget* view = image->Impl()->widget;
    // Flushes the paints caused by showing the form, so that counting starts from zero.
    QCoreApplication::processEvents();
    PaintCounter counter;
    view->installEventFilter(&counter);
    form.Update();
    EXPECT_EQ(counter.paints, 0) << "nothing changed, nothing to paint";
    image->Bitmap().Data().Reset(20, 20, qRgb(0, 0, 0));
    // Writing the pixels tells the view nothing; Changed() is what schedules the repaint.
    image->Bitmap().Changed();
    EXPECT_EQ(counter.paints, 0) << "a change alone waits for the loop";
    form.Update();
    EXPECT_EQ(counter.paints, 1);
    // A second Update() finds nothing pending, so the count stays at 1.
    form.Update();
    EXPECT_EQ(counter.paints, 1);
    view->removeEventFilter(&counter);
}

TEST(ImageView, ShowsTheBitmapAtItsOwnSizeFromTheTopLeftClippedAndUnsmoothed) {
    TForm form;
    form.SetClientSize(40, 40);
    // Declared after the form, so it is destroyed before the form it was given.
    TImage image(&form);
    image.SetBounds(5, 5, 6, 4);
    BitmapData& pixels = image.Bitmap().Data();
    // The bitmap is 8 by 2 and the view 6 by 4: columns 6 and 7 are cut off, and rows 2 and 3 have
    // no picture. One blue pixel in the red corner marks the origin.
    pixels.Reset(8, 2, qRgb(255, 0, 0));
    pixels.Row(0)[0] = qRgb(0, 0, 255);
    image.Bitmap().Changed();
    QWidget* view = image.Impl()->widget;
    EXPECT_EQ(view->geometry(), QRect(5, 5, 6, 4));
    const QImage shot = view->grab().toImage();
    // grab() returns device pixels, so the expected size is scaled by the screen's ratio.
    EXPECT_EQ(shot.size(), QSize(6, 4) * shot.devicePixelRatio());
    EXPECT_EQ(QColor(shot.pixel(0, 0)), QColor(0, 0, 255));
    // Pure red right beside the blue pixel shows that no smoothing mixed the two.
    EXPECT_EQ(QColor(shot.pixel(1, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(5, 1)), QColor(255, 0, 0));
    // Below the bitmap the view shows the form, not stretched picture.
    EXPECT_NE(QColor(shot.pixel(0, 3)), QColor(255, 0, 0));
}
TEST(ImageView, OnADoubledScreenEachPixelBecomesACrispTwoByTwoBlock) {
    TForm form;
    TImage image(&form);
    image.SetBounds(0, 0, 4, 2);
    BitmapData& pixels = image.Bitmap().Data();
    pixels.Reset(4, 2, qRgb(255, 0, 0));
    pixels.Row(0)[1] = qRgb(0, 0, 255);
    // 8 by 4 device pixels at ratio 2 are 4 by 2 logical ones, exactly the size of the view.
    QImage doubled(8, 4, QImage::Format_RGB32);
    doubled.setDevicePixelRatio(2);
    // Green occurs nowhere in the picture, so a pixel left unpainted fails the comparison.
    doubled.fill(Qt::green);
    image.Impl()->widget->render(&doubled);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Halving the coordinates gives the source pixel: (3, 1) maps to (1, 0) and is blue,
            // while (4, 1) maps to (2, 0) and is red.
            const QColor expected = (x / 2 == 1 && y / 2 == 0) ? QColor(0, 0, 255) : QColor(255, 0, 0);
            EXPECT_EQ(QColor(doubled.pixel(x, y)), expected) << x << "," << y;
        }
    }
}
}  // namespace
