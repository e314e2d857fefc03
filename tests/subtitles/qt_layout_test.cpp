// The desktop's second lines: beneath a box's text, beneath each button's caption, after the
// window's caption; the originals stay exactly as they were, and with subtitles off nothing
// changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <string>

#include "platform/Backend.h"
#include "platform/Dialogs.h"
#include "platform/PoReader.h"
#include "platform/Subtitles.h"
#include "platform/qt/SubtitledButton.h"
#include "support/GameFixture.h"

namespace {

class SecondLines : public ::testing::Test {
protected:
    void SetUp() override {
        ResetUnit1Globals();
        StartTestApplication();
    }
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
        Subtitles::Off();
        EndTestApplication();
        ResetUnit1Globals();
    }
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
    EXPECT_EQ(seek->accessibleDescription(), QStringLiteral("Seek"));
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

TEST_F(SecondLines, TheWindowTitleShowsTheCaptionThenItsEnglish) {
    build(true);
    const std::string caption = "ＶＥＬＭ３　by 夕凪堂 / 作 みなせ かい";
    EXPECT_EQ(Form1->Caption(), caption);
    EXPECT_EQ(window()->windowTitle().toStdString(), caption + " — VELM3 by Yuunagi-dou / written by Kai Minase");
}

TEST_F(SecondLines, WithoutSubtitlesEveryButtonAndTheTitleAreAsEver) {
    build(false);
    for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5"}) {
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_EQ(button(name)->subtitle(), QString()) << name;
        EXPECT_EQ(button(name)->accessibleDescription(), QString()) << name;
    }
    EXPECT_EQ(window()->windowTitle().toStdString(), Form1->Caption());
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
        int textBottom = 0, subtitleTop = 0, textFont = 0, subtitleFont = 0;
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
                seen.textFont = QFontMetrics(t->font()).height();
            }
            if (auto* s = dialog->findChild<QLabel*>(QStringLiteral("subtitle"))) {
                seen.subtitle = s->text();
                seen.subtitleTop = s->geometry().top();
                seen.subtitleFont = QFontMetrics(s->font()).height();
                seen.plainText = s->textFormat() == Qt::PlainText;
            }
            for (auto* b : dialog->findChildren<SubtitledButton*>()) {
                seen.buttons << b->text();
                seen.buttonSubtitles << b->subtitle();
            }
            dialog->done(mrOk);
        });
        poll.start();
        RunBox(box, RealDialogPresenter());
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

TEST_F(RealBox, WithoutASubtitleTheBoxHasNoSecondLine) {
    const Seen seen = open(BoxRequest{BoxKind::Message, "ぽろねか", "不思議不思議", {"OK"}});
    EXPECT_EQ(seen.title, QStringLiteral("ぽろねか"));
    EXPECT_EQ(seen.text, QStringLiteral("不思議不思議"));
    EXPECT_EQ(seen.subtitle, QString());
    EXPECT_EQ(seen.textAccessible, QString());
    EXPECT_EQ(seen.buttonSubtitles, QStringList{QString()});
}

}  // namespace
