#pragma once
// Colours, fonts and the drawing canvas of a bitmap. No Qt type appears here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Colours as the Windows GDI encodes them: 0x00BBGGRR.
using TColor = uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWindowText = 0x000000;
constexpr TColor RGBColor(uint8_t r, uint8_t g, uint8_t b) { return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16); }
constexpr uint8_t GetRValue(TColor c) { return c & 0xFF; }
constexpr uint8_t GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr uint8_t GetBValue(TColor c) { return (c >> 16) & 0xFF; }

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;  // right and bottom exclusive
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};
constexpr TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }

enum TFontStyle : unsigned { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;  // a set of TFontStyle bits

enum TFontCharset : int { DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128 };

// The face asked for first; the layer falls back to Japanese faces of this machine.
inline const char* const DefaultJapaneseFace = "ＭＳ Ｐゴシック";

struct TFont {
    std::string Name = DefaultJapaneseFace;
    int Size = 9;                // points at 96 pixels per inch; a negative Height overrides it
    int Height = 0;              // pixels when negative (-12 = 12 pixels high), 0 = use Size
    TColor Color = clWindowText;
    TFontStyles Style = fsNone;
    TFontCharset Charset = SHIFTJIS_CHARSET;
    // Pixel height of the text cell as GDI computes it at 96 dpi.
    int PixelHeight() const { return Height < 0 ? -Height : (Size * 96 + 36) / 72; }
};

enum TBrushStyle { bsSolid, bsClear };
struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

enum TCopyMode : uint32_t { cmSrcCopy = 0x00CC0020 };

class BitmapData;  // pixels, defined by the layer

// A 32-bit bitmap in memory with a GDI-like canvas on it.
class TCanvas {
public:
    TCanvas();
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush Brush;
    TPen Pen;
    TFont Font;
    TCopyMode CopyMode = cmSrcCopy;

    // GDI Rectangle: a pen outline (1 pixel) and a brush fill inside it,
    // right and bottom exclusive; parts outside the bitmap are clipped.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    // StretchBlt of source's srcRect onto dest, nearest neighbour; enlarging replicates pixels.
    // Source pixels beyond the source bitmap's edge read as black.
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& srcRect);
    // Opaque text: the text's cell, top-left at (x, y), is filled with Brush.Color first.
    // text is UTF-8.
    void TextOut(int x, int y, const std::string& text);
    // Size in pixels of the cell TextOut would fill for text in the current font.
    TRect TextExtent(const std::string& text);

    TColor Pixel(int x, int y) const;  // clBlack outside the bitmap
    void SetPixel(int x, int y, TColor color);
    int Width() const;
    int Height() const;
    bool Empty() const;
    void SetSize(int width, int height);  // a new white bitmap

    // The layer's own access to the pixels.
    BitmapData& Data();
    const BitmapData& Data() const;
    // Called after every change, so the control showing this bitmap repaints.
    void SetOnChange(void (*callback)(void*), void* context);
    // The same, told which pixels changed: area, or nullptr when the whole bitmap may have.
    void SetOnChangeArea(void (*callback)(void*, const TRect* area), void* context);
    void Changed();                     // anything, the size too, may have changed
    void Changed(const TRect& area);    // only pixels inside area changed

private:
    std::unique_ptr<BitmapData> data_;
    void (*onChange_)(void*) = nullptr;
    void* onChangeContext_ = nullptr;
    void (*onChangeArea_)(void*, const TRect*) = nullptr;
    void* onChangeAreaContext_ = nullptr;
};
