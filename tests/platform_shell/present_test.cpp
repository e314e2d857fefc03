// When drawn pictures reach the screen: a tick's end state once, as its handler returns;
// Update() outside a tick (and inside a box a tick opens) at once; only what changed.
#include <QPaintEvent>
#include <QTest>

#include <stdexcept>

#include "ShellFixture.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/SysUtils.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/ControlImpl.h"
#include "platform/qt/FormImpl.h"
#include "support/ScriptedDialogs.h"

namespace {

// Every paint of the picture view: the part it painted and the bitmap as it was painted.
struct PaintLog : QObject {
    TImage* image = nullptr;
    struct Paint {
        QRect rect;
        QImage picture;
    };
    std::vector<Paint> paints;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            paints.push_back({static_cast<QPaintEvent*>(e)->rect(), BitmapImage(image->Bitmap().Data()).copy()});
        return false;
    }
};

class Presenting : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        form = std::make_unique<TForm>();
        form->SetClientSize(40, 30);
        image = new TImage(form.get());
        image->SetBounds(0, 0, 20, 10);
        image->Canvas();  // the white bitmap exists before the first tick
        timer = new TTimer(form.get());
        timer->SetEnabled(false);  // the test runs the ticks
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Impl()->widget()));
        QCoreApplication::processEvents();
        log.image = image;
        image->Impl()->widget->installEventFilter(&log);
    }
    void TearDown() override {
        image->Impl()->widget->removeEventFilter(&log);
        form.reset();
        ShellFixture::TearDown();
    }
    // Runs one tick as the event loop would, then lets the loop turn, so a present left for
    // later (a second flush of the same frame) would show up too.
    size_t tick(const TNotifyEvent& body, size_t* paintsDuringTick = nullptr) {
        timer->SetOnTimer(body);
        const size_t before = log.paints.size();
        timer->Tick();
        if (paintsDuringTick) *paintsDuringTick = log.paints.size() - before;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return log.paints.size() - before;
    }
    QRgb pixel(const QImage& picture, int x, int y) { return picture.pixel(x, y) & 0xFFFFFF; }

    std::unique_ptr<TForm> form;
    TImage* image = nullptr;
    TTimer* timer = nullptr;
    PaintLog log;
};

// A blank frame as the piece draws it: the black fill, Update(), then text on the fill.
void blankFrameWithText(TCanvas& c, TForm& form) {
    c.Brush.Color = clBlack;
    c.Rectangle(-1, -1, 21, 11);
    form.Update();
    c.Brush.Color = clWhite;
    c.Pen.Color = clWhite;
    c.Rectangle(2, 2, 6, 6);  // stands for the text's cell
}

TEST_F(Presenting, EachKindOfTickIsPresentedOnceBeforeTheTickReturns) {
    struct Case {
        const char* what;
        std::function<void(TCanvas&, TForm&)> draw;
        size_t presents;
    };
    const Case cases[] = {
        {"fill, Update, text", blankFrameWithText, 1},
        {"fill and Update only",
         [](TCanvas& c, TForm& f) {
             c.Brush.Color = clBlack;
             c.Rectangle(-1, -1, 21, 11);
             f.Update();
         },
         1},
        {"a change without Update",
         [](TCanvas& c, TForm&) {
             c.Brush.Color = clBlue;
             c.Rectangle(-1, -1, 21, 11);
         },
         1},
        {"Update twice around two changes",
         [](TCanvas& c, TForm& f) {
             c.SetPixel(1, 1, clBlue);
             f.Update();
             c.SetPixel(2, 2, clBlue);
             f.Update();
         },
         1},
        {"nothing drawn, Update", [](TCanvas&, TForm& f) { f.Update(); }, 0},
        {"nothing at all", [](TCanvas&, TForm&) {}, 0},
    };
    for (const Case& c : cases) {
        size_t during = 0;
        const size_t all = tick([&](TObject*) { c.draw(image->Canvas(), *form); }, &during);
        EXPECT_EQ(during, c.presents) << c.what << ": presented before the tick returned";
        EXPECT_EQ(all, c.presents) << c.what << ": no second flush afterwards";
    }
}

TEST_F(Presenting, TheBlankFrameIsPresentedWithItsTextNeverBare) {
    tick([&](TObject*) { blankFrameWithText(image->Canvas(), *form); });
    ASSERT_EQ(log.paints.size(), 1u);
    const QImage& shown = log.paints[0].picture;
    EXPECT_EQ(pixel(shown, 0, 0), 0x000000u) << "the fill";
    EXPECT_EQ(pixel(shown, 3, 3), 0xFFFFFFu) << "the text on it";
    EXPECT_EQ(pixel(shown, 19, 9), 0x000000u);
}

