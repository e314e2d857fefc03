// Pixel probes of the canvas on tiny bitmaps, at the edges where off-by-one faults hide.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Graphics.h"

namespace {

constexpr TColor Red = RGBColor(255, 0, 0), Green = RGBColor(0, 255, 0), Blue = RGBColor(0, 0, 255);

// Each source pixel its own colour, so a probe tells which one was copied.
TColor marker(int x, int y) { return RGBColor(uint8_t(10 + x), uint8_t(100 + y), 77); }

void paintMarkers(TCanvas& c, int w, int h) {
    c.SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.SetPixel(x, y, marker(x, y));
}

void fillWith(TCanvas& c, int w, int h, TColor colour) {
    c.SetSize(w, h);
    c.Brush.Color = colour;
    c.Pen.Color = colour;
    c.Rectangle(0, 0, w, h);
}

struct Probe {
    int x, y;
    TColor expected;
};

void expectProbes(const TCanvas& c, const std::vector<Probe>& probes) {
    for (const Probe& p : probes) EXPECT_EQ(c.Pixel(p.x, p.y), p.expected) << "at " << p.x << "," << p.y;
}

}  // namespace

TEST(Canvas, NewBitmapIsWhiteAndOutsideReadsBlack) {
    TCanvas c;
    EXPECT_TRUE(c.Empty());
    EXPECT_EQ(c.Pixel(0, 0), clBlack);
    c.SetSize(3, 2);
    EXPECT_FALSE(c.Empty());
    EXPECT_EQ(c.Width(), 3);
    EXPECT_EQ(c.Height(), 2);
    expectProbes(c, {{0, 0, clWhite}, {2, 1, clWhite}, {3, 0, clBlack}, {0, 2, clBlack}, {-1, 0, clBlack}});
    c.SetPixel(2, 1, Blue);
    c.SetPixel(3, 1, Red);  // outside: ignored
    expectProbes(c, {{2, 1, Blue}, {1, 1, clWhite}});
}

TEST(Canvas, EveryDrawingCallReportsAChange) {
    TCanvas c, src;
    src.SetSize(2, 2);
    int changes = 0;
    c.SetOnChange([](void* n) { ++*static_cast<int*>(n); }, &changes);
    c.SetSize(4, 4);
    c.Rectangle(0, 0, 2, 2);
    c.CopyRect(Rect(0, 0, 2, 2), src, Rect(0, 0, 2, 2));
    c.TextOut(0, 0, "a");
    c.SetPixel(1, 1, Red);
    c.Rectangle(10, 10, 20, 20);  // wholly outside, still a drawing call
    EXPECT_EQ(changes, 6);
}

TEST(CanvasRectangle, PenOutlineOnTheEdgePixelsBrushInsideRightAndBottomExclusive) {
    TCanvas c;
    c.SetSize(8, 6);
    c.Pen.Color = Red;
    c.Brush.Color = Blue;
    c.Rectangle(1, 1, 5, 4);  // covers x 1..4, y 1..3
    expectProbes(c, {
        {1, 1, Red}, {4, 1, Red}, {1, 3, Red}, {4, 3, Red},  // corners
        {2, 1, Red}, {1, 2, Red}, {4, 2, Red}, {3, 3, Red},  // sides
        {2, 2, Blue}, {3, 2, Blue},                          // inside
        {0, 0, clWhite}, {5, 1, clWhite}, {5, 3, clWhite}, {1, 4, clWhite}, {4, 4, clWhite}, {0, 2, clWhite},
    });
}

TEST(CanvasRectangle, OneLargerThanTheBitmapOnEverySideFillsItAllWithTheBrush) {
    TCanvas c;
    c.SetSize(300, 200);
    c.Brush.Color = Green;  // the pen stays black
    c.Rectangle(-1, -1, 301, 201);
    for (int x : {0, 1, 150, 298, 299})
        for (int y : {0, 1, 100, 198, 199}) EXPECT_EQ(c.Pixel(x, y), Green) << x << "," << y;
}

TEST(CanvasRectangle, ThinAndReversedRectangles) {
    TCanvas c;
    c.SetSize(6, 6);
    c.Pen.Color = Red;
    c.Brush.Color = Blue;
    c.Rectangle(2, 2, 3, 3);  // a single pixel: all outline
    expectProbes(c, {{2, 2, Red}, {3, 2, clWhite}, {2, 3, clWhite}});
    c.Rectangle(5, 5, 3, 3);  // given corner to corner the other way round
    expectProbes(c, {{3, 3, Red}, {4, 4, Red}, {5, 5, clWhite}});
    c.Rectangle(1, 0, 1, 6);  // empty
    expectProbes(c, {{1, 0, clWhite}, {1, 3, clWhite}});
    c.Brush.Style = bsClear;
    c.SetSize(6, 6);
    c.Rectangle(0, 0, 6, 6);
    expectProbes(c, {{0, 0, Red}, {5, 5, Red}, {2, 2, clWhite}});
}

