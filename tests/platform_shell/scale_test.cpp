// The window at a whole-number scale and in full screen, on Qt's offscreen screen
// (800 x 800): the controls, their texts, the picture's pixels and the boxes all scaled by
// the same whole number; F11 into full screen and back.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "ShellFixture.h"
#include "platform/BitmapData.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/WholeScale.h"
#include "platform/qt/ControlImpl.h"
#include "platform/qt/FormImpl.h"
#include "platform/WindowChoice.h"

namespace {

TEST(WholeScale, IsTheLargestWholeNumberThatFits) {
    struct Case {
        int width, height, areaWidth, areaHeight, atMost, expected;
    };
    const Case cases[] = {
        {300, 270, 1280, 1024, 99, 3},
        {300, 270, 1920, 1080, 99, 4},   // the height decides
        {300, 270, 1280, 800, 99, 2},
        {300, 270, 600, 540, 99, 2},     // an exact fit
        {300, 270, 599, 540, 99, 1},     // one pixel short
        {300, 270, 600, 539, 99, 1},
        {300, 270, 3840, 2160, 8, 8},
        {300, 270, 3840, 2160, 5, 5},    // never more than asked for
        {300, 270, 200, 100, 99, 1},     // too small even for the picture itself
        {300, 270, -5, 1024, 99, 1},
        {0, 270, 1280, 1024, 99, 1},
        {300, 270, 1280, 1024, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LargestWholeScale(c.width, c.height, c.areaWidth, c.areaHeight, c.atMost), c.expected)
            << c.width << "x" << c.height << " in " << c.areaWidth << "x" << c.areaHeight << " at most " << c.atMost;
}

// A window like the piece's, small enough to fit the offscreen screen at three times its
// size: a picture across the top, buttons below it and one beyond the client area's edge.
struct SmallForm : TForm {
    SmallForm() {
        SetClientSize(100, 60);
        SetBorderStyle(bsDialog);
        SetBorderIcons(biSystemMenu | biMinimize);
        SetPosition(poScreenCenter);
        Font.Height = -12;
        ApplyFont();
        picture = new TImage(this);
        picture->SetBounds(0, 0, 100, 30);
        const int lefts[] = {0, 50, 0, 50, 120};
        const int tops[] = {30, 30, 45, 45, 10};
        for (int i = 0; i < 5; ++i) {
            buttons[i] = new TBitBtn(this);
            buttons[i]->SetBounds(lefts[i], tops[i], 50, 15);
            buttons[i]->SetCaption("b" + std::to_string(i));
            buttons[i]->SetTabOrder(i);
            buttons[i]->OnClick = [this, i](TObject*) { clicks.push_back(i); };
        }
        // Four colours in a 4 x 2 bitmap: a change between every two neighbours.
        BitmapData& pixels = picture->Bitmap().Data();
        pixels.Reset(4, 2, qRgb(255, 0, 0));
        pixels.Row(0)[1] = qRgb(0, 0, 255);
        pixels.Row(1)[0] = qRgb(0, 255, 0);
        pixels.Row(1)[2] = qRgb(255, 255, 0);
        picture->Bitmap().Changed();
    }
    QRgb pictureAt(int x, int y) {
        if (x < 0 || y < 0 || x >= 4 || y >= 2) return 0;
        return picture->Bitmap().Data().Row(y)[x];
    }
    TImage* picture;
    TBitBtn* buttons[5];
    std::vector<int> clicks;
};

class Scaled : public ShellFixture {
protected:
    void TearDown() override {
        SetWindowChoice({});
        ShellFixture::TearDown();
    }
    // The form as the main form, as the program makes it.
    SmallForm* makeForm(WindowChoice choice) {
        SetWindowChoice(choice);
        SmallForm* form = nullptr;
        Application->CreateForm(form);
        return form;
    }
    static void show(SmallForm* form) {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Impl()->widget()));
    }
    static QWidget* widgetOf(TControl* control) { return control->Impl()->widget; }
    // Waits until the window has the size, as the window system gives it.
    static bool waitForSize(QWidget* w, QSize size) {
        return QTest::qWaitFor([&] { return w->size() == size; }, 2000);
    }
    // The window's own picture at one pixel per window pixel.
    static QImage shot(QWidget* w) {
        QImage image = w->grab().toImage();
        return image.devicePixelRatio() == 1 ? image : image.scaled(w->size());
    }
};

