// Subtitles in Chinese, Korean and Russian are drawn with real glyphs on the desktop. Where no
// face has a character, Qt draws the first face's "no glyph" box in its place (tofu): the
// screenshots of the window's buttons and of a box are searched for that box, and every text
// of every shipped translation is laid out in the face its second line asks for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTimer>

#include <dirent.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/PoReader.h"
#include "platform/Subtitles.h"
#include "platform/qt/SubtitledButton.h"
#include "support/GameFixture.h"
#include "subtitles/SubtitledFormTest.h"

namespace {

// A code point no face has: Qt draws the no-glyph box for it.
const QString NoGlyph = QString(QChar(0x0378));

// The ink of a picture: each pixel far from its row's most common colour.
struct Ink {
    int width = 0, height = 0;
    std::vector<bool> on;
    bool at(int x, int y) const { return on[y * width + x]; }
};
Ink inkOf(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    Ink ink{image.width(), image.height(), std::vector<bool>(size_t(image.width()) * image.height())};
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::map<QRgb, int> counts;
        for (int x = 0; x < image.width(); ++x) ++counts[row[x]];
        QRgb background = row[0];
        int most = 0;
        for (const auto& [colour, n] : counts)
            if (n > most) most = n, background = colour;
        for (int x = 0; x < image.width(); ++x) {
            const int d = std::abs(qRed(row[x]) - qRed(background)) + std::abs(qGreen(row[x]) - qGreen(background)) +
                          std::abs(qBlue(row[x]) - qBlue(background));
            ink.on[size_t(y) * image.width() + x] = d > 120;
        }
    }
    return ink;
}

// The no-glyph box of a font in these colours, drawn a fraction of a pixel from the left.
Ink tofuOf(const QFont& font, const QColor& pen, const QColor& background, double fraction) {
    QImage image(96, 96, QImage::Format_RGB32);
    image.fill(background);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(pen);
        painter.drawText(QPointF(16 + fraction, 16 + QFontMetrics(font).ascent()), NoGlyph);
    }
    const Ink all = inkOf(image);
    int left = all.width, right = -1, top = all.height, bottom = -1;
    for (int y = 0; y < all.height; ++y)
        for (int x = 0; x < all.width; ++x)
            if (all.at(x, y)) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    if (right < 0) return {};
    Ink tile{right - left + 1, bottom - top + 1, {}};
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) tile.on.push_back(all.at(x, y));
    return tile;
}

// The box as it may fall on the pixel grid.
struct Tofu {
    std::vector<Ink> tiles;
    bool empty() const { return tiles.empty() || tiles[0].width == 0; }
};
Tofu tofuOf(const QFont& font, const QColor& pen, const QColor& background) {
    Tofu tofu;
    for (double fraction : {0.0, 0.25, 0.5, 0.75}) tofu.tiles.push_back(tofuOf(font, pen, background, fraction));
    return tofu;
}

// How many places of the picture hold the box (a pixel or two may differ at its edges).
int tofusIn(const Ink& shot, const Ink& tile) {
    if (tile.width == 0) return 0;
    const int allowed = tile.width * tile.height / 20;
    int found = 0;
    for (int y = 0; y + tile.height <= shot.height; ++y)
        for (int x = 0; x + tile.width <= shot.width; ++x) {
            int wrong = 0;
            for (int ty = 0; ty < tile.height && wrong <= allowed; ++ty)
                for (int tx = 0; tx < tile.width && wrong <= allowed; ++tx)
                    wrong += shot.at(x + tx, y + ty) != tile.at(tx, ty);
            if (wrong <= allowed) ++found, x += tile.width;
        }
    return found;
}
int tofusIn(const QImage& shot, const Tofu& tofu) {
    const Ink ink = inkOf(shot);
    int most = 0;
    for (const Ink& tile : tofu.tiles) most = std::max(most, tofusIn(ink, tile));
    return most;
}

// Glyphs of `text` in `font`, as Qt lays it out with its fallback faces, that no face has.
int missingGlyphs(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes()) missing += glyph == 0;
    return missing;
}

std::map<std::string, std::string> shipped(const std::string& language) {
    const std::string path = std::string(PORONEKA_LANG_DIR) + "/" + language + ".po";
    if (!QFileInfo::exists(QString::fromStdString(path))) return {};
    return ReadPoFile(path).Strings;
}

// A few lines in each script, so the faces are tried whatever the shipped files hold; the
// shipped translation's own lines go over them.
struct Language {
    const char* code;
    std::map<std::string, std::string> lines;
};
const Language Languages[] = {
    {"zh_CN", {{"求める", "寻求"}, {"与える", "给予"}, {"アゲハ「どうしてそうなるの？」", "凤蝶：“为什么会这样？”"},
               {"はい(&Y)", "是"}, {"いいえ(&N)", "否"}}},
    {"zh_TW", {{"求める", "尋求"}, {"与える", "給予"}, {"アゲハ「どうしてそうなるの？」", "鳳蝶：「為什麼會這樣？」"},
               {"はい(&Y)", "是"}, {"いいえ(&N)", "否"}}},
    {"ko", {{"求める", "구하다"}, {"与える", "주다"}, {"アゲハ「どうしてそうなるの？」", "아게하: “왜 그렇게 되는 거야?”"},
            {"はい(&Y)", "예"}, {"いいえ(&N)", "아니요"}}},
    {"ru", {{"求める", "Искать"}, {"与える", "Дать"}, {"アゲハ「どうしてそうなるの？」", "Агэха: «Почему так выходит?»"},
            {"はい(&Y)", "Да"}, {"いいえ(&N)", "Нет"}}},
};