// Every pixel of a bitmap after rectangles of every small width at every offset (the fill
// writes in blocks of pixels, so faults hide at the ends of a row), with the pen the brush's
// colour or its own, clipped at either side or not, against a pixel-by-pixel model.
TEST(CanvasRectangle, EveryPixelMatchesTheModelForRectanglesOfAnyWidthAndPlace) {
    constexpr int W = 45, H = 5;
    for (const bool samePen : {true, false})
        for (int left = -2; left < 6; ++left)
            for (int width = 1; width <= W + 4; ++width) {
                TCanvas c;
                c.SetSize(W, H);
                c.Brush.Color = Blue;
                c.Pen.Color = samePen ? Blue : Red;
                const int right = left + width, top = -1 + (width % 3), bottom = top + 1 + width % 7;
                c.Rectangle(left, top, right, bottom);
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x) {
                        const bool inside = x >= left && x < right && y >= top && y < bottom;
                        const bool edge = x == left || x == right - 1 || y == top || y == bottom - 1;
                        const TColor expected = !inside ? clWhite : edge ? c.Pen.Color : Blue;
                        ASSERT_EQ(c.Pixel(x, y), expected)
                            << "pixel " << x << "," << y << " of the rectangle " << left << "," << top << " to " << right
                            << "," << bottom << (samePen ? " in one colour" : " with a red pen");
                    }
            }
}

TEST(CanvasCopyRect, OneToOneIsExactAndTouchesNothingElse) {
    TCanvas src, dst;
    paintMarkers(src, 4, 4);
    fillWith(dst, 8, 8, Red);
    dst.CopyRect(Rect(2, 1, 6, 5), src, Rect(0, 0, 4, 4));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 1 && y < 5;
            EXPECT_EQ(dst.Pixel(x, y), inside ? marker(x - 2, y - 1) : Red) << x << "," << y;
        }
}

// Same size is not enough for a straight copy: one rectangle reversed mirrors the pixels,
// both reversed cancel out.
TEST(CanvasCopyRect, SameSizeCopiesMirrorOnlyWhenTheRectanglesDisagree) {
    struct Case {
        const char* name;
        TRect dest, source;
        bool flipX, flipY;
    } const cases[] = {
        {"right to left", Rect(4, 0, 0, 4), Rect(0, 0, 4, 4), true, false},
        {"bottom to top", Rect(0, 0, 4, 4), Rect(0, 4, 4, 0), false, true},
        {"both corners swapped", Rect(4, 4, 0, 0), Rect(0, 0, 4, 4), true, true},
        {"both rectangles reversed", Rect(4, 4, 0, 0), Rect(4, 4, 0, 0), false, false},
    };
    for (const Case& c : cases) {
        TCanvas src, dst;
        paintMarkers(src, 4, 4);
        fillWith(dst, 4, 4, Red);
        dst.CopyRect(c.dest, src, c.source);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(dst.Pixel(x, y), marker(c.flipX ? 3 - x : x, c.flipY ? 3 - y : y))
                    << c.name << " at " << x << "," << y;
    }
}

TEST(CanvasCopyRect, EnlargingTwiceReplicatesEachPixel) {
    TCanvas src, dst;
    paintMarkers(src, 3, 2);
    dst.SetSize(6, 4);
    dst.CopyRect(Rect(0, 0, 6, 4), src, Rect(0, 0, 3, 2));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(dst.Pixel(x, y), marker(x / 2, y / 2)) << x << "," << y;
}

TEST(CanvasCopyRect, ShrinkingTakesThePixelUnderEachDestinationCentre) {
    TCanvas src, dst;
    paintMarkers(src, 4, 6);
    dst.SetSize(2, 2);
    dst.CopyRect(Rect(0, 0, 2, 2), src, Rect(0, 0, 4, 6));
    // Centres at 0.5 and 1.5 of 2 map to 1 and 3 of 4, and to 1.5 and 4.5 of 6.
    expectProbes(dst, {{0, 0, marker(1, 1)}, {1, 0, marker(3, 1)}, {0, 1, marker(1, 4)}, {1, 1, marker(3, 4)}});
}