TEST_F(Scaled, EveryControlAndItsTextIsScaledByTheSameWholeNumber) {
    const int one = [&] {
        SmallForm plain;
        return widgetOf(plain.buttons[0])->font().pixelSize();
    }();
    SmallForm* form = makeForm({3, false});
    show(form);
    QWidget* window = form->Impl()->widget();
    EXPECT_EQ(window->size(), QSize(300, 180));
    EXPECT_EQ(window->minimumSize(), QSize(300, 180));
    EXPECT_EQ(window->maximumSize(), QSize(300, 180));
    EXPECT_EQ(widgetOf(form->picture)->geometry(), QRect(0, 0, 300, 90));
    EXPECT_EQ(widgetOf(form->buttons[3])->geometry(), QRect(150, 135, 150, 45));
    EXPECT_EQ(widgetOf(form->buttons[3])->font().pixelSize(), 3 * one);
    // The game code keeps its own pixels.
    EXPECT_EQ(form->buttons[3]->Left(), 50);
    EXPECT_EQ(form->ClientWidth(), 100);
    // The button beyond the client area's edge stays out of sight.
    EXPECT_FALSE(form->Impl()->clientArea()->rect().intersects(widgetOf(form->buttons[4])->geometry()));

    // A click where only the scaled button lies presses it.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(280, 170));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 100));
    EXPECT_EQ(form->clicks, (std::vector<int>{3, 0}));
}

// Each pixel of the picture is a crisp N x N block, for every N, with no blend at the
// edges between two colours.
TEST_F(Scaled, ThePictureIsDrawnInWholeBlocks) {
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        StartTestApplication();
        SmallForm* form = makeForm({n, false});
        show(form);
        const QImage image = shot(form->Impl()->widget());
        for (int y = 0; y < 2 * n; ++y)
            for (int x = 0; x < 4 * n; ++x)
                ASSERT_EQ(QColor(image.pixel(x, y)), QColor(form->pictureAt(x / n, y / n))) << x << "," << y;
        // Beyond the bitmap, the form's own background: the picture is not stretched.
        EXPECT_NE(QColor(image.pixel(4 * n, 0)), QColor(form->pictureAt(3, 0)));
    }
}

// A change of a few pixels repaints exactly their blocks.
TEST_F(Scaled, AChangedPixelRepaintsItsWholeBlock) {
    SmallForm* form = makeForm({3, false});
    show(form);
    form->picture->Bitmap().Data().Row(1)[3] = qRgb(255, 0, 255);
    form->picture->Bitmap().Changed(Rect(3, 1, 4, 2));
    form->Update();
    const QImage image = shot(form->Impl()->widget());
    for (int y = 3; y < 6; ++y)
        for (int x = 9; x < 12; ++x) EXPECT_EQ(QColor(image.pixel(x, y)), QColor(255, 0, 255)) << x << "," << y;
    EXPECT_EQ(QColor(image.pixel(8, 3)), QColor(255, 255, 0));
}