TEST_F(Presenting, EveryTicksFinalPictureIsPresentedInTheTicksOrder) {
    const TColor colours[] = {clBlack, clBlue, clWhite, clRed, clBlack};
    for (TColor colour : colours)
        tick([&, colour](TObject*) {
            TCanvas& c = image->Canvas();
            c.Brush.Color = colour;
            c.Pen.Color = colour;
            c.Rectangle(0, 0, 20, 10);
            form->Update();
            c.SetPixel(5, 5, colour ^ 0xFFFFFF);
        });
    ASSERT_EQ(log.paints.size(), std::size(colours));
    for (size_t i = 0; i < std::size(colours); ++i) {
        const TColor c = colours[i];
        const QRgb rgb = qRgb(GetRValue(c), GetGValue(c), GetBValue(c)) & 0xFFFFFF;
        EXPECT_EQ(pixel(log.paints[i].picture, 0, 0), rgb) << "tick " << i;
        EXPECT_EQ(pixel(log.paints[i].picture, 5, 5), rgb ^ 0xFFFFFF) << "tick " << i;
    }
}

TEST_F(Presenting, OnlyTheChangedPartIsPainted) {
    tick([&](TObject*) {
        image->Canvas().SetPixel(3, 4, clBlue);
        image->Canvas().SetPixel(7, 5, clBlue);
        form->Update();
    });
    ASSERT_EQ(log.paints.size(), 1u);
    EXPECT_EQ(log.paints[0].rect, QRect(3, 4, 5, 2));
}

TEST_F(Presenting, UpdateOutsideATickPresentsAtOnce) {
    // A click handler, as a story step draws on the picture and asks for it to be shown.
    TBitBtn* button = new TBitBtn(form.get());
    button->SetBounds(0, 20, 20, 10);
    size_t inHandler = 99;
    button->OnClick = [&](TObject*) {
        image->Canvas().SetPixel(1, 1, clBlue);
        const size_t before = log.paints.size();
        form->Update();
        inHandler = log.paints.size() - before;
    };
    button->Click();
    EXPECT_EQ(inHandler, 1u);
    // And called straight, with no handler around it.
    image->Canvas().SetPixel(2, 2, clRed);
    const size_t before = log.paints.size();
    form->Update();
    EXPECT_EQ(log.paints.size() - before, 1u);
}

TEST_F(Presenting, ABoxATickOpensShowsTheFrameDrawnBeforeItAndPresentsAtOnceInside) {
    ScriptedDialogs boxes;
    size_t paintsAtOpen = 0, paintsAfterUpdateInside = 0;
    QImage shownAtOpen;
    boxes.whileOpen = [&](const BoxRequest&) {
        paintsAtOpen = log.paints.size();
        if (!log.paints.empty()) shownAtOpen = log.paints.back().picture;
        image->Canvas().SetPixel(9, 9, clBlue);
        form->Update();
        paintsAfterUpdateInside = log.paints.size();
    };
    tick([&](TObject*) {
        blankFrameWithText(image->Canvas(), *form);
        ShowMessage("a line");
        image->Canvas().SetPixel(0, 0, clRed);
    });
    ASSERT_EQ(paintsAtOpen, 1u) << "the frame is on screen when the box opens";
    EXPECT_EQ(pixel(shownAtOpen, 3, 3), 0xFFFFFFu);
    EXPECT_EQ(paintsAfterUpdateInside, 2u) << "inside the box Update presents at once";
    ASSERT_EQ(log.paints.size(), 3u) << "what the tick drew after the box, once";
    EXPECT_EQ(pixel(log.paints.back().picture, 0, 0), 0xFF0000u) << "red";
}

TEST_F(Presenting, AFailingTicksFrameIsOnScreenBeforeItsErrorBox) {
    ScriptedDialogs boxes;
    size_t paintsAtErrorBox = 99;
    boxes.whileOpen = [&](const BoxRequest& box) {
        if (box.Kind == BoxKind::Error) paintsAtErrorBox = log.paints.size();
    };
    tick([&](TObject*) {
        blankFrameWithText(image->Canvas(), *form);
        throw EInOutError(2, "Cannot open \"a1.bmp\": no such file.");
    });
    ASSERT_EQ(boxes.count(BoxKind::Error), 1);
    EXPECT_EQ(paintsAtErrorBox, 1u);
    EXPECT_EQ(log.paints.size(), 1u);
}

TEST_F(Presenting, PixelsBeyondTheFormsEdgeAreNeverPresented) {
    // A picture control placed outside the client area, as the back pictures are.
    TImage* hidden = new TImage(form.get());
    hidden->SetBounds(50, 0, 20, 10);
    PaintLog hiddenLog;
    hiddenLog.image = hidden;
    hidden->Impl()->widget->installEventFilter(&hiddenLog);
    QCoreApplication::processEvents();  // the new control's own first showing
    log.paints.clear();
    tick([&](TObject*) {
        hidden->Canvas().SetPixel(1, 1, clBlue);
        form->Update();
    });
    tick([&](TObject*) { form->Update(); });
    EXPECT_TRUE(hiddenLog.paints.empty());
    EXPECT_TRUE(log.paints.empty());
    hidden->Impl()->widget->removeEventFilter(&hiddenLog);
}

}  // namespace
