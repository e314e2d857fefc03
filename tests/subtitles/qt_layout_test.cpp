// The desktop's second lines: beneath a box's text, beneath each button's caption, after the
// window's caption; the originals stay exactly as they were, and with subtitles off nothing
// changes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>

#include "platform/Backend.h"
#include "platform/BoxLayout.h"
#include "platform/Dialogs.h"
#include "platform/PoReader.h"
#include "platform/Subtitles.h"
#include "platform/qt/SubtitledButton.h"
#include "platform/WindowChoice.h"
#include "support/GameFixture.h"
#include "subtitles/SubtitledFormTest.h"

namespace {

class SecondLines : public SubtitledFormTest {
protected:
    void build(bool english) {
        if (english) Subtitles::Use(ReadPoFile(std::string(PORONEKA_LANG_DIR) + "/en.po").Strings);
        Form1 = new TForm1();
    }
    static QWidget* window() { return Form1->Impl() ? QApplication::topLevelWidgets().value(0) : nullptr; }
    static SubtitledButton* button(const char* name) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = top->findChild<SubtitledButton*>(QString::fromLatin1(name))) return b;
        return nullptr;
    }
    // The button as it is drawn, at its own size.
    static QImage drawn(QWidget* w) {
        QImage image(w->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        w->render(&image);
        return image;
    }
    // Rows of the image where the button's face holds dark ink (text), top to bottom.
    static std::pair<int, int> inkRows(const QImage& image) {
        int first = -1, last = -1;
        for (int y = 4; y < image.height() - 4; ++y)
            for (int x = 6; x < image.width() - 6; ++x)
                if (qGray(image.pixel(x, y)) < 140) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return {first, last};
    }
};

TEST_F(SecondLines, ButtonsShowTheirCaptionAndBeneathItTheEnglishAtTheSameSizeAndPlace) {
    build(true);
    SubtitledButton* seek = button("BitBtn1");
    ASSERT_NE(seek, nullptr);
    EXPECT_EQ(seek->text(), QStringLiteral("求める"));
    EXPECT_EQ(Form1->BitBtn1->Caption(), "求める");
    EXPECT_EQ(seek->subtitle(), QStringLiteral("Seek"));
    EXPECT_TRUE(seek->accessibleDescription().startsWith(QStringLiteral("Seek. "))) << seek->accessibleDescription().toStdString();
    EXPECT_EQ(button("BitBtn4")->subtitle(), QStringLiteral("Give"));
    EXPECT_EQ(seek->geometry(), QRect(Form1->BitBtn1->Left(), Form1->BitBtn1->Top(), Form1->BitBtn1->Width(),
                                      Form1->BitBtn1->Height()));
    EXPECT_LT(QFontMetrics(seek->subtitleFont()).height(), QFontMetrics(seek->font()).height());

    // Ink comes lower than the caption alone reaches: the second line is drawn inside the button.
    const auto [top, bottom] = inkRows(drawn(seek));
    const QString caption = seek->text();
    seek->setSubtitle(QString());
    const auto [plainTop, plainBottom] = inkRows(drawn(seek));
    EXPECT_LT(top, plainTop) << "the two lines sit higher than the caption alone";
    EXPECT_GT(bottom, plainBottom);
    EXPECT_LT(bottom, seek->height() - 2);
}

// The title bar holds the caption alone, so a window manager never cuts the credit away; the
// English stands whole on a line beneath it, above the picture, and is the window's description.
TEST_F(SecondLines, TheTitleBarShowsTheCaptionWholeAndItsEnglishStandsBeneathIt) {
    build(true);
    const std::string caption = "ＶＥＬＭ３　by 夕凪堂 / 作 みなせ かい";
    const QString english = QString::fromStdString(Subtitles::Of(caption));
    ASSERT_TRUE(english.startsWith(QStringLiteral("VELM3 by "))) << english.toStdString();
    EXPECT_EQ(Form1->Caption(), caption);
    EXPECT_EQ(window()->windowTitle().toStdString(), caption);
    EXPECT_EQ(window()->accessibleDescription(), english);
    QWidget* client = window()->findChild<QWidget*>(QStringLiteral("client"));
    ASSERT_NE(client, nullptr);
    const int line = client->y();
    EXPECT_GT(line, 8) << "no line for the caption's English";
    EXPECT_EQ(client->size(), QSize(300, 270)) << "the picture and buttons keep their size";
    EXPECT_EQ(window()->size(), QSize(300, 270 + line));
    // The line holds the English in ink, within the window's width.
    window()->show();
    const QImage shot = window()->grab(QRect(0, 0, 300, line)).toImage().convertToFormat(QImage::Format_RGB32);
    int inkLeft = shot.width(), inkRight = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < qGray(window()->palette().color(QPalette::Window).rgb()) - 40) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    EXPECT_GT(inkRight - inkLeft, 100) << "the English is not drawn on its line";
    EXPECT_GT(inkLeft, 0);
    EXPECT_LT(inkRight, 299);
}

