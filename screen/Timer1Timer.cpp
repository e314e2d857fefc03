#include <cstdint>
#include <iterator>
#include <memory>

#include "platform/Random.h"
#include "ui/Unit1.h"

namespace {

struct TextPosition {
    int X, Y;
};

// What a white reaction frame may carry: row k of the table for a draw k below 14.
// Texts are drawn as they stand, blanks included.
struct OverlayText {
    const char* Text;
    int Count;  // how many of At are used
    TextPosition At[4];
};

constexpr int OverlayChance = 50;
constexpr OverlayText Overlays[] = {
    {" 痛い････ ", 1, {{100, 90}}},  // 0
    {"-ＶＥＬＭ-", 1, {{100, 90}}},  // 1
    {"   LOVE   ", 1, {{100, 90}}},  // 2
    {" ＬＯＶＥ ", 1, {{100, 90}}},  // 3
    {"LOVE LOVE LOVE LOVE LOVE LOVE", 1, {{30, 90}}},  // 4
    {" 寂しい？", 1, {{100, 90}}},  // 5
    {"好き？好き？好き？好き？好き？", 4, {{30, 30}, {30, 70}, {30, 110}, {30, 150}}},  // 6
    {" キライ？", 1, {{100, 90}}},  // 7
    {" 痛い････ ", 1, {{100, 90}}},  // 8
    {" ダイスキ････", 1, {{90, 90}}},  // 9
    {" 君のこと ", 1, {{100, 90}}},  // 10
    {" remenber ", 1, {{100, 90}}},  // 11
    {" I love you.. ", 1, {{90, 90}}},  // 12
    {" NEVER LEFT FORM YOU ", 1, {{80, 90}}},  // 13
};
static_assert(std::size(Overlays) == 14);

constexpr TRect LeftHalf = Rect(0, 0, 150, 200);
constexpr TRect RightHalf = Rect(150, 0, 300, 200);
constexpr TRect BackPicture = Rect(0, 0, 150, 200);
constexpr int ScreenWidth = 300, ScreenHeight = 200;
constexpr TRect Whole = Rect(0, 0, ScreenWidth, ScreenHeight);

// Gentle mode renews rows y with y % 8 == share, the shares in an order that spreads
// consecutive ones over the picture.
constexpr int GentleRowShares = 8;
constexpr int GentleRowOrder[GentleRowShares] = {0, 4, 2, 6, 1, 5, 3, 7};

// Size is what counts on this canvas; a pixel height left from elsewhere would override it.
void SetFont(TCanvas& canvas, TColor color, TFontStyles style, int points) {
    canvas.Font.Color = color;
    canvas.Font.Style = style;
    canvas.Font.Size = points;
    canvas.Font.Height = 0;
}

// Gentle mode keeps the last picture where a blank field would come, and marks a press
// with a thin light frame around the picture instead of the white field: a change too small
// in area to flash.
void MarkPress(TCanvas& screen) {
    constexpr int Band = 3;
    const TColor pen = screen.Pen.Color;
    screen.Brush.Color = clWhite;
    screen.Pen.Color = clWhite;
    screen.Rectangle(0, 0, ScreenWidth, Band);
    screen.Rectangle(0, ScreenHeight - Band, ScreenWidth, ScreenHeight);
    screen.Rectangle(0, Band, Band, ScreenHeight - Band);
    screen.Rectangle(ScreenWidth - Band, Band, ScreenWidth, ScreenHeight - Band);
    screen.Pen.Color = pen;  // the screen's pen stays black
}

// Gentle mode: the composition a picture frame asks for, and the picture the screen shows,
// which moves towards it a few rows at a time.
struct GentleScreen {
    TCanvas Target;
    TCanvas Shown;
    int Step = 0;
};
std::unique_ptr<GentleScreen> gentle;

// A picture frame: both halves, or in one case of five a zoom into one half while the other
// keeps what it showed. Tells which halves were drawn.
void ComposePicture(TCanvas& onto, TImage& bak1, TImage& bak2, bool& left, bool& right) {
    if (Random(5) != 0) {
        onto.CopyRect(LeftHalf, bak1.Canvas(), BackPicture);
        onto.CopyRect(RightHalf, bak2.Canvas(), BackPicture);
        left = right = true;
        return;
    }
    const int32_t side = Random(2);
    const int32_t b = Random(30);
    const int32_t r = Random(30);
    const int32_t t = Random(30);
    const int32_t l = Random(30);
    const TRect source = Rect(30 + l, 30 + t, 120 - r, 170 - b);
    left = side == 0;
    right = !left;
    if (left)
        onto.CopyRect(LeftHalf, bak1.Canvas(), source);
    else
        onto.CopyRect(RightHalf, bak2.Canvas(), source);
}

// Gentle mode: what a picture frame asks for is composed out of sight, and the shown picture
// takes one eighth of its rows from it per frame, so no frame changes more than an eighth of
// the picture and a row changes at most four times a second: a zoom or a reaction picture
// shows through as a veil of lines instead of a flash. Halves the frame did not draw keep
// what they showed, texts included, as in the default mode.
void ShowGently(GentleScreen& g, TCanvas& screen, bool left, bool right) {
    if (g.Shown.Empty()) {
        // The first picture comes whole: there is nothing yet for it to flash against.
        g.Shown.SetSize(ScreenWidth, ScreenHeight);
        g.Shown.CopyRect(Whole, g.Target, Whole);
    } else {
        const int first = GentleRowOrder[g.Step];
        g.Step = (g.Step + 1) % GentleRowShares;
        for (int y = first; y < ScreenHeight; y += GentleRowShares)
            g.Shown.CopyRect(Rect(0, y, ScreenWidth, y + 1), g.Target, Rect(0, y, ScreenWidth, y + 1));
    }
    if (left) screen.CopyRect(LeftHalf, g.Shown, LeftHalf);
    if (right) screen.CopyRect(RightHalf, g.Shown, RightHalf);
}

}  // namespace

