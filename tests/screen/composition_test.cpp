// Picture frames: the plain composition and the zoom into one half.
#include <set>

#include "ScreenFixture.h"

namespace {
// Blue value of each pixel in the left back picture. Since the two tags differ, a drawn pixel's
// blue tells which picture it was read from, while red and green tell the column and row.
constexpr int LeftTag = 77;
constexpr int RightTag = 177;
}

// Replaces the solid title pictures of the base fixture with gradients, so that a test can check
// where each drawn pixel was read from. Both pictures stay under 256 pixels each way, because a
// coordinate has to fit in one colour byte.
class CompositionTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        CreditHidden = 1;
        // Larger than a half on the left, so reading beyond (150, 200) would show.
        loadGradient(form->bak1, "left.bmp", 200, 250, LeftTag);
        // Exactly the size of a half, so screen column 150 shows column 0 and screen column 299
        // shows column 149.
        loadGradient(form->bak2, "right.bmp", 150, 200, RightTag);
    }
};

TEST_F(CompositionTest, PlainFrameCopiesEachBackPictureOntoItsHalf) {
    // The first draw of a picture frame picks the composition: 0 zooms, and 1 to 4 must all give
    // the same plain copy.
    for (int32_t choice : {1, 2, 3, 4}) {
        SCOPED_TRACE("composition choice " + std::to_string(choice));
        // Wipes what the previous choice drew; otherwise a choice that drew nothing would still
        // pass on the old picture. The rectangle reaches one pixel beyond each edge, which puts
        // its outline off the picture.
        screen().Brush.Color = clBlack;
        screen().Rectangle(-1, -1, 301, 201);
        // The tick raises this to 1, and odd frames are picture frames.
        FrameCount = 0;
        random.push({choice});
        tick();
        EXPECT_EQ(firstBad(Left, [](int x, int y, TColor c) { return c == GradientPixel(x, y, LeftTag); }), "");
        EXPECT_EQ(firstBad(Right, [](int x, int y, TColor c) { return c == GradientPixel(x - 150, y, RightTag); }), "");
    }
}

// The draws of a zoom after the composition choice, in the order they are made. The last four,
// each 0 to 29, move the edges of the source rectangle inwards from (30, 30, 120, 170).
struct ZoomCase {
    int32_t side, b, r, t, l;
};
std::ostream& operator<<(std::ostream& o, const ZoomCase& z) {
    return o << "side " << z.side << ", b " << z.b << ", r " << z.r << ", t " << z.t << ", l " << z.l;
}

class ZoomTest : public CompositionTest, public ::testing::WithParamInterface<ZoomCase> {};

// On a fresh canvas, so the half not drawn keeps the white of the new bitmap.
TEST_P(ZoomTest, StretchesTheSourceRectangleOntoOneHalf) {
    const ZoomCase z = GetParam();
    // For example b 1, r 2, t 3, l 4 gives (34, 33, 118, 169), which is 84 by 136 pixels. The
    // largest source is 90 by 140, smaller than a half, so every zoom enlarges.
    const TRect source = Rect(30 + z.l, 30 + z.t, 120 - z.r, 170 - z.b);
    const TRect drawn = z.side == 0 ? Left : Right;
    const TRect kept = z.side == 0 ? Right : Left;
    const int tag = z.side == 0 ? LeftTag : RightTag;
    random.push({0, z.side, z.b, z.r, z.t, z.l});
    tick();
    ASSERT_EQ(FrameCount, 1);

    EXPECT_EQ(firstNot(kept, clWhite), "");
    // Every pixel comes from inside the source rectangle of the right picture, and the
    // enlargement keeps columns and rows straight.
    const int x0 = drawn.Left;
    EXPECT_EQ(firstBad(drawn,
                       [&](int x, int y, TColor c) {
                           // Blue proves the right picture, and red and green prove a position
                           // inside the source. Comparing with row 0 and with the half's first
                           // column proves that a whole screen column shares one source column,
                           // and a whole row one source row.
                           return GetBValue(c) == tag && GetRValue(c) >= source.Left && GetRValue(c) < source.Right &&
                                  GetGValue(c) >= source.Top && GetGValue(c) < source.Bottom &&
                                  GetRValue(c) == GetRValue(at(x, 0)) && GetGValue(c) == GetGValue(at(x0, y));
                       }),
              "");
    // Enlarging replicates pixels: each source column and row shows, in order, edges included.
    std::vector<int> columns, rows;
    // Collapses each run of equal reds along the top row into one entry. With no insets on the
    // left, 150 screen columns shrink to the 90 values 30 to 119.
    for (int x = drawn.Left; x < drawn.Right; ++x)
        if (columns.empty() || columns.back() != GetRValue(at(x, 0))) columns.push_back(GetRValue(at(x, 0)));
    for (int y = 0; y < 200; ++y)
        if (rows.empty() || rows.back() != GetGValue(at(x0, y))) rows.push_back(GetGValue(at(x0, y)));
    std::vector<int> wantColumns, wantRows;
    for (int x = source.Left; x < source.Right; ++x) wantColumns.push_back(x);
    for (int y = source.Top; y < source.Bottom; ++y) wantRows.push_back(y);
    // Equal lists mean that no source column was skipped, repeated later or shown out of order.
    EXPECT_EQ(columns, wantColumns);
    EXPECT_EQ(rows, wantRows);
}