TEST_F(SecondLines, WithoutSubtitlesEveryButtonAndTheTitleAreAsEver) {
    build(false);
    for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5"}) {
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_EQ(button(name)->subtitle(), QString()) << name;
    }
    EXPECT_EQ(window()->windowTitle().toStdString(), Form1->Caption());
    EXPECT_EQ(window()->accessibleDescription(), QString());
    EXPECT_EQ(window()->findChild<QWidget*>(QStringLiteral("client"))->pos(), QPoint(0, 0));
    EXPECT_EQ(window()->size(), QSize(300, 270));
}

// The pairs of equal captions are told apart by whose picture each button stands under, in
// the description, after the subtitle; the name stays the caption.
TEST_F(SecondLines, EachButtonSaysWhosePictureItStandsUnder) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "with English subtitles" : "without subtitles");
        build(english);
        const QString left = QStringLiteral("Under Ōzora's picture, on the left");
        const QString right = QStringLiteral("Under Ageha's picture, on the right");
        const std::pair<const char*, QString> cases[] = {
            {"BitBtn1", english ? "Seek. " + left : left},
            {"BitBtn2", english ? "Seek. " + right : right},
            {"BitBtn3", english ? "Give. " + right : right},
            {"BitBtn4", english ? "Give. " + left : left},
            {"BitBtn5", QString()},  // beyond the window's edge, under no picture
        };
        for (const auto& [name, description] : cases) {
            SubtitledButton* b = button(name);
            ASSERT_NE(b, nullptr) << name;
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(b);
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->text(QAccessible::Description), description) << name;
            EXPECT_EQ(read->text(QAccessible::Name), b->text()) << name;
        }
        delete Form1;
        Form1 = nullptr;
        Subtitles::Off();
    }
}

// What a screen reader finds: a frame named by the caption, a picture with a name that is
// true of the play (no flicker in gentle play).
TEST_F(SecondLines, TheWindowIsAFrameAndThePictureHasATrueName) {
    for (bool gentle : {false, true}) {
        SCOPED_TRACE(gentle ? "gentle" : "flashing");
        SetWindowChoice({1, false, gentle});
        build(false);
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->role(), QAccessible::Window);
        EXPECT_EQ(frame->text(QAccessible::Name).toStdString(), Form1->Caption());
        QWidget* picture = window()->findChild<QWidget*>(QStringLiteral("cg"));
        ASSERT_NE(picture, nullptr);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(picture);
        EXPECT_EQ(read->role(), QAccessible::Graphic);
        const QString name = read->text(QAccessible::Name);
        EXPECT_TRUE(name.contains(QStringLiteral("Ōzora on the left and Ageha on the right"))) << name.toStdString();
        EXPECT_EQ(name.contains(QStringLiteral("flicker")), !gentle) << name.toStdString();
        for (const char* hidden : {"bak1", "bak2"})
            EXPECT_EQ(QAccessible::queryAccessibleInterface(window()->findChild<QWidget*>(QString::fromLatin1(hidden)))
                          ->text(QAccessible::Name),
                      QString())
                << hidden;
        delete Form1;
        Form1 = nullptr;
        SetWindowChoice({});
    }
}

