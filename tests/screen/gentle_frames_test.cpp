// Gentle mode tick by tick: no blank fields, a thin frame for a press, texts as in the
// default mode, and picture changes that come a few rows at a time.
#include <set>

#include "ScreenFixture.h"

namespace {
constexpr int LeftTag = 60;
constexpr int RightTag = 160;
constexpr int Band = 3;  // the press mark's width

bool InBand(int x, int y) { return x < Band || y < Band || x >= 300 - Band || y >= 200 - Band; }
}  // namespace

class GentleFramesTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        GentleMode = true;
        CreditHidden = 1;
    }
    // A plain picture frame, so the screen shows both back pictures.
    void showPlain() {
        random.push({1});
        tick();
        ASSERT_EQ(FrameCount % 2, 1);
    }
};

TEST_F(GentleFramesTest, FirstTickShowsTheTitlePicturesWhole) {
    tick();
    EXPECT_EQ(FrameCount, 1);
    EXPECT_EQ(firstNot(Whole, color("title.bmp")), "");
}

struct CreditCase {
    const char* name;
    int32_t creditHidden;
};
std::ostream& operator<<(std::ostream& o, const CreditCase& c) { return o << c.name; }

class GentleBlankTest : public GentleFramesTest, public ::testing::WithParamInterface<CreditCase> {};

// Where the default mode fills the picture black, the last picture stays; only the credit
// line, while it is shown, is drawn over it.
TEST_P(GentleBlankTest, BlankTickKeepsTheLastPicture) {
    CreditHidden = GetParam().creditHidden;
    showPlain();
    const std::vector<TColor> before = snapshot(Whole);
    tick();
    ASSERT_EQ(FrameCount % 2, 0);
    TCanvas measure;
    measure.Font.Size = 20;
    measure.Font.Style = fsBold | fsItalic;
    const TRect cell = measure.TextExtent(CreditLine);
    const TRect credit = Rect(30, 170, 30 + cell.Width(), 170 + cell.Height());
    int changed = 0;
    EXPECT_EQ(firstBad(Whole,
                       [&](int x, int y, TColor c) {
                           const bool inCredit = CreditHidden == 0 && x >= credit.Left && x < credit.Right &&
                                                 y >= credit.Top && y < credit.Bottom;
                           changed += c != before[size_t(y * 300 + x)];
                           return inCredit || c == before[size_t(y * 300 + x)];
                       }),
              "");
    if (CreditHidden == 0) {
        EXPECT_GT(changed, 0) << "no credit line";
    }
    EXPECT_EQ(random.bounds.size(), 1u) << "a blank tick draws no random number";
}

