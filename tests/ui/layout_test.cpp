// The window as it is built: its settings, its nine controls and where their events go.
#include <gtest/gtest.h>

#include <string>

#include "support/GameFixture.h"

namespace {

using Layout = GameFixture;

// The button is held as a pointer to member, so the table can be built before a form exists;
// form->*row.button then picks the control from the form under test.
struct ButtonRow {
    const char* name;
    TBitBtn* TForm1::*button;
    int left, top, width, height;
    const char* caption;
    int tabOrder;
};

// The first four form two columns: the left one ends at 4 + 145 = 149, the right one starts at 152
// and ends at 297, inside the client width of 300. The rows start at 204 and 236 with a height of
// 33, so they overlap by one pixel. Tab order runs clockwise from the top left. BitBtn5 starts at
// 320, beyond the client area.
const ButtonRow buttonRows[] = {
    {"BitBtn1", &TForm1::BitBtn1, 4, 204, 145, 33, "求める", 0},
    {"BitBtn2", &TForm1::BitBtn2, 152, 204, 145, 33, "求める", 1},
    {"BitBtn3", &TForm1::BitBtn3, 152, 236, 145, 33, "与える", 2},
    {"BitBtn4", &TForm1::BitBtn4, 4, 236, 145, 33, "与える", 3},
    {"BitBtn5", &TForm1::BitBtn5, 320, 160, 33, 29, "BitBtn5", 4},
};

struct ImageRow {
    const char* name;
    TImage* TForm1::*image;
    int left, top, width, height;
};

// cg spans the full client width and ends at 200, four pixels above the first button row. bak1 and
// bak2 start at 312, to the right of the 300-pixel client area, so they lie outside the visible
// part of the window.
const ImageRow imageRows[] = {
    {"cg", &TForm1::cg, 0, 0, 300, 200},
    {"bak1", &TForm1::bak1, 312, 0, 53, 57},
    {"bak2", &TForm1::bak2, 312, 60, 53, 57},
};

}  // namespace

TEST_F(Layout, WindowSettings) {
    EXPECT_EQ(form->ClientWidth(), 300);
    EXPECT_EQ(form->ClientHeight(), 270);
    EXPECT_EQ(form->Caption(), WindowCaption);
    const std::string caption = WindowCaption;
    const std::string title = "ＶＥＬＭ３　";
    // rfind with position 0 tries a match at the start alone, which makes this a prefix test. The
    // title ends in a full-width space, and that has to match too.
    ASSERT_EQ(caption.rfind(title, 0), 0u) << caption;
    EXPECT_GT(caption.size(), title.size()) << "the credit after the title is missing";

    EXPECT_EQ(form->Font.Name, "ＭＳ Ｐゴシック");
    EXPECT_EQ(form->Font.Height, -12);
    // By the Windows convention a negative height gives the character height without internal
    // leading, so -12 stands for 12 pixels.
    EXPECT_EQ(form->Font.PixelHeight(), 12);
    EXPECT_EQ(form->Font.Charset, SHIFTJIS_CHARSET);
    EXPECT_EQ(form->Font.Color, clWindowText);
    EXPECT_EQ(form->Font.Style, TFontStyles(fsNone));
    EXPECT_FALSE(form->Visible()) << "the window shows only when the loop runs";
}

TEST_F(Layout, ButtonsSitWhereTheTableSays) {
    for (const ButtonRow& row : buttonRows) {
        SCOPED_TRACE(row.name);
        TBitBtn* b = form->*row.button;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Parent(), form);
        EXPECT_EQ(b->Left(), row.left);
        EXPECT_EQ(b->Top(), row.top);
        EXPECT_EQ(b->Width(), row.width);
        EXPECT_EQ(b->Height(), row.height);
        EXPECT_EQ(b->Caption(), row.caption);
        EXPECT_EQ(b->TabOrder(), row.tabOrder);
    }
}

TEST_F(Layout, PictureControlsAndTheTimer) {
    for (const ImageRow& row : imageRows) {
        SCOPED_TRACE(row.name);
        TImage* image = form->*row.image;
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Parent(), form);
        EXPECT_EQ(image->Left(), row.left);
        EXPECT_EQ(image->Top(), row.top);
        EXPECT_EQ(image->Width(), row.width);
        EXPECT_EQ(image->Height(), row.height);
        EXPECT_FALSE(image->HasBitmap()) << "nothing is loaded or drawn before FormCreate";
    }
    ASSERT_NE(form->Timer1, nullptr);
    EXPECT_EQ(form->Timer1->Interval(), 5);
    EXPECT_TRUE(form->Timer1->Enabled());
}

