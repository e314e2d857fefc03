// Opaque text: the cell is filled with the brush, ink stays inside it, sizes are pixels at
// 96 per inch, and Japanese comes out as real glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/Graphics.h"
#include "platform/TextInk.h"

namespace {

constexpr TColor Red = RGBColor(255, 0, 0), Blue = RGBColor(0, 0, 255);

struct Ink {
    int count = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive bounds
    std::vector<bool> mask;
};

// Where `colour` lies inside the rectangle.
Ink inkOf(const TCanvas& c, const TRect& r, TColor colour) {
    Ink ink;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            const bool on = c.Pixel(x, y) == colour;
            ink.mask.push_back(on);
            if (!on) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

// A red bitmap with one text drawn black on white at (x, y); returns the cell drawn.
TRect drawOnRed(TCanvas& c, int w, int h, int x, int y, const std::string& text, int points, TFontStyles style = fsNone) {
    c.SetSize(w, h);
    c.Pen.Color = Red;
    c.Brush.Color = Red;
    c.Rectangle(0, 0, w, h);
    c.Brush.Color = clWhite;
    c.Font.Color = clBlack;
    c.Font.Size = points;
    c.Font.Style = style;
    const TRect extent = c.TextExtent(text);
    c.TextOut(x, y, text);
    auto end = [](int from, int size) { return int(std::min<int64_t>(int64_t(from) + size, INT32_MAX)); };
    return Rect(x, y, end(x, extent.Width()), end(y, extent.Height()));
}

}  // namespace

TEST(CanvasText, CellIsFilledWithTheBrushAndInkStaysInsideIt) {
    for (const char* text : {" LOVE ", "好き？好き？", "LOVE LOVE", " ダイスキ････"}) {
        for (TFontStyles style : {TFontStyles(fsNone), TFontStyles(fsBold | fsItalic)}) {
            SCOPED_TRACE(std::string(text) + (style ? " bold italic" : ""));
            TCanvas c;
            const TRect cell = drawOnRed(c, 320, 60, 7, 9, text, 14, style);
            ASSERT_GT(cell.Width(), 0);
            int ink = 0;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 320; ++x) {
                    const bool inside = x >= cell.Left && x < cell.Right && y >= cell.Top && y < cell.Bottom;
                    const TColor p = c.Pixel(x, y);
                    if (!inside) {
                        ASSERT_EQ(p, Red) << "outside the cell at " << x << "," << y;
                    } else {
                        // Unsmoothed text: only the brush and the font colour, no blended edges.
                        ASSERT_TRUE(p == clWhite || p == clBlack) << std::hex << p << " at " << std::dec << x << "," << y;
                        ink += p == clBlack;
                    }
                }
            EXPECT_GT(ink, 20);
        }
    }
}

// A cell the backend drew black on white is ink wherever it is darker than half, red, green
// and blue each in their weight (so a bright green is paper and a magenta ink).
TEST(CanvasText, InkIsWhatTheBackendDrewDarkerThanHalf) {
    TextInk cell;
    cell.width = 3;
    cell.height = 2;
    // Two rows of three pixels, each row with a word of padding after it.
    const uint32_t pixels[] = {0xFF000000, 0xFFFFFFFF, 0xFF7F7F7F, 0xFF000000,
                               0xFF808080, 0xFF00FF40, 0xFFFF00FF, 0xFF000000};
    InkDarkerThanHalf(cell, pixels, 4);
    EXPECT_EQ(cell.ink, (std::vector<uint8_t>{1, 0, 1, 0, 0, 1}));
}