// An "&" in a subtitle is never drawn: on the window's buttons, whose captions have no key, it
// is left out (the button looks as without it); the description reads without it.
TEST_F(SecondLines, AnAmpersandInAButtonsSubtitleIsNotDrawn) {
    build(false);
    SubtitledButton* seek = button("BitBtn1");
    seek->setSubtitle(QStringLiteral("Seek"));
    const QImage plain = drawn(seek);
    seek->setSubtitle(QStringLiteral("&Seek"));
    EXPECT_EQ(drawn(seek), plain);
    EXPECT_EQ(seek->accessibleDescription(), QStringLiteral("Seek"));
    EXPECT_TRUE(BoxKeys({seek->text().toStdString()}, {"&Seek"}).empty()) << "a key where the caption has none";
    seek->setSubtitle(QStringLiteral("Rock && roll"));
    EXPECT_EQ(seek->accessibleDescription(), QStringLiteral("Rock & roll"));
}

// Latin subtitles in the system's sans face, where quotes and apostrophes are proportional;
// Japanese in the Japanese face.
TEST(SubtitleFace, LatinTextTakesTheSansFaceAndJapaneseItsOwn) {
    QFont base;
    base.setFamilies({QStringLiteral("IPAPGothic")});
    base.setPixelSize(24);
    const QFont latin = SubtitleFace(base, QStringLiteral("Ōzora: “I don’t know.”"));
    const QFont japanese = SubtitleFace(base, QStringLiteral("大空「わからない」"));
    EXPECT_EQ(japanese.families().value(0), QStringLiteral("IPAPGothic"));
    EXPECT_NE(latin.families().value(0), QStringLiteral("IPAPGothic"));
    EXPECT_TRUE(latin.families().contains(QStringLiteral("IPAPGothic"))) << "the Japanese face stays behind it";
    // The face the text is really set in: a Latin one, which has the quotes and apostrophe.
    const QString used = QFontInfo(latin).family();
    EXPECT_NE(used, QFontInfo(japanese).family());
    EXPECT_FALSE(used.startsWith(QStringLiteral("IPA"))) << used.toStdString();
    EXPECT_TRUE(QFontMetrics(latin).inFont(QChar(0x2019)));
}

TEST(SubtitledTitle, ATitlesSubtitleIsPlainText) {
    EXPECT_EQ(SubtitledTitle("確認", ""), QStringLiteral("確認"));
    EXPECT_EQ(SubtitledTitle("確認", "Confirm"), QStringLiteral("確認 — Confirm"));
    // Qt would hide "[*]" in a title; a line end has no place there.
    EXPECT_EQ(SubtitledTitle("確認", "a [*] b\nc"), QStringLiteral("確認 — a [*][*] b c"));
}

// The real box: the text, beneath it the subtitle in smaller type, the buttons with theirs;
// a screen reader reads the text's label as the original, then the translation.
class RealBox : public SecondLines {
protected:
    struct Seen {
        QString title, text, subtitle, textAccessible;
        int textBottom = 0, subtitleTop = 0;
        double textFont = 0, subtitleFont = 0;
        QStringList buttons, buttonSubtitles;
        bool plainText = true;
    };
    Seen open(const BoxRequest& box) {
        Seen seen;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            seen.title = dialog->windowTitle();
            if (auto* t = dialog->findChild<QLabel*>(QStringLiteral("text"))) {
                seen.text = t->text();
                seen.textAccessible = t->accessibleName();
                seen.textBottom = t->geometry().bottom();
                seen.textFont = QFontInfo(t->font()).pointSizeF();
            }
            if (auto* s = dialog->findChild<QLabel*>(QStringLiteral("subtitle"))) {
                seen.subtitle = s->text();
                seen.subtitleTop = s->geometry().top();
                seen.subtitleFont = QFontInfo(s->font()).pointSizeF();
                seen.plainText = s->textFormat() == Qt::PlainText;
            }
            for (auto* b : dialog->findChildren<SubtitledButton*>()) {
                seen.buttons << b->text();
                seen.buttonSubtitles << b->subtitle();
            }
            dialog->done(mrOk);
        });
        poll.start();
        TheBackend().Boxes().Present(box);
        return seen;
    }
};

