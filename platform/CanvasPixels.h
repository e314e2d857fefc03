#pragma once
// The canvas's own helpers on a bitmap's pixels, shared by its drawing calls.
#include <cstddef>
#include <cstdint>

#include "platform/BitmapData.h"
#include "platform/Graphics.h"

namespace CanvasPixels {

// A GDI colour (0x00BBGGRR) as a bitmap pixel, and back.
constexpr uint32_t PixelOf(TColor c) { return Pixel::Opaque(GetRValue(c), GetGValue(c), GetBValue(c)); }
constexpr TColor ColorOf(uint32_t p) { return RGBColor(Pixel::Red(p), Pixel::Green(p), Pixel::Blue(p)); }

// n pixels of one colour from p on.
void FillPixels(uint32_t* p, size_t n, uint32_t colour);
// Fills [left, right) x [top, bottom), clipped to the bitmap.
void Fill(BitmapData& image, int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t colour);
// [left, right) x [top, bottom) clipped to the bitmap, as the area a drawing call changed.
TRect Within(const BitmapData& image, int64_t left, int64_t top, int64_t right, int64_t bottom);

}  // namespace CanvasPixels