// A backend draws its text black on white paper the cell's size; a cell with no pixels, or
// too many to keep, is given its size without ink, and nothing is drawn on it.
TEST(CanvasText, ABackendsCellIsDrawnOnWhitePaperOnlyWhereItHasPixelsToInk) {
    struct Case {
        int width, height;
        bool drawn;
        int keptWidth, keptHeight;
    };
    const Case cases[] = {
        {3, 2, true, 3, 2},
        {0, 5, false, 0, 5},
        {-4, 5, false, 0, 5},
        {7, -1, false, 7, 0},
        {1 << 11, 1 << 11, true, 1 << 11, 1 << 11},  // MaxTextInkPixels exactly
        {(1 << 11) + 1, 1 << 11, false, (1 << 11) + 1, 1 << 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        int draws = 0;
        bool allWhite = true;
        const TextInk cell = InkedCell(c.width, c.height, [&](uint32_t* pixels, int width, int height) {
            ++draws;
            EXPECT_EQ(width, c.keptWidth);
            EXPECT_EQ(height, c.keptHeight);
            for (size_t i = 0; i < size_t(width) * size_t(height); ++i) allWhite = allWhite && pixels[i] == 0xFFFFFFFF;
            pixels[1] = 0xFF000000;  // the second pixel of the first row
        });
        EXPECT_EQ(cell.width, c.keptWidth);
        EXPECT_EQ(cell.height, c.keptHeight);
        EXPECT_EQ(draws, c.drawn ? 1 : 0);
        EXPECT_TRUE(allWhite);
        if (!c.drawn) {
            EXPECT_TRUE(cell.ink.empty());
            continue;
        }
        ASSERT_EQ(cell.ink.size(), size_t(c.keptWidth) * size_t(c.keptHeight));
        EXPECT_EQ(std::count(cell.ink.begin(), cell.ink.end(), 1), 1);
        EXPECT_EQ(cell.ink[1], 1);
    }
}

TEST(CanvasText, SizesArePixelsAt96PerInch) {
    TFont f;
    f.Size = 14;
    EXPECT_EQ(f.PixelHeight(), 19);
    f.Size = 20;
    EXPECT_EQ(f.PixelHeight(), 27);
    f.Height = -12;
    EXPECT_EQ(f.PixelHeight(), 12);

    // A full-width character's ink spans most of the em: about 19 pixels at 14 points, 27 at 20.
    for (auto [points, em] : {std::pair{14, 19}, std::pair{20, 27}}) {
        TCanvas c;
        const TRect cell = drawOnRed(c, 200, 80, 0, 0, "口", points);
        EXPECT_GE(cell.Height(), em);
        EXPECT_LE(cell.Height(), em * 3 / 2);
        const Ink ink = inkOf(c, cell, clBlack);
        EXPECT_GE(ink.bottom - ink.top + 1, em * 7 / 10) << points << " pt";
        EXPECT_LE(ink.bottom - ink.top + 1, em) << points << " pt";
        EXPECT_GE(cell.Width(), em * 8 / 10);
        EXPECT_LE(cell.Width(), em * 12 / 10);
    }
}

TEST(CanvasText, LeadingAndTrailingBlanksWidenTheCell) {
    TCanvas c;
    c.Font.Size = 14;
    const int bare = c.TextExtent("LOVE").Width(), padded = c.TextExtent("   LOVE   ").Width();
    const int blank = c.TextExtent(" ").Width();
    EXPECT_GT(blank, 0);
    EXPECT_EQ(padded, bare + 6 * blank);

    const TRect cell = drawOnRed(c, 300, 40, 10, 5, "   LOVE   ", 14);
    const Ink ink = inkOf(c, cell, clBlack);
    EXPECT_GE(ink.left, cell.Left + 3 * blank - 1);
    EXPECT_LE(ink.right, cell.Right - 3 * blank);
    EXPECT_EQ(c.Pixel(cell.Left, cell.Top + 8), clWhite);
    EXPECT_EQ(c.Pixel(cell.Right - 1, cell.Top + 8), clWhite);
}

TEST(CanvasText, JapaneseCharactersEachDrawTheirOwnGlyph) {
    // A face without these characters would draw the same empty box for each of them.
    const std::vector<std::string> glyphs = {"痛", "寂", "好", "き", "キ", "ラ", "イ", "ダ", "ス", "君", "の",
                                             "こ", "と", "？", "Ｖ", "Ｅ", "Ｌ", "Ｍ", "Ｏ", "し", "い"};
    std::set<std::vector<bool>> shapes;
    for (const std::string& g : glyphs) {
        TCanvas c;
        const TRect cell = drawOnRed(c, 60, 40, 0, 0, g, 14);
        const Ink ink = inkOf(c, Rect(0, 0, 30, 30), clBlack);
        EXPECT_GT(ink.count, 3) << g;
        EXPECT_GT(cell.Width(), 3) << g;
        shapes.insert(ink.mask);
    }
    EXPECT_EQ(shapes.size(), glyphs.size());
}

TEST(CanvasText, ColoursAndBoldComeFromTheCanvasSettings) {
    TCanvas c;
    c.SetSize(300, 50);
    c.Brush.Color = clBlack;
    c.Font.Color = Blue;
    c.Font.Size = 20;
    c.Font.Style = fsBold | fsItalic;
    c.TextOut(30, 10, "by poroneka");
    const TRect e = c.TextExtent("by poroneka");
    const Ink blue = inkOf(c, Rect(30, 10, 30 + e.Width(), 10 + e.Height()), Blue);
    const Ink black = inkOf(c, Rect(30, 10, 30 + e.Width(), 10 + e.Height()), clBlack);
    EXPECT_GT(blue.count, 50);
    EXPECT_EQ(blue.count + black.count, e.Width() * e.Height());
    EXPECT_EQ(c.Pixel(29, 10), clWhite);

    TCanvas plain, bold;
    drawOnRed(plain, 200, 40, 0, 0, "LOVE", 14);
    drawOnRed(bold, 200, 40, 0, 0, "LOVE", 14, fsBold);
    EXPECT_GT(inkOf(bold, Rect(0, 0, 200, 40), clBlack).count, inkOf(plain, Rect(0, 0, 200, 40), clBlack).count);
}

TEST(CanvasText, TextPartlyOrWhollyOutsideTheBitmapIsClipped) {
    TCanvas c;
    const TRect cell = drawOnRed(c, 40, 20, -15, -8, "LOVE LOVE", 14);
    ASSERT_GT(cell.Right, 0);
    ASSERT_GT(cell.Bottom, 0);
    EXPECT_NE(c.Pixel(0, 0), Red);  // the part of the cell inside the bitmap is drawn
    EXPECT_EQ(c.Pixel(std::min(cell.Right, 39), std::min(cell.Bottom, 19)), cell.Right < 40 && cell.Bottom < 20 ? Red : c.Pixel(39, 19));
    for (auto [x, y] : {std::pair{100000, 5}, std::pair{5, 100000}, std::pair{-100000, 5}, std::pair{-2147483647, -2147483647},
                        std::pair{2147483647, 2147483647}}) {
        TCanvas d;
        drawOnRed(d, 10, 10, x, y, "LOVE", 14);
        EXPECT_EQ(d.Pixel(5, 5), Red);
    }
}

// A text drawn again, elsewhere, in another colour or over another brush, inks the same pixels
// of its cell; where the cell runs off the bitmap only that part is lost.
TEST(CanvasText, RepeatedTextInksTheSamePixelsOfItsCellWhereverItIsDrawn) {
    for (TFontStyles style : {TFontStyles(fsNone), TFontStyles(fsBold | fsItalic | fsUnderline)}) {
        SCOPED_TRACE(style ? "bold italic underlined" : "plain");
        TCanvas first;
        const TRect cell = drawOnRed(first, 200, 40, 20, 10, "好き？LOVE", 14, style);
        const Ink reference = inkOf(first, cell, clBlack);
        ASSERT_GT(reference.count, 20);
        const int w = cell.Width(), h = cell.Height();
        struct Place {
            int x, y;
        } const places[] = {{0, 0}, {37, 5}, {-7, -3}, {200 - w / 2, 40 - h / 2}};
        for (const Place& at : places) {
            TCanvas again;
            drawOnRed(again, 200, 40, 0, 0, "x", 14);  // something else drawn in between
            again.Font.Color = Blue;
            again.Font.Style = style;
            again.Brush.Style = bsClear;
            again.TextOut(at.x, at.y, "好き？LOVE");
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int px = at.x + x, py = at.y + y;
                    if (px < 0 || py < 0 || px >= 200 || py >= 40) continue;
                    const bool inked = reference.mask[size_t(y * w + x)];
                    if (inked) ASSERT_EQ(again.Pixel(px, py), Blue) << at.x << "," << at.y << " cell " << x << "," << y;
                    else ASSERT_NE(again.Pixel(px, py), Blue) << at.x << "," << at.y << " cell " << x << "," << y;
                }
        }
    }
}