TEST_F(Scaled, FullScreenCentresTheClientAreaAtTheLargestScaleWithBlackAround) {
    SmallForm* form = makeForm({1, false});
    show(form);
    QWidget* window = form->Impl()->widget();
    const QRect framed = window->geometry();
    QTest::keyClick(window->windowHandle(), Qt::Key_F11);
    const QSize screen = window->screen()->geometry().size();
    ASSERT_TRUE(waitForSize(window, screen)) << "full screen never came";
    // 800 x 800: eight times 100 x 60 fits, nine times does not.
    EXPECT_EQ(form->Impl()->scale(), 8);
    const QRect area((screen.width() - 800) / 2, (screen.height() - 480) / 2, 800, 480);
    EXPECT_EQ(form->Impl()->clientArea()->geometry(), area);
    EXPECT_EQ(widgetOf(form->buttons[1])->geometry(), QRect(400, 240, 400, 120));

    const QImage image = shot(window);
    EXPECT_EQ(QColor(image.pixel(area.left(), area.top() - 1)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(area.left(), area.bottom() + 1)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(area.left() + 7, area.top())), QColor(form->pictureAt(0, 0)));
    EXPECT_EQ(QColor(image.pixel(area.left() + 8, area.top())), QColor(form->pictureAt(1, 0)));
    // The button beyond the client area's edge is still out of sight, on black.
    EXPECT_FALSE(QRect(QPoint(), area.size()).intersects(widgetOf(form->buttons[4])->geometry()));

    // F11 again: the framed window, at its size and in its place.
    QTest::keyClick(window->windowHandle(), Qt::Key_F11);
    ASSERT_TRUE(waitForSize(window, QSize(100, 60))) << "the framed window never came back";
    EXPECT_EQ(window->geometry(), framed);
    EXPECT_EQ(window->maximumSize(), QSize(100, 60));
    EXPECT_EQ(form->Impl()->scale(), 1);
    EXPECT_EQ(form->Impl()->clientArea()->geometry(), QRect(0, 0, 100, 60));
    EXPECT_EQ(widgetOf(form->buttons[1])->geometry(), QRect(50, 30, 50, 15));
}

TEST_F(Scaled, StartsInFullScreenAndGoesBackToTheChosenScaleCentred) {
    SmallForm* form = makeForm({2, true});
    show(form);
    QWidget* window = form->Impl()->widget();
    ASSERT_TRUE(waitForSize(window, window->screen()->geometry().size()));
    EXPECT_EQ(form->Impl()->scale(), 8);
    // Space still presses the first button.
    QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    EXPECT_EQ(form->clicks, (std::vector<int>{0}));
    QTest::keyClick(window->windowHandle(), Qt::Key_F11);
    ASSERT_TRUE(waitForSize(window, QSize(200, 120)));
    const QRect area = window->screen()->availableGeometry();
    EXPECT_LE(std::abs(window->frameGeometry().center().x() - area.center().x()), 4);
    EXPECT_LE(std::abs(window->frameGeometry().center().y() - area.center().y()), 4);
}

// A scale the screen cannot hold gives the largest that fits, never a window beyond it.
TEST_F(Scaled, AWindowTooLargeForTheScreenTakesTheLargestScaleThatFits) {
    SmallForm* form = makeForm({8, false});
    form->SetClientSize(150, 100);
    show(form);
    QWidget* window = form->Impl()->widget();
    const QRect area = window->screen()->availableGeometry();
    const int fits = LargestWholeScale(150, 100, area.width(), area.height(), 8);
    ASSERT_LT(fits, 8);
    EXPECT_EQ(form->Impl()->scale(), fits);
    EXPECT_EQ(window->size(), QSize(150, 100) * fits);
    EXPECT_EQ(widgetOf(form->buttons[3])->geometry(), QRect(50 * fits, 45 * fits, 50 * fits, 15 * fits));
}

// A box's text, spacing and buttons at the window's scale: the chosen one, and in full
// screen the full screen's.
TEST_F(Scaled, BoxesOpenAtTheWindowsScale) {
    struct Seen {
        double fontSize = 0;
        QSize button, box;
    };
    auto openBoxAndLook = [](Seen& seen) {
        whenBoxOpens([&seen](QDialog* box) {
            const QFont font = box->findChild<QLabel*>("text")->font();
            seen.fontSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
            seen.button = box->findChild<QPushButton*>("OK")->size();
            seen.box = box->size();
            box->done(mrOk);
        });
        ShowMessage("大空「寂しい」");
    };
    Seen one, three, full;
    SmallForm* form = makeForm({1, false});
    show(form);
    openBoxAndLook(one);
    StartTestApplication();
    form = makeForm({3, false});
    show(form);
    openBoxAndLook(three);
    form->Impl()->setFullScreen(true);
    ASSERT_TRUE(waitForSize(form->Impl()->widget(), form->Impl()->widget()->screen()->geometry().size()));
    ASSERT_EQ(form->Impl()->scale(), 8);
    openBoxAndLook(full);

    ASSERT_GT(one.fontSize, 0);
    EXPECT_DOUBLE_EQ(three.fontSize, 3 * one.fontSize);
    EXPECT_DOUBLE_EQ(full.fontSize, 8 * one.fontSize);
    EXPECT_GE(three.button.width(), 3 * 75);
    EXPECT_GE(three.button.height(), 2 * one.button.height());
    EXPECT_GE(three.box.width(), 3 * (75 + 2 * 16));
    EXPECT_GE(three.box.height(), 2 * one.box.height());
    EXPECT_GT(full.box.height(), three.box.height());
}