void ResetGentleScreen() { gentle.reset(); }

void TForm1::Timer1Timer(TObject*) {
    FrameCount += 1;
    if (FrameCount > 99) FrameCount = 0;
    const bool blankFrame = FrameCount % 2 == 0;
    TCanvas& screen = cg->Canvas();

    if (blankFrame) {
        if (!GentleMode) {
            screen.Brush.Color = ReactionTicks != 0 ? clWhite : clBlack;
            screen.Rectangle(-1, -1, 301, 201);
        } else if (ReactionTicks != 0) {
            MarkPress(screen);
        }
        Update();  // the filled frame (gently: the press mark) is shown before the tick goes on
    } else if (!GentleMode) {
        bool left = false, right = false;
        ComposePicture(screen, *bak1, *bak2, left, right);
    } else {
        if (!gentle) {
            gentle = std::make_unique<GentleScreen>();
            gentle->Target.SetSize(ScreenWidth, ScreenHeight);  // white, as a new screen
        }
        bool left = false, right = false;
        ComposePicture(gentle->Target, *bak1, *bak2, left, right);
        ShowGently(*gentle, screen, left, right);
    }

    if (ReactionTicks >= 1) {
        ReactionTicks -= 1;
        if (blankFrame) {
            SetFont(screen, clBlack, fsNone, 14);
            screen.Brush.Color = clWhite;
            const int32_t k = Random(OverlayChance);
            if (k < int32_t(std::size(Overlays))) {
                const OverlayText& overlay = Overlays[k];
                for (int i = 0; i < overlay.Count; ++i) screen.TextOut(overlay.At[i].X, overlay.At[i].Y, overlay.Text);
            }
        }
        // A failing load ends the tick here; the countdown is already over, so it is
        // not tried again until the next press.
        if (ReactionTicks <= 0) {
            bak1->Picture.LoadFromFile(AssetPath("\\cg\\a1.bmp"));
            bak2->Picture.LoadFromFile(AssetPath("\\cg\\b1.bmp"));
        }
    }

    if (CreditHidden == 0 && blankFrame) {
        SetFont(screen, clBlue, fsBold | fsItalic, 20);
        screen.Brush.Color = clBlack;
        screen.TextOut(30, 170, CreditLine);
    }
}