// Each button raises its own counter, so a crossed wire shows as the wrong counter moving.
TEST_F(Layout, EachButtonRunsItsOwnHandler) {
    struct Wire {
        const char* name;
        TBitBtn* TForm1::*button;
        int32_t* counter;
    };
    // BitBtn1 and BitBtn4, the left column, belong to the Left counters; BitBtn2 and BitBtn3, the
    // right column, to the Right ones. The numbering runs round the square, so it does not pair 1
    // with 2.
    const Wire wires[] = {
        {"BitBtn1", &TForm1::BitBtn1, &LeftSeekCount},
        {"BitBtn4", &TForm1::BitBtn4, &LeftGiveCount},
        {"BitBtn2", &TForm1::BitBtn2, &RightSeekCount},
        {"BitBtn3", &TForm1::BitBtn3, &RightGiveCount},
    };
    for (const Wire& w : wires) {
        SCOPED_TRACE(w.name);
        const int32_t before[] = {LeftSeekCount, LeftGiveCount, RightSeekCount, RightGiveCount};
        (form->*w.button)->Click();
        const int32_t* after[] = {&LeftSeekCount, &LeftGiveCount, &RightSeekCount, &RightGiveCount};
        // Both arrays list the counters in the same order, so before[i] belongs to *after[i].
        // Comparing addresses picks the one counter that must rise by 1; the other three must not
        // move. Counts carry over from click to click, which is why before is taken anew for each
        // button.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(*after[i], before[i] + (after[i] == w.counter ? 1 : 0)) << "counter " << i;
    }
    // gtest evaluates the streamed text only on failure, when there is an error box, so back() is
    // not called on an empty list.
    EXPECT_EQ(dialogs.count(BoxKind::Error), 0) << dialogs.boxes.back().Text;
}

TEST_F(Layout, ResetButtonAndTimerReachTheirHandlers) {
    // Memory and file both start at 7, so a reset that reached just one of them would be seen.
    PlayRecord.PlayCount = 7;
    assets.write("dat/my.dat", "7\r\n");
    form->BitBtn5->Click();
    EXPECT_EQ(PlayRecord.PlayCount, 0);
    EXPECT_EQ(assets.read("dat/my.dat"), "0\r\n");

    // The tick is raised by hand, so the test need not wait for real time, and one tick must count
    // exactly one frame.
    form->Timer1->Tick();
    EXPECT_EQ(FrameCount, 1);
    EXPECT_EQ(dialogs.boxes.size(), 0u);
}

TEST_F(Layout, GlobalsStartAtZeroAndResetPutsThemBack) {
    // Run once on the untouched globals and once after the reset. The second run proves something
    // only because the values set in between all differ from their start values.
    auto expectAllAtStart = [] {
        EXPECT_EQ(PlayRecord.PlayCount, 0);
        for (const std::string& entry : NameTable) EXPECT_TRUE(entry.empty());
        for (int32_t v : {LeftSeekCount, LeftGiveCount, RightSeekCount, RightGiveCount, LeftStage, RightStage,
                          FrameCount, ReactionTicks, CreditHidden})
            EXPECT_EQ(v, 0);
    };
    expectAllAtStart();
    PlayRecord.PlayCount = 4;
    NameTable[0] = "a";
    // Entries 0 and 225 lie far apart, so a reset that clears just the beginning of the table
    // fails.
    NameTable[225] = "z";
    LeftSeekCount = LeftGiveCount = RightSeekCount = RightGiveCount = 3;
    LeftStage = RightStage = FrameCount = ReactionTicks = CreditHidden = 1;
    ResetUnit1Globals();
    expectAllAtStart();
}

using Paths = GameFixture;

TEST_F(Paths, SuffixJoinsTheExecutablesFolder) {
    SetExeNameOverride("/opt/games/poroneka/poroneka");
    // The last part of the executable's path is dropped, the suffix takes its place and
    // backslashes become slashes.
    EXPECT_EQ(AssetPath("\\cg\\a1.bmp"), "/opt/games/poroneka/cg/a1.bmp");
    EXPECT_EQ(AssetPath("\\dat\\my.dat"), "/opt/games/poroneka/dat/my.dat");
    EXPECT_EQ(AssetPath("\\dat\\") + "name.dat", "/opt/games/poroneka/dat/name.dat");
    // With the executable directly under the root, the folder is a lone slash, and the result must
    // not start with two.
    SetExeNameOverride("/poroneka");
    EXPECT_EQ(AssetPath("\\cg\\title.bmp"), "/cg/title.bmp");
    SetExeNameOverride(assets.root() + "poroneka");
    EXPECT_EQ(AssetPath("\\cg\\title.bmp"), assets.path("cg/title.bmp"));
}

TEST_F(Paths, RealExecutableFolder) {
    SetExeNameOverride("");
    const std::string exe = Application->ExeName();
    ASSERT_FALSE(exe.empty());
    // The + 1 keeps the final slash: /a/b gives /a/. The expected path is then joined without
    // another separator.
    const std::string folder = exe.substr(0, exe.rfind('/') + 1);
    EXPECT_EQ(AssetPath("\\dat\\my.dat"), folder + "dat/my.dat");
}

// The credit line is drawn from x = 30 in 20 pt bold italic on the 300-pixel picture.
TEST_F(Layout, CreditLineFitsInThePicture) {
    const std::string credit = CreditLine;
    ASSERT_EQ(credit.rfind("by ", 0), 0u) << credit;
    EXPECT_GT(credit.size(), 3u);
    TCanvas& canvas = form->cg->Canvas();
    // The font must be set before measuring, because size, bold and italic all change the extent
    // of the text.
    canvas.Font.Size = 20;
    canvas.Font.Style = fsBold | fsItalic;
    const TRect cell = canvas.TextExtent(credit);
    EXPECT_GT(cell.Width(), 0);
    // Starting at x = 30 leaves 270 pixels for the text, and starting at y = 170 leaves 30 rows of
    // the 200.
    EXPECT_LE(30 + cell.Width(), 300) << "the credit line runs off the picture";
    EXPECT_LE(170 + cell.Height(), 200) << "the credit line runs off the bottom";
}
