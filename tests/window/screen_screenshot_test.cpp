// The real window with its real timer: every grab of the picture area shows either the
// title pictures or a black frame with the blue credit line (or, while zooming, one of each).
// A blank frame is shown at once, before its credit line is drawn, so a grab may also catch
// it all black.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "support/AssetFolder.h"
#include "support/ScriptedDialogs.h"
#include "platform/Forms.h"
#include "support/TestApplication.h"
#include "ui/Unit1.h"

namespace {

// Samples the real screen while the form runs on its own timer, and sorts each half of the picture
// area by its colours. A grab function puts itself back on a timer inside a local event loop, so
// the form keeps animating between grabs. It counts full title frames and full credit frames, and
// notes each grab that has a half of neither kind. The loop ends once enough has been seen or a
// limit is reached, and the checks follow.
enum class Half { Title, BlackAndBlue, Other };

// Looks at 150 columns from `left` over 200 rows; a single pixel that fits neither kind makes the
// half Other. `bluePixels` is added to, never reset, so two calls give the sum for both halves.
Half classify(const QImage& image, int left, QRgb title, int& bluePixels) {
    bool allTitle = true, allBlackOrBlue = true;
    for (int y = 0; y < 200; ++y)
        for (int x = left; x < left + 150; ++x) {
            // Drops the alpha byte; the caller masks `title` in the same way, so the two can be
            // compared.
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            allTitle = allTitle && p == title;
            const bool blackOrBlue = qRed(p) == 0 && qGreen(p) == 0;
            allBlackOrBlue = allBlackOrBlue && blackOrBlue;
            // A dim blue such as (0, 0, 100) still fits the credit frame but is not counted; (0,
            // 0, 255) is.
            if (blackOrBlue && qBlue(p) > 128) ++bluePixels;
        }
    return allTitle ? Half::Title : allBlackOrBlue ? Half::BlackAndBlue : Half::Other;
}

QWidget* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->width() == 300 && w->height() == 270) return w;
    return nullptr;
}

}  // namespace

class ScreenScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("PORONEKA_TEST_WINDOWS")) GTEST_SKIP() << "needs a display";
        // Globals and asset files are put in place before the form is created, and the application
        // is started before it too.
        ResetUnit1Globals();
        assets.populate();
        StartTestApplication();
        Form1 = new TForm1();
        Application->Guard([] { Form1->FormCreate(Form1); });
    }
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
        EndTestApplication();
        ResetUnit1Globals();
    }
    AssetFolder assets;
    ScriptedDialogs dialogs;
};

TEST_F(ScreenScreenshot, PictureAreaShowsTitlesOrTheCreditFrame) {
    // The message is evaluated only when the check fails, that is when there is at least one box,
    // so boxes[0] exists.
    ASSERT_EQ(dialogs.boxes.size(), 0u) << dialogs.boxes[0].Text;
    Form1->Show();
    QWidget* window = mainWindow();
    ASSERT_NE(window, nullptr) << "no visible 300 x 270 window";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QScreen* screen = window->screen();
    ASSERT_NE(screen, nullptr);

    const TColor t = AssetFolder::PictureColor("title.bmp");
    const QRgb title = qRgb(GetRValue(t), GetGValue(t), GetBValue(t)) & 0xFFFFFF;
    int grabs = 0, titleFrames = 0, creditFrames = 0;
    std::vector<std::string> bad;

    // Irregular gaps, so the grabs do not keep falling on frames of one kind.
    const int gaps[] = {23, 41, 17, 59, 31, 47, 13, 37, 53, 29, 19, 43};
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    // Captures by reference, itself included. That holds because loop.exec() below keeps these
    // locals alive while grabs are pending.
    std::function<void()> grabNext = [&] {
        const QImage image = screen->grabWindow(window->winId(), 0, 0, 300, 200).toImage();
        ++grabs;
        int blue = 0;
        const Half left = classify(image, 0, title, blue);
        const Half right = classify(image, 150, title, blue);
        if (left == Half::Other || right == Half::Other) {
            bad.push_back("grab " + std::to_string(grabs) + ": left " + std::to_string(int(left)) + ", right " +
                          std::to_string(int(right)) + ", blue pixels " + std::to_string(blue));
            // Only the first bad grab is saved, so later ones do not overwrite it.
            if (bad.size() == 1) image.save(QString::fromStdString(assets.path("bad-grab.png")));
        }
        // A grab with one half of each kind is accepted but adds to neither count.
        titleFrames += left == Half::Title && right == Half::Title;
        // An all-black grab is accepted as well, but without blue pixels it does not prove that
        // the credit line was drawn.
        creditFrames += left == Half::BlackAndBlue && right == Half::BlackAndBlue && blue > 0;
        const bool enough = grabs >= 40 && titleFrames > 0 && creditFrames > 0;
        // Stops after 40 grabs if both kinds were seen, otherwise at 150 grabs or after 20
        // seconds, so a frame that never comes ends in a failed check and not in a hang.
        if (enough || grabs >= 150 || clock.elapsed() > 20000)
            loop.quit();
        else
            QTimer::singleShot(gaps[grabs % std::size(gaps)], grabNext);
    };
    QTimer::singleShot(200, grabNext);
    loop.exec();

    EXPECT_TRUE(bad.empty()) << bad.size() << " of " << grabs << " grabs show something else, first: " << bad[0];
    EXPECT_GT(titleFrames, 0) << "never saw the title pictures in " << grabs << " grabs";
    EXPECT_GT(creditFrames, 0) << "never saw the black frame with the credit line in " << grabs << " grabs";
    EXPECT_EQ(dialogs.boxes.size(), 0u);
}