// Whatever the scale and the text, a box fits the screen's available area: a long text wraps,
// past the screen's height it scrolls inside the box, and the buttons stay in view.
TEST_F(Scaled, ABoxNeverOutgrowsTheScreenAndItsButtonsStayInView) {
    struct Seen {
        QRect box, area, ok;
        bool scrolls = false;
        double fontSize = 0;
    };
    auto look = [](const std::string& text) {
        Seen seen;
        whenBoxOpens([&seen](QDialog* box) {
            seen.box = box->frameGeometry();
            seen.area = box->screen()->availableGeometry();
            QPushButton* ok = box->findChild<QPushButton*>("OK");
            seen.ok = QRect(ok->mapTo(box, QPoint(0, 0)), ok->size());
            seen.scrolls = box->findChild<QWidget*>("scroll") != nullptr;
            const QFont font = box->findChild<QLabel*>("text")->font();
            seen.fontSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
            box->done(mrOk);
        });
        ShowMessage(text);
        return seen;
    };
    std::string longText;
    for (int i = 0; i < 400; ++i) longText += "大空「どうしてみんな嫌な人ばっかりなんだ、どこかに帰りたい」 ";
    const Seen small = look("大空「寂しい」");

    // Before any window, at the chosen scale 8: the box takes the largest scale that fits.
    SetWindowChoice({8, false});
    const Seen early = look("大空「どうしてみんな嫌な人ばっかりなんだ、どこかに帰りたい」");
    EXPECT_TRUE(early.area.contains(early.box)) << "box " << early.box.width() << "x" << early.box.height();
    EXPECT_LT(early.fontSize, 8 * small.fontSize);
    EXPECT_GE(early.fontSize, 2 * small.fontSize);

    // A framed window at scale 5 and one in full screen at scale 8, and a text far taller than
    // the screen: the box at the window's scale, within the screen.
    for (const WindowChoice choice : {WindowChoice{5, false}, WindowChoice{8, true}}) {
        SCOPED_TRACE(choice.scale);
        StartTestApplication();
        SmallForm* form = makeForm(choice);
        show(form);
        if (choice.fullScreen) {
            ASSERT_TRUE(waitForSize(form->Impl()->widget(), form->Impl()->widget()->screen()->geometry().size()));
        }
        ASSERT_EQ(form->Impl()->scale(), choice.scale);
        for (const std::string& text : {std::string("大空「寂しい」"), longText}) {
            SCOPED_TRACE(text.size());
            const Seen seen = look(text);
            EXPECT_TRUE(seen.area.contains(seen.box)) << "box " << seen.box.width() << "x" << seen.box.height();
            EXPECT_DOUBLE_EQ(seen.fontSize, choice.scale * small.fontSize);
            EXPECT_TRUE(QRect(QPoint(0, 0), seen.box.size()).contains(seen.ok)) << "OK out of view";
            EXPECT_EQ(seen.scrolls, text == longText);
        }
    }
}

// A window that does not fit even at scale 1 says so, once.
TEST_F(Scaled, AWindowLargerThanTheScreenAtScaleOneSaysSoOnce) {
    testing::internal::CaptureStderr();
    SmallForm* form = makeForm({1, false});
    form->SetClientSize(1000, 100);
    show(form);
    form->Impl()->widget()->hide();
    show(form);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string line = "does not fit on the screen (800 × 800), even at scale 1";
    ASSERT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line, said.find(line) + 1), std::string::npos) << said;
}

}  // namespace