// Covers both ends of the inset range on each side. The cases with four different insets would
// expose two draws being swapped, which equal insets cannot.
INSTANTIATE_TEST_SUITE_P(Rectangles, ZoomTest,
                         ::testing::Values(ZoomCase{0, 0, 0, 0, 0}, ZoomCase{0, 29, 29, 29, 29}, ZoomCase{1, 0, 0, 0, 0},
                                           ZoomCase{1, 29, 29, 29, 29}, ZoomCase{0, 1, 2, 3, 4},
                                           ZoomCase{1, 4, 3, 2, 1}, ZoomCase{0, 29, 0, 0, 29},
                                           ZoomCase{1, 0, 29, 29, 0}));

struct KeptCase {
    const char* name;
    int32_t side;
    bool reaction;  // a white frame with an overlay text, else the black frame with the credit line
};
std::ostream& operator<<(std::ostream& o, const KeptCase& c) { return o << c.name; }

class KeptHalfTest : public CompositionTest, public ::testing::WithParamInterface<KeptCase> {};

// Runs a blank frame and then a zoom, and compares the half outside the zoom before and after. A
// zoom must leave that half alone, text included.
TEST_P(KeptHalfTest, HalfNotZoomedKeepsTheBlankFrameAndItsText) {
    const KeptCase c = GetParam();
    CreditHidden = c.reaction ? 1 : 0;
    ReactionTicks = c.reaction ? 2 : 0;
    FrameCount = 1;
    random.push({4});  // "LOVE LOVE ..." reaches into both halves
    // Without a countdown the blank frame draws no random number, so the 4 would be left for the
    // next tick, which would take it as a plain composition instead of a zoom.
    if (!c.reaction) random.values.clear();
    tick();
    const TRect kept = c.side == 0 ? Right : Left;
    const TColor background = c.reaction ? clWhite : clBlack;
    // Guards against comparing two empty halves. The credit line is only required to reach the
    // left half, so the case that keeps the right half after a credit frame skips this check.
    if (c.reaction || c.side == 1) {
        ASSERT_NE(firstNot(kept, background), "") << "the kept half should carry some text";
    }
    const std::vector<TColor> before = snapshot(kept);

    // The reaction case left the countdown at 1; the next tick would end it and reload the back
    // pictures.
    ReactionTicks = 0;
    random.push({0, c.side, 7, 8, 9, 10});
    tick();
    ASSERT_EQ(FrameCount, 3);
    EXPECT_TRUE(snapshot(kept) == before) << "the half not zoomed changed";
    // Every pixel must carry the picture's tag, so no text of the blank frame may remain in the
    // zoomed half.
    EXPECT_EQ(firstBad(c.side == 0 ? Left : Right,
                       [&](int, int, TColor cl) { return GetBValue(cl) == (c.side == 0 ? LeftTag : RightTag); }),
              "");
}

INSTANTIATE_TEST_SUITE_P(Frames, KeptHalfTest,
                         ::testing::Values(KeptCase{"leftZoomAfterOverlay", 0, true},
                                           KeptCase{"rightZoomAfterOverlay", 1, true},
                                           KeptCase{"leftZoomAfterCredit", 0, false},
                                           KeptCase{"rightZoomAfterCredit", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });
