// The real Qt boxes: what they show, and how keys and the close box answer them.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "ShellFixture.h"
#include "platform/Dialogs.h"

namespace {
// Opens real modal boxes and checks what they show and how they are answered. The opening call
// blocks in the box's own event loop, so a test first queues a callback with whenBoxOpens; that
// callback runs inside the loop, reads the box and closes it. What it reads goes into locals of
// the test, because the box can only be examined while it is open, and most expectations run after
// the opening call has returned. Queuing the callback after the opening call would leave the box
// unanswered.
class RealBoxes : public ShellFixture {};

// findChildren follows the object tree, not the screen, so the buttons are sorted by x. x() is
// relative to the parent widget, so the order is only meaningful while the buttons share one
// parent and the box has been laid out.
std::vector<QPushButton*> buttonsLeftToRight(QDialog* box) {
    std::vector<QPushButton*> buttons;
    for (QPushButton* b : box->findChildren<QPushButton*>()) buttons.push_back(b);
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    return buttons;
}

// For a top-level widget, focusWidget() gives the child that holds or would get the focus, even
// when the window itself is not active. The key tests therefore do not depend on the window system
// activating the box.
QWidget* focusOf(QDialog* box) { return box->focusWidget(); }

// One way of answering the confirmation box with the result it must give; how only labels a
// failure.
struct Answer {
    const char* how;
    std::function<void(QDialog*)> act;
    TModalResult expected;
};

// The parameter is an index into answers(), so the order of that list decides which test number
// covers which key.
class ConfirmationAnswers : public RealBoxes, public ::testing::WithParamInterface<int> {};

const std::vector<Answer>& answers() {
    // Built on first call and kept for the whole run, so the references handed to the tests stay
    // valid.
    static const std::vector<Answer> list = {
        {"Enter", [](QDialog* b) { QTest::keyClick(focusOf(b), Qt::Key_Return); }, mrYes},
        {"keypad Enter", [](QDialog* b) { QTest::keyClick(focusOf(b), Qt::Key_Enter, Qt::KeypadModifier); }, mrYes},
        {"Space", [](QDialog* b) { QTest::keyClick(focusOf(b), Qt::Key_Space); }, mrYes},
        {"Esc", [](QDialog* b) { QTest::keyClick(focusOf(b), Qt::Key_Escape); }, mrNo},
        {"Alt+N", [](QDialog* b) { QTest::keyClick(b->windowHandle(), Qt::Key_N, Qt::AltModifier); }, mrNo},
        {"Alt+N to the button", [](QDialog* b) { QTest::keyClick(focusOf(b), Qt::Key_N, Qt::AltModifier); }, mrNo},
        {"Alt+Y", [](QDialog* b) { QTest::keyClick(b->windowHandle(), Qt::Key_Y, Qt::AltModifier); }, mrYes},
        {"N", [](QDialog* b) { QTest::keyClick(focusOf(b), Qt::Key_N); }, mrNo},
        {"Tab then Enter", [](QDialog* b) {
             // Sent to the window so that Qt's own focus handling moves from Yes to No. The next
             // line asks for the focus widget again and so presses No; a pointer taken before the
             // Tab would still press Yes.
             QTest::keyClick(b->windowHandle(), Qt::Key_Tab);
             QTest::keyClick(focusOf(b), Qt::Key_Return);
         }, mrNo},
        {"close box", [](QDialog* b) { b->windowHandle()->close(); }, mrCancel},
    };
    return list;
}

TEST_P(ConfirmationAnswers, GiveTheirResult) {
    const Answer& answer = answers()[size_t(GetParam())];
    // Capturing answer by reference works because MessageDlg returns only after the callback has
    // closed the box.
    whenBoxOpens([&](QDialog* box) { answer.act(box); });
    EXPECT_EQ(MessageDlg("アゲハ「どうして？」", mtConfirmation, mbYes | mbNo, 0), answer.expected) << answer.how;
    EXPECT_EQ(openBox(), nullptr);
}

// Range excludes its end, so this gives 0 to 9, one for each entry of answers(). The bound must
// follow the list: a larger one would index past its end, a smaller one would silently skip
// entries.
INSTANTIATE_TEST_SUITE_P(Keys, ConfirmationAnswers, ::testing::Range(0, 10));

TEST_F(RealBoxes, ConfirmationBoxShowsYesThenNoWithYesDefaultAndFocused) {
    QString caption, text;
    std::vector<QString> captions;
    // The flags start at the opposite of the expected values, so a callback that never runs cannot
    // pass the test.
    bool yesDefault = false, yesFocused = false, noDefault = true, hasIcon = false;
    whenBoxOpens([&](QDialog* box) {
        caption = box->windowTitle();
        text = box->findChild<QLabel*>("text")->text();
        hasIcon = box->findChild<QLabel*>("icon") != nullptr;
        const auto buttons = buttonsLeftToRight(box);
        for (QPushButton* b : buttons) captions.push_back(b->text());
        // Indexing is only valid with both buttons present; with another count the flags keep
        // their failing values and the size assertion below reports it.
        if (buttons.size() == 2) {
            yesDefault = buttons[0]->isDefault();
            noDefault = buttons[1]->isDefault();
            yesFocused = box->focusWidget() == buttons[0];
        }
        box->done(mrNo);
    });
    MessageDlg("アゲハ「どうして？」", mtConfirmation, mbYes | mbNo, 0);
    EXPECT_EQ(caption.toStdString(), "確認");
    EXPECT_EQ(text.toStdString(), "アゲハ「どうして？」");
    EXPECT_TRUE(hasIcon);
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0].toStdString(), "はい(&Y)");
    EXPECT_EQ(captions[1].toStdString(), "いいえ(&N)");
    EXPECT_TRUE(yesDefault);
    EXPECT_FALSE(noDefault);
    EXPECT_TRUE(yesFocused);
}

