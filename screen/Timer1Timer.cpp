#include <cstdint>
#include <iterator>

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

// Size is what counts on this canvas; a pixel height left from elsewhere would override it.
void SetFont(TCanvas& canvas, TColor color, TFontStyles style, int points) {
    canvas.Font.Color = color;
    canvas.Font.Style = style;
    canvas.Font.Size = points;
    canvas.Font.Height = 0;
}

}  // namespace

void TForm1::Timer1Timer(TObject*) {
    FrameCount += 1;
    if (FrameCount > 99) FrameCount = 0;
    const bool blankFrame = FrameCount % 2 == 0;
    TCanvas& screen = cg->Canvas();

    if (blankFrame) {
        screen.Brush.Color = ReactionTicks != 0 ? clWhite : clBlack;
        screen.Rectangle(-1, -1, 301, 201);
        Update();  // the filled frame is shown before the tick goes on
    } else if (Random(5) != 0) {
        screen.CopyRect(LeftHalf, bak1->Canvas(), BackPicture);
        screen.CopyRect(RightHalf, bak2->Canvas(), BackPicture);
    } else {
        const int32_t side = Random(2);
        const int32_t b = Random(30);
        const int32_t r = Random(30);
        const int32_t t = Random(30);
        const int32_t l = Random(30);
        const TRect source = Rect(30 + l, 30 + t, 120 - r, 170 - b);
        // The other half keeps what it showed.
        if (side == 0)
            screen.CopyRect(LeftHalf, bak1->Canvas(), source);
        else
            screen.CopyRect(RightHalf, bak2->Canvas(), source);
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