// Opaque text drawn again and again, in colours that change between draws and partly off the
// bitmap: each cell shows the same ink in the colours of its own draw, and nothing outside it
// changes.
TEST(CanvasText, RepeatedOpaqueTextTakesEachDrawsColoursAndStaysInItsCell) {
    TCanvas first;
    const TRect cell = drawOnRed(first, 200, 40, 20, 10, "好き？好き？", 14);
    const Ink reference = inkOf(first, cell, clBlack);
    ASSERT_GT(reference.count, 20);
    const int w = cell.Width(), h = cell.Height();
    struct Draw {
        TColor paper, ink;
        int x, y;
    } const draws[] = {
        {clWhite, clBlack, 0, 0},       {clBlack, Blue, 37, 5},  {clWhite, clBlack, -7, -3},
        {clWhite, clBlack, 150, 30},    {Blue, clWhite, 0, 0},   {clWhite, clBlack, 37, 5},
    };
    for (const Draw& d : draws) {
        SCOPED_TRACE(std::to_string(d.x) + "," + std::to_string(d.y));
        TCanvas c;
        drawOnRed(c, 200, 40, 0, 0, "x", 14);
        c.Pen.Color = Red;
        c.Brush.Color = Red;
        c.Rectangle(0, 0, 200, 40);
        c.Brush.Color = d.paper;
        c.Font.Color = d.ink;
        c.TextOut(d.x, d.y, "好き？好き？");
        for (int py = 0; py < 40; ++py)
            for (int px = 0; px < 200; ++px) {
                const int x = px - d.x, y = py - d.y;
                const bool inCell = x >= 0 && y >= 0 && x < w && y < h;
                const TColor expected = !inCell ? Red : reference.mask[size_t(y * w + x)] ? d.ink : d.paper;
                ASSERT_EQ(c.Pixel(px, py), expected) << "at " << px << "," << py;
            }
    }
}