TEST_F(RealBoxes, MessageBoxHasTheTitleOneOkAndNoIconCentredAndModal) {
    QString caption;
    std::vector<QString> captions;
    bool hasIcon = true, appModal = false, centred = false, japanese = false;
    whenBoxOpens([&](QDialog* box) {
        // families() lists the faces asked for, not the one finally drawn, so this proves only
        // that the fallback is named in the font.
        japanese = box->findChild<QLabel*>("text")->font().families().contains("IPAPGothic");
        caption = box->windowTitle();
        hasIcon = box->findChild<QLabel*>("icon") != nullptr;
        for (QPushButton* b : buttonsLeftToRight(box)) captions.push_back(b->text());
        appModal = box->windowModality() == Qt::ApplicationModal;
        const QRect area = box->screen()->availableGeometry();
        // Within the few pixels of a frame the window system adds after placing it.
        const QPoint offset = box->frameGeometry().center() - area.center();
        centred = std::abs(offset.x()) <= 4 && std::abs(offset.y()) <= 4;
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
    });
    ShowMessage("不思議不思議");
    EXPECT_EQ(caption.toStdString(), "ぽろねか");
    EXPECT_FALSE(hasIcon);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0].toStdString(), "OK");
    EXPECT_TRUE(appModal);
    EXPECT_TRUE(centred);
    EXPECT_TRUE(japanese) << "the box falls back to a Japanese face";
}

TEST_F(RealBoxes, ErrorBoxHasTheTitleAnErrorIconAndOneOk) {
    QString caption, text;
    size_t buttons = 0;
    bool hasIcon = false;
    // Escape must close a box that has no cancel button; the call below returns only once it does.
    whenBoxOpens([&](QDialog* box) {
        caption = box->windowTitle();
        text = box->findChild<QLabel*>("text")->text();
        hasIcon = box->findChild<QLabel*>("icon") != nullptr;
        buttons = buttonsLeftToRight(box).size();
        QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
    });
    ShowErrorBox("cannot open dat/my.dat");
    EXPECT_EQ(caption.toStdString(), "ぽろねか");
    EXPECT_EQ(text.toStdString(), "cannot open dat/my.dat");
    EXPECT_TRUE(hasIcon);
    EXPECT_EQ(buttons, 1u);
}