TEST(CanvasCopyRect, ZoomRectanglesOfTheScreenMatchTheCentreRule) {
    TCanvas src, dst;
    paintMarkers(src, 150, 200);
    dst.SetSize(300, 200);
    for (const TRect s : {Rect(30, 30, 120, 170), Rect(59, 59, 91, 141), Rect(45, 31, 100, 150)}) {
        dst.CopyRect(Rect(150, 0, 300, 200), src, s);
        for (int y = 0; y < 200; ++y)
            for (int x = 150; x < 300; ++x) {
                const int sx = s.Left + int(std::floor((x - 150 + 0.5) * s.Width() / 150.0));
                const int sy = s.Top + int(std::floor((y + 0.5) * s.Height() / 200.0));
                ASSERT_EQ(dst.Pixel(x, y), marker(sx, sy)) << x << "," << y << " from " << s.Left << "," << s.Top;
            }
        // Both ends of the source range are reached.
        EXPECT_EQ(dst.Pixel(150, 0), marker(s.Left, s.Top));
        EXPECT_EQ(dst.Pixel(299, 199), marker(s.Right - 1, s.Bottom - 1));
    }
}

TEST(CanvasCopyRect, SourceBeyondASmallerBitmapReadsBlack) {
    TCanvas back, screen;
    back.SetSize(53, 57);  // a back picture whose file never loaded
    fillWith(screen, 300, 200, Red);
    screen.CopyRect(Rect(0, 0, 150, 200), back, Rect(0, 0, 150, 200));
    expectProbes(screen, {{0, 0, clWhite}, {52, 56, clWhite}, {53, 0, clBlack}, {0, 57, clBlack}, {53, 57, clBlack},
                          {149, 199, clBlack}, {150, 0, Red}, {299, 199, Red}});
    TCanvas empty;
    screen.CopyRect(Rect(150, 0, 300, 200), empty, Rect(0, 0, 150, 200));
    expectProbes(screen, {{150, 0, clBlack}, {299, 199, clBlack}});
    screen.CopyRect(Rect(0, 0, 2, 2), back, Rect(-1, -1, 1, 1));  // before the top-left corner too
    expectProbes(screen, {{0, 0, clBlack}, {1, 0, clBlack}, {0, 1, clBlack}, {1, 1, clWhite}});

    TCanvas small, row;
    paintMarkers(small, 4, 4);
    fillWith(row, 8, 1, Red);
    row.CopyRect(Rect(1, 0, 7, 1), small, Rect(-1, 2, 5, 3));  // one beyond each end of the source row
    expectProbes(row, {{0, 0, Red}, {1, 0, clBlack}, {2, 0, marker(0, 2)}, {5, 0, marker(3, 2)}, {6, 0, clBlack},
                       {7, 0, Red}});
    row.CopyRect(Rect(0, 0, 8, 1), small, Rect(4, 0, 12, 1));  // wholly beyond the right edge
    expectProbes(row, {{0, 0, clBlack}, {7, 0, clBlack}});
}

TEST(CanvasCopyRect, DestinationIsClippedToTheBitmap) {
    TCanvas src, dst;
    paintMarkers(src, 4, 4);
    fillWith(dst, 4, 4, Red);
    dst.CopyRect(Rect(-2, -2, 2, 2), src, Rect(0, 0, 4, 4));
    expectProbes(dst, {{0, 0, marker(2, 2)}, {1, 1, marker(3, 3)}, {2, 0, Red}, {0, 2, Red}});
    dst.CopyRect(Rect(3, 3, 7, 7), src, Rect(0, 0, 4, 4));
    expectProbes(dst, {{3, 3, marker(0, 0)}, {2, 3, Red}, {3, 2, Red}});
    dst.CopyRect(Rect(10, 10, 20, 20), src, Rect(0, 0, 4, 4));  // wholly outside: nothing
    dst.CopyRect(Rect(0, 0, 4, 4), src, Rect(0, 0, 0, 4));      // empty source: nothing
    expectProbes(dst, {{3, 3, marker(0, 0)}, {2, 3, Red}});
}

TEST(CanvasCopyRect, OverlappingCopyOntoItselfReadsThePixelsAsTheyWere) {
    TCanvas c;
    paintMarkers(c, 5, 1);
    c.CopyRect(Rect(1, 0, 5, 1), c, Rect(0, 0, 4, 1));
    expectProbes(c, {{0, 0, marker(0, 0)}, {1, 0, marker(0, 0)}, {2, 0, marker(1, 0)}, {4, 0, marker(3, 0)}});
    // Rows moved down: each row reads the one above as it was, not as just overwritten.
    paintMarkers(c, 2, 4);
    c.CopyRect(Rect(0, 1, 2, 4), c, Rect(0, 0, 2, 3));
    expectProbes(c, {{0, 0, marker(0, 0)}, {1, 1, marker(1, 0)}, {0, 2, marker(0, 1)}, {1, 3, marker(1, 2)}});
}