TEST_F(RealBox, TheSubtitleStandsBeneathTheTextSmallerAndAsPlainText) {
    BoxRequest box{BoxKind::Confirmation, "確認", "アゲハ「どうしてそうなるの？」", {"はい(&Y)", "いいえ(&N)"}};
    box.TextSubtitle = "Ageha: <b>“Why</b> does it always come to that?”";
    box.CaptionSubtitle = "Confirm";
    box.ButtonSubtitles = {"Yes", "No"};
    const Seen seen = open(box);
    EXPECT_EQ(seen.title, QStringLiteral("確認 — Confirm"));
    EXPECT_EQ(seen.text, QStringLiteral("アゲハ「どうしてそうなるの？」"));
    EXPECT_EQ(seen.subtitle, QString::fromStdString(box.TextSubtitle));
    EXPECT_TRUE(seen.plainText);
    EXPECT_EQ(seen.textAccessible, QString::fromStdString(box.Text + "\n" + box.TextSubtitle));
    EXPECT_GT(seen.subtitleTop, seen.textBottom);
    EXPECT_LT(seen.subtitleFont, seen.textFont);
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}));
    EXPECT_EQ(seen.buttonSubtitles, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
}

// The box's text reads once: its label holds the original and the translation, and the
// subtitle's own label is hidden from assistive tools.
TEST_F(RealBox, AScreenReaderHearsTheTextAndItsSubtitleOnce) {
    BoxRequest box{BoxKind::Message, "ぽろねか", "大空「わからない」", {"OK"}};
    box.TextSubtitle = "Ōzora: “I don’t know.”";
    QString textName, subtitleName;
    bool subtitleHidden = false, textHidden = true;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(dialog->findChild<QLabel*>("text"));
        QAccessibleInterface* subtitle = QAccessible::queryAccessibleInterface(dialog->findChild<QLabel*>("subtitle"));
        textName = text->text(QAccessible::Name);
        textHidden = text->state().invisible;
        subtitleName = subtitle->text(QAccessible::Name);
        subtitleHidden = subtitle->state().invisible;
        dialog->done(mrOk);
    });
    poll.start();
    TheBackend().Boxes().Present(box);
    EXPECT_EQ(textName, QString::fromStdString(box.Text + "\n" + box.TextSubtitle));
    EXPECT_FALSE(textHidden);
    EXPECT_TRUE(subtitleHidden || subtitleName.isEmpty()) << subtitleName.toStdString();
    EXPECT_TRUE(subtitleHidden);
}

// In a box, a subtitle's "&" marks its key as the caption's does: "&Ja" under はい(&Y) is
// pressed by J as はい is by Y, and reads "Ja".
TEST_F(RealBox, ASubtitlesAccessKeyPressesItsButton) {
    const std::pair<Qt::Key, TModalResult> cases[] = {
        {Qt::Key_J, mrYes}, {Qt::Key_Y, mrYes}, {Qt::Key_N, mrNo}, {Qt::Key_E, mrNo},
    };
    for (const auto& [key, result] : cases) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        BoxRequest box{BoxKind::Confirmation, "確認", "アゲハ「どうしてそうなるの？」", {"はい(&Y)", "いいえ(&N)"}};
        box.ButtonSubtitles = {"&Ja", "N&ein"};
        QStringList descriptions;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&, key = key] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            poll.stop();
            for (auto* b : dialog->findChildren<SubtitledButton*>()) descriptions << b->accessibleDescription();
            QTest::keyClick(dialog, key);
        });
        poll.start();
        EXPECT_EQ(TheBackend().Boxes().Present(box), result);
        EXPECT_EQ(descriptions, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    }
}

TEST_F(RealBox, WithoutASubtitleTheBoxHasNoSecondLine) {
    const Seen seen = open(BoxRequest{BoxKind::Message, "ぽろねか", "不思議不思議", {"OK"}});
    EXPECT_EQ(seen.title, QStringLiteral("ぽろねか"));
    EXPECT_EQ(seen.text, QStringLiteral("不思議不思議"));
    EXPECT_EQ(seen.subtitle, QString());
    EXPECT_EQ(seen.textAccessible, QString());
    EXPECT_EQ(seen.buttonSubtitles, QStringList{QString()});
}

}  // namespace
