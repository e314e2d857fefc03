// The browser draws the screen's texts from cells the desktop inked once (the table
// platform/web/BakedText.inc). This program links that lookup in place of the Qt renderer,
// as the browser build does, and checks the table against the Qt renderer itself
// (QtTextInk): it must be what the desktop inks today and hold every text the screen draws.
// A failure here means: run scripts/bake-text and commit the table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../screen/ScreenFixture.h"
#include "platform/TextInk.h"
#include "platform/qt/QtTextInk.h"
#include "platform/web/BakedText.h"
#include "platform/web/BakedText.inc"

namespace {

// Texts are inked from the table, as in the browser.
[[maybe_unused]] const bool inkedFromTheTable = (SetTextInker(BakedTextInk), true);

TFont fontOf(const std::string& name, int pixels, TFontStyles style) {
    TFont f;
    f.Name = name;
    f.Height = -pixels;
    f.Style = style;
    return f;
}

}  // namespace

TEST(BakedText, EveryCellIsWhatTheDesktopInksToday) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const BakedText& baked : BakedTexts) {
        SCOPED_TRACE(std::string("\"") + baked.Text + "\" at " + std::to_string(baked.PixelHeight) + " px, style " +
                     std::to_string(baked.Style));
        const TextInk desktop = QtTextInk(fontOf(baked.FontName, baked.PixelHeight, baked.Style), baked.Text);
        const TextInk shipped = UnpackBakedText(baked);
        EXPECT_EQ(shipped.width, desktop.width);
        EXPECT_EQ(shipped.height, desktop.height);
        EXPECT_TRUE(shipped.ink == desktop.ink) << "the ink differs from the desktop's";
        EXPECT_TRUE(seen.insert({std::string(baked.FontName) + "/" + std::to_string(baked.PixelHeight) + "/" +
                                     std::to_string(baked.Style),
                                 baked.Text})
                        .second)
            << "baked twice";
    }
}

// A text nobody baked still gets a cell, filled with the brush, without ink and without harm.
TEST(BakedText, ATextNotInTheTableIsABlankCellOfAPlausibleSize) {
    const TFont font = fontOf(DefaultJapaneseFace, 19, fsNone);
    struct Case {
        std::string text;
        int minWidth, maxWidth;
    } const cases[] = {{"not baked", 9 * 5, 9 * 14}, {"好き", 2 * 15, 2 * 25}, {"", 0, 0}, {"\xff\xfe\x80", 0, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextInk ink = RenderTextInk(font, c.text);
        EXPECT_TRUE(ink.ink.empty());
        EXPECT_EQ(ink.height, 19);
        EXPECT_GE(ink.width, c.minWidth);
        EXPECT_LE(ink.width, c.maxWidth);

        TCanvas canvas;
        canvas.SetSize(100, 40);
        canvas.Font = font;
        canvas.Font.Color = clBlack;
        canvas.Brush.Color = clBlue;
        canvas.TextOut(-3, 5, c.text);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool inCell = x < ink.width - 3 && y >= 5 && y < 5 + ink.height;
                ASSERT_EQ(canvas.Pixel(x, y), inCell ? clBlue : clWhite) << x << "," << y;
            }
    }
}

namespace {

struct Position {
    int x, y;
};

// What the screen shows after one blank frame with these texts, inked as the desktop inks them
// (the cells' paper is the field's colour on the screen's blank frames).
std::vector<TColor> desktopFrame(TColor field, TColor ink, const TFont& font, const std::string& text,
                                 const std::vector<Position>& at) {
    std::vector<TColor> frame(300 * 200, field);
    const TextInk cell = QtTextInk(font, text);
    for (const Position& p : at)
        for (int y = 0; y < cell.height; ++y)
            for (int x = 0; x < cell.width; ++x) {
                const int px = p.x + x, py = p.y + y;
                if (px < 0 || py < 0 || px >= 300 || py >= 200) continue;
                if (!cell.ink.empty() && cell.ink[size_t(y * cell.width + x)]) frame[size_t(py * 300 + px)] = ink;
            }
    return frame;
}

}  // namespace

class BakedScreen : public ScreenFixture {
protected:
    std::vector<TColor> shown() { return snapshot(Whole); }
};

// The real tick handler through every overlay row and the credit line: each comes out pixel
// for pixel as the desktop inks it, so none of them is missing from the table.
TEST_F(BakedScreen, EveryTextTheScreenDrawsComesFromTheTableAsTheDesktopInksIt) {
    struct Row {
        int32_t k;
        std::string text;
        std::vector<Position> at;
    } const rows[] = {
        {0, " 痛い････ ", {{100, 90}}},
        {1, "-ＶＥＬＭ-", {{100, 90}}},
        {2, "   LOVE   ", {{100, 90}}},
        {3, " ＬＯＶＥ ", {{100, 90}}},
        {4, "LOVE LOVE LOVE LOVE LOVE LOVE", {{30, 90}}},
        {5, " 寂しい？", {{100, 90}}},
        {6, "好き？好き？好き？好き？好き？", {{30, 30}, {30, 70}, {30, 110}, {30, 150}}},
        {7, " キライ？", {{100, 90}}},
        {8, " 痛い････ ", {{100, 90}}},
        {9, " ダイスキ････", {{90, 90}}},
        {10, " 君のこと ", {{100, 90}}},
        {11, " remenber ", {{100, 90}}},
        {12, " I love you.. ", {{90, 90}}},
        {13, " NEVER LEFT FORM YOU ", {{80, 90}}},
    };
    const TFont overlayFont = fontOf(DefaultJapaneseFace, 19, fsNone);
    for (const Row& row : rows) {
        SCOPED_TRACE("row " + std::to_string(row.k));
        CreditHidden = 1;
        ReactionTicks = 2;
        FrameCount = 1;  // the next tick is a blank frame of the countdown
        random.push({row.k});
        tick();
        const std::vector<TColor> expected = desktopFrame(clWhite, clBlack, overlayFont, row.text, row.at);
        ASSERT_TRUE(shown() == expected) << "\"" << row.text << "\" is not drawn as the desktop inks it";
    }

    CreditHidden = 0;
    ReactionTicks = 0;
    FrameCount = 1;
    tick();
    const TFont creditFont = fontOf(DefaultJapaneseFace, 27, fsBold | fsItalic);
    EXPECT_TRUE(shown() == desktopFrame(clBlack, clBlue, creditFont, CreditLine, {{30, 170}}))
        << "the credit line is not drawn as the desktop inks it";
}