TEST_F(RealBoxes, TextWrapsAtHalfTheScreenWidthAndShortTextStaysOnOneLine) {
    int longWidth = 0, shortHeight = 0, lineHeight = 0, halfScreen = 0;
    bool longWraps = false;
    whenBoxOpens([&](QDialog* box) {
        QLabel* label = box->findChild<QLabel*>("text");
        longWidth = label->width();
        // More than two line heights leaves room for padding around a single line: with a 15 pixel
        // line the label must be taller than 30.
        longWraps = label->height() > 2 * label->fontMetrics().height();
        halfScreen = box->screen()->geometry().width() / 2;
        box->done(mrOk);
    });
    std::string longText;
    for (int i = 0; i < 60; ++i) longText += "好き？";
    ShowMessage(longText);
    EXPECT_LE(longWidth, halfScreen);
    // Also requires the width to be used, not just limited: on a screen 1920 wide the label must
    // be over 720 and at most 960 pixels.
    EXPECT_GT(longWidth, halfScreen * 3 / 4);
    EXPECT_TRUE(longWraps);

    // A queued callback serves one box only, so the second box needs its own.
    whenBoxOpens([&](QDialog* box) {
        QLabel* label = box->findChild<QLabel*>("text");
        shortHeight = label->height();
        lineHeight = label->fontMetrics().height();
        box->done(mrOk);
    });
    ShowMessage("解読できた。");
    EXPECT_LT(shortHeight, 2 * lineHeight);
}
}  // namespace

// A window manager shows the caption in a bold title font beside the box's icon and close
// box: a box with a short text is still wide enough for all of its caption, and one with a
// long caption grows to fit it.
TEST_F(RealBoxes, EveryBoxIsWideEnoughForItsWholeCaption) {
    // caption is kept apart from title because the confirmation box shows its own caption whatever
    // the application's title is.
    struct Case {
        const char* title;  // the application's, the caption of message and error boxes
        std::function<void()> open;
        const char* caption;
    };
    const Case cases[] = {
        {"ぽろねか", [] { ShowMessage("不思議不思議"); }, "ぽろねか"},
        {"ぽろねか", [] { ShowErrorBox("x"); }, "ぽろねか"},
        {"ぽろねか", [] { MessageDlg("？", mtConfirmation, mbYes | mbNo, 0); }, "確認"},
        {"ぽろねか ぽろねか ぽろねか ぽろねか ぽろねか ぽろねか", [] { ShowMessage("短い"); },
         "ぽろねか ぽろねか ぽろねか ぽろねか ぽろねか ぽろねか"},
    };
    const std::string before = Application->Title();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Application->SetTitle(c.title);
        int width = 0, needed = 0;
        QString shown;
        whenBoxOpens([&](QDialog* box) {
            QFont title = box->font();
            title.setBold(true);
            // The caption itself, and room for a common title bar's four buttons (the
            // window's icon, minimize, maximize, close) of 20 pixels each.
            needed = QFontMetrics(title).horizontalAdvance(QString::fromUtf8(c.caption)) + 4 * 20;
            width = box->width();
            shown = box->windowTitle();
            // reject() closes all three kinds of box alike, whichever buttons they have.
            box->reject();
        });
        c.open();
        // This also catches a callback that did not run: width and needed would both still be 0
        // and pass the next check.
        EXPECT_EQ(shown.toStdString(), c.caption);
        EXPECT_GE(width, needed);
    }
    Application->SetTitle(before);
}