INSTANTIATE_TEST_SUITE_P(Credit, GentleBlankTest,
                         ::testing::Values(CreditCase{"afterThePress", 1}, CreditCase{"withTheCreditLine", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GentleFramesTest, PressIsMarkedByAThinLightFrame) {
    showPlain();
    ReactionTicks = 2;
    random.push({14});  // no overlay text
    tick();
    EXPECT_EQ(ReactionTicks, 1);
    const TColor title = color("title.bmp");
    EXPECT_EQ(firstBad(Whole, [&](int x, int y, TColor c) { return c == (InBand(x, y) ? clWhite : title); }), "");
    EXPECT_EQ(screen().Pen.Color, clBlack) << "the screen's pen stays black";

    random.push({2});
    tick();  // the next picture frame takes the mark away
    EXPECT_EQ(firstNot(Whole, title), "");
}

// Each overlay is drawn as in the default mode: on a white field there, over the picture here,
// with the same ink in the same place and the same white cell around it.
TEST_F(GentleFramesTest, OverlayTextsAsInTheDefaultMode) {
    for (int32_t k : {0, 4, 6, 9, 13}) {
        SCOPED_TRACE("k " + std::to_string(k));
        GentleMode = false;
        ReactionTicks = 2;
        FrameCount = 1;
        random.push({k});
        tick();
        const std::vector<TColor> plain = snapshot(Whole);

        GentleMode = true;
        ReactionTicks = 0;  // no reload of the base pictures in between
        FrameCount = 0;
        showPlain();
        ReactionTicks = 2;
        random.push({k});
        tick();
        ReactionTicks = 0;
        const TColor title = color("title.bmp");
        int ink = 0;
        EXPECT_EQ(firstBad(Whole,
                           [&](int x, int y, TColor c) {
                               const TColor p = plain[size_t(y * 300 + x)];
                               if (p != clWhite) {  // the default's ink is all there
                                   ++ink;
                                   return c == p;
                               }
                               // Elsewhere: the white of a cell or of the mark, or the picture.
                               return c == clWhite || (c == title && !InBand(x, y));
                           }),
                  "");
        EXPECT_GT(ink, 0);

        random.push({3});
        tick();  // gone with the next picture frame, as in the default mode
        EXPECT_EQ(firstNot(Whole, title), "");
    }
}

// A zoom, like any change of the picture, comes one eighth of the rows at a time; the half
// not zoomed keeps the picture it showed, not a field.
TEST_F(GentleFramesTest, ZoomShowsThroughOneEighthOfTheRowsAndTheOtherHalfKeepsThePicture) {
    for (int side : {0, 1}) {
        SCOPED_TRACE("side " + std::to_string(side));
        FrameCount = 0;
        loadGradient(form->bak1, "left.bmp", 150, 200, LeftTag);
        loadGradient(form->bak2, "right.bmp", 150, 200, RightTag);
        // Eight plain frames bring every row to the plain composition.
        for (int i = 0; i < 8; ++i) {
            showPlain();
            tick();
        }
        auto plainAt = [](int x, int y) {
            return x < 150 ? GradientPixel(x, y, LeftTag) : GradientPixel(x - 150, y, RightTag);
        };
        ASSERT_EQ(firstBad(Whole, [&](int x, int y, TColor c) { return c == plainAt(x, y); }), "");

        random.push({0, side, 3, 4, 5, 6});
        tick();
        std::set<int> rows, shares;
        const TRect zoomed = side == 0 ? Left : Right;
        EXPECT_EQ(firstBad(Whole,
                           [&](int x, int y, TColor c) {
                               if (c == plainAt(x, y)) return true;
                               rows.insert(y);
                               shares.insert(y % 8);
                               return x >= zoomed.Left && x < zoomed.Right;
                           }),
                  "")
            << "the half not zoomed changed";
        EXPECT_EQ(shares.size(), 1u) << "the zoom came in more than one share of rows";
        EXPECT_GT(rows.size(), 0u) << "the zoom did not show";
        EXPECT_LE(rows.size(), 25u);

        // Plain frames take it away again, a share at a time, and in eight frames it is gone.
        for (int i = 0; i < 8; ++i) {
            tick();
            showPlain();
        }
        EXPECT_EQ(firstBad(Whole, [&](int x, int y, TColor c) { return c == plainAt(x, y); }), "");
    }
}

// A reaction picture shows on the picture frame after the press, as a share of rows, and the
// countdown reloads the base pictures on the same tick as in the default mode.
TEST_F(GentleFramesTest, ReactionPictureShowsThroughAndTheCountdownRunsAsUsual) {
    showPlain();
    load(form->bak1, "a2.bmp");
    ReactionTicks = 2;
    random.push({14});
    tick();
    random.push({1});
    tick();
    EXPECT_EQ(ReactionTicks, 0);
    EXPECT_EQ(form->bak1->Canvas().Pixel(10, 10), color("a1.bmp"));
    EXPECT_EQ(form->bak2->Canvas().Pixel(10, 10), color("b1.bmp"));
    int reactionRows = 0;
    for (int y = 0; y < 200; ++y) reactionRows += at(10, y) == color("a2.bmp");
    EXPECT_GT(reactionRows, 0);
    EXPECT_LE(reactionRows, 25);
    EXPECT_EQ(firstNot(Right, color("title.bmp")), "");
}
