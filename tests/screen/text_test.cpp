// White reaction frames with their overlay texts, and the credit line on black frames.
#include <algorithm>

#include "ScreenFixture.h"

namespace {

struct Position {
    int x, y;
};

// A canvas of the screen's size showing what the tick should have drawn.
struct Expected {
    TCanvas canvas;
    // Rectangle outlines with the pen and fills with the brush, so both take the background; a pen
    // of another colour would leave a border that fails the comparison.
    Expected(TColor background) {
        canvas.SetSize(300, 200);
        canvas.Brush.Color = background;
        canvas.Pen.Color = background;
        canvas.Rectangle(0, 0, 300, 200);
    }
    // TextOut also fills the text's cell with the brush colour, so where cells overlap a later
    // call covers an earlier one. Calls must follow the order in which the tick draws.
    void text(TColor ink, TFontStyles style, int points, TColor brush, const std::vector<Position>& at,
              const std::string& s) {
        canvas.Font.Color = ink;
        canvas.Font.Style = style;
        canvas.Font.Size = points;
        canvas.Brush.Color = brush;
        for (const Position& p : at) canvas.TextOut(p.x, p.y, s);
    }
};

}  // namespace

class TextTest : public ScreenFixture {
protected:
    std::string differenceFrom(TCanvas& expected) {
        return firstBad(Whole, [&](int x, int y, TColor c) { return c == expected.Pixel(x, y); });
    }
    // Leaves the canvas font as another draw would have left it.
    void dirtyFont(TColor ink, TFontStyles style, int points, TColor brush) {
        // Callers pass values that differ from the expected draw in all four settings, so a tick
        // that relies on a leftover one shows up as a pixel difference.
        screen().Font.Color = ink;
        screen().Font.Style = style;
        screen().Font.Size = points;
        screen().Brush.Color = brush;
    }
};

struct OverlayCase {
    int32_t k;
    std::string text;
    std::vector<Position> at;
};
std::ostream& operator<<(std::ostream& o, const OverlayCase& c) { return o << "k " << c.k << " \"" << c.text << "\""; }

class OverlayTest : public TextTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(OverlayTest, DrawsTheRowsTextAtItsPositions) {
    const OverlayCase& c = GetParam();
    CreditHidden = 1;
    ReactionTicks = 2;
    // The tick moves the count from 1 to 2, and even counts are the blank frames; with the
    // countdown running, that frame is white and takes the text for k.
    FrameCount = 1;
    dirtyFont(clBlue, fsBold | fsItalic, 20, clBlack);
    random.push({c.k});
    tick();
    ASSERT_EQ(FrameCount, 2);

    // The ink lies in the text's cells, each beginning at its position.
    const TRect cell = screen().TextExtent(c.text);
    ASSERT_GT(cell.Width(), 0);
    bool ink = false;
    // A wholly white frame would satisfy the cell check, so the predicate also notes whether it
    // met any ink.
    EXPECT_EQ(firstBad(Whole,
                       [&](int x, int y, TColor px) {
                           if (px == clWhite) return true;
                           ink = true;
                           return std::any_of(c.at.begin(), c.at.end(), [&](const Position& p) {
                               return x >= p.x && x < p.x + cell.Width() && y >= p.y && y < p.y + cell.Height();
                           });
                       }),
              "");
    EXPECT_TRUE(ink);

    Expected expected(clWhite);
    expected.text(clBlack, fsNone, 14, clWhite, c.at, c.text);
    EXPECT_EQ(differenceFrom(expected.canvas), "");
}

// Leading spaces belong to a row: they push its ink to the right of the listed position, so
// trimming them fails the pixel comparison.
INSTANTIATE_TEST_SUITE_P(Rows, OverlayTest, ::testing::Values(
    OverlayCase{0, " 痛い････ ", {{100, 90}}},
    OverlayCase{1, "-ＶＥＬＭ-", {{100, 90}}},
    OverlayCase{2, "   LOVE   ", {{100, 90}}},
    OverlayCase{3, " ＬＯＶＥ ", {{100, 90}}},
    OverlayCase{4, "LOVE LOVE LOVE LOVE LOVE LOVE", {{30, 90}}},
    OverlayCase{5, " 寂しい？", {{100, 90}}},
    OverlayCase{6, "好き？好き？好き？好き？好き？", {{30, 30}, {30, 70}, {30, 110}, {30, 150}}},
    OverlayCase{7, " キライ？", {{100, 90}}},
    OverlayCase{8, " 痛い････ ", {{100, 90}}},
    OverlayCase{9, " ダイスキ････", {{90, 90}}},
    OverlayCase{10, " 君のこと ", {{100, 90}}},
    OverlayCase{11, " remenber ", {{100, 90}}},
    OverlayCase{12, " I love you.. ", {{90, 90}}},
    OverlayCase{13, " NEVER LEFT FORM YOU ", {{80, 90}}}),
    [](const auto& info) { return "k" + std::to_string(info.param.k); });

TEST_F(TextTest, NoTextForTheOtherDraws) {
    CreditHidden = 1;
    for (int32_t k : {14, 15, 31, 49}) {
        SCOPED_TRACE("k " + std::to_string(k));
        // A tick changes both the countdown and the frame count, so they are set again for every
        // k. The table of texts ends at 13, which makes 14 the first k without one.
        ReactionTicks = 2;
        FrameCount = 1;
        random.push({k});
        tick();
        EXPECT_EQ(firstNot(Whole, clWhite), "");
    }
}

TEST_F(TextTest, TextOnlyOnTheBlankFrameOfTheCountdown) {
    CreditHidden = 1;
    ReactionTicks = 2;
    FrameCount = 0;
    random.push({1});
    tick();  // picture frame: no k is drawn
    EXPECT_EQ(firstNot(Whole, color("title.bmp")), "");
    // The single entry is the picture frame's own draw, answered by the pushed 1; a draw for the
    // text would have added a second bound.
    EXPECT_EQ(random.bounds, std::vector<int32_t>{5});
}

TEST_F(TextTest, CreditLineOnBlankFramesUntilThePress) {
    FrameCount = 1;
    dirtyFont(clBlack, fsNone, 14, clWhite);
    tick();

    Expected expected(clBlack);
    expected.text(clBlue, fsBold | fsItalic, 20, clBlack, {{30, 170}}, CreditLine);
    EXPECT_EQ(differenceFrom(expected.canvas), "");
    // Blue ink on black only, and the whole line inside the picture's width.
    bool blue = false;
    // Shades between black and blue pass, as only red and green must be 0, but at least one pixel
    // needs blue above 160.
    EXPECT_EQ(firstBad(Whole,
                       [&](int, int, TColor c) {
                           blue = blue || GetBValue(c) > 160;
                           return GetRValue(c) == 0 && GetGValue(c) == 0;
                       }),
              "");
    EXPECT_TRUE(blue);
    // Measured with the font the tick left on the screen canvas. From (30, 170) the cell may be at
    // most 270 wide and 30 high.
    const TRect cell = screen().TextExtent(CreditLine);
    EXPECT_LE(30 + cell.Width(), 300) << "the credit line is cut off at the right";
    EXPECT_LE(170 + cell.Height(), 200) << "the credit line is cut off at the bottom";

    tick();  // a picture frame covers it
    EXPECT_EQ(firstNot(Whole, color("title.bmp")), "");

    CreditHidden = 1;  // what every press does
    // Frame 4 is blank like frame 2, so only CreditHidden accounts for the missing line.
    tick();
    EXPECT_EQ(firstNot(Whole, clBlack), "");
}

TEST_F(TextTest, CreditLineDrawnOverTheOverlayText) {
    CreditHidden = 0;
    ReactionTicks = 2;
    FrameCount = 1;
    random.push({6});
    tick();
    // The field is white because the countdown runs, yet the credit keeps its black cell. The
    // lowest overlay line starts at y 150, just above the credit at 170, so swapping the two text
    // calls could change the pixels where their cells meet.
    Expected expected(clWhite);
    expected.text(clBlack, fsNone, 14, clWhite, {{30, 30}, {30, 70}, {30, 110}, {30, 150}},
                  "好き？好き？好き？好き？好き？");
    expected.text(clBlue, fsBold | fsItalic, 20, clBlack, {{30, 170}}, CreditLine);
    EXPECT_EQ(differenceFrom(expected.canvas), "");
}
