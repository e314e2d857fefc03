#pragma once
// How a text run becomes ink: the cell TextOut fills, and which of its pixels are ink.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "platform/Graphics.h"
struct TextInk {
    int width = 0, height = 0;   // the cell, as TextExtent gives it
    std::vector<uint8_t> ink;    // width * height, row by row: 1 where the text's colour goes
                                 // (empty: no ink at all, for a cell too large to keep or a text the backend cannot ink)
};
// What the canvas asks: the backend's ink (Backend::InkText), or the inker set below. text is
// UTF-8; only the font's Name, size (PixelHeight) and Style matter.
TextInk RenderTextInk(const TFont& font, const std::string& text);
// A tool's own inker in place of the backend's (nullptr: the backend's again).
using TextInker = TextInk (*)(const TFont& font, const std::string& text);
void SetTextInker(TextInker inker);
// Sets the ink of a cell drawn black on white, its pixels 0xAARRGGBB words row by row, `stride`
// words apart: whatever is darker than half (in the usual weights of red, green and blue) is ink.
void InkDarkerThanHalf(TextInk& cell, const uint32_t* pixels, size_t stride);
// Cells of more pixels than this are given without ink: the brush fills them, nothing more.
constexpr int64_t MaxTextInkPixels = int64_t(1) << 22;
// A backend's ink for a cell `width` by `height` (either below 0 taken as 0): `draw` draws the
// text black on the white pixels it is given (0xAARRGGBB words, `width` to a row), and what is
// darker than half is ink. A cell of no pixels or of more than MaxTextInkPixels is given without
// ink, and nothing is drawn.
using CellDrawing = std::function<void(uint32_t* pixels, int width, int height)>;
TextInk InkedCell(int width, int height, const CellDrawing& draw);