class Glyphs : public SubtitledFormTest {
protected:
    void use(const Language& language, const QString& more = QString()) {
        std::map<std::string, std::string> lines = language.lines;
        for (const auto& [id, str] : shipped(language.code)) lines[id] = str;
        if (!more.isEmpty())
            for (auto& [id, str] : lines) str += more.toStdString();
        Subtitles::Use(lines, language.code);
    }
    static SubtitledButton* button(const char* name) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = top->findChild<SubtitledButton*>(QString::fromLatin1(name))) return b;
        return nullptr;
    }
    static QImage drawn(QWidget* w) {
        QImage image(w->size(), QImage::Format_RGB32);
        image.fill(w->palette().color(QPalette::Window));
        w->render(&image);
        return image;
    }
    struct Shot {
        QImage buttons[4], box;
        std::vector<QImage> boxButtons;  // each drawn alone: the default one's face differs from the box's
        Tofu buttonTofu, boxTofu;
        QString boxSubtitle;
    };
    // The window with its four buttons, and the question box, as they are drawn.
    Shot shoot() {
        Shot shot;
        Form1 = new TForm1();
        int i = 0;
        for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}) {
            SubtitledButton* b = button(name);
            if (!b) return shot;
            shot.buttons[i++] = drawn(b);
            shot.buttonTofu = tofuOf(b->subtitleFont(), SubtitleColor(b->palette(), QPalette::ButtonText, QPalette::Button),
                                     b->palette().color(QPalette::Button));
        }
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            if (auto* s = dialog->findChild<QLabel*>(QStringLiteral("subtitle"))) {
                shot.boxSubtitle = s->text();
                shot.boxTofu = tofuOf(s->font(), s->palette().color(QPalette::WindowText), s->palette().color(QPalette::Window));
            }
            shot.box = drawn(dialog);
            shot.boxButtons.clear();
            for (SubtitledButton* b : dialog->findChildren<SubtitledButton*>()) shot.boxButtons.push_back(drawn(b));
            dialog->done(mrNo);
        });
        poll.start();
        MessageDlg("アゲハ「どうしてそうなるの？」", mtConfirmation, mbYes | mbNo, 0);
        return shot;
    }
    static int tofus(const Shot& shot) {
        int n = 0;
        for (const QImage& b : shot.buttons) n += tofusIn(b, shot.buttonTofu);
        n += tofusIn(shot.box, shot.boxTofu);
        for (const QImage& b : shot.boxButtons) n += tofusIn(b, shot.buttonTofu);
        return n;
    }
};

// The search itself finds a box where one is drawn: a character no face has, put after
// each line, shows in every button and in the box.
TEST_F(Glyphs, TheSearchFindsTheNoGlyphBoxWhereOneIsDrawn) {
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.code);
        use(language, NoGlyph);
        const Shot shot = shoot();
        ASSERT_FALSE(shot.box.isNull());
        ASSERT_FALSE(shot.buttonTofu.empty());
        ASSERT_FALSE(shot.boxTofu.empty());
        for (const QImage& b : shot.buttons) EXPECT_GE(tofusIn(b, shot.buttonTofu), 1);
        EXPECT_GE(tofusIn(shot.box, shot.boxTofu), 1);
        // The box's buttons have theirs too.
        ASSERT_EQ(shot.boxButtons.size(), 2u);
        for (const QImage& b : shot.boxButtons) EXPECT_GE(tofusIn(b, shot.buttonTofu), 1);
        delete Form1;
        Form1 = nullptr;
    }
}

TEST_F(Glyphs, TheButtonsAndTheBoxShowEveryCharacterOfTheirSubtitles) {
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.code);
        use(language);
        const Shot shot = shoot();
        ASSERT_FALSE(shot.box.isNull());
        EXPECT_EQ(shot.boxSubtitle.toStdString(), Subtitles::Of("アゲハ「どうしてそうなるの？」"));
        EXPECT_EQ(tofus(shot), 0);
        delete Form1;
        Form1 = nullptr;
    }
}

// Every line of every shipped translation, in the face of its language's second lines.
TEST_F(Glyphs, EveryShippedTranslationHasAFaceForEachOfItsCharacters) {
    std::vector<std::string> languages;
    if (DIR* dir = ::opendir(PORONEKA_LANG_DIR)) {
        while (const dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            if (name.size() > 3 && name.compare(name.size() - 3, 3, ".po") == 0) languages.push_back(name.substr(0, name.size() - 3));
        }
        ::closedir(dir);
    }
    ASSERT_FALSE(languages.empty());
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        const auto strings = shipped(language);
        Subtitles::Use(strings, language);
        Form1 = new TForm1();
        SubtitledButton* b = button("BitBtn1");
        ASSERT_NE(b, nullptr);
        for (const auto& [id, str] : strings) EXPECT_EQ(missingGlyphs(b->subtitleFont(), QString::fromStdString(str)), 0) << str;
        delete Form1;
        Form1 = nullptr;
    }
}

}  // namespace
