#pragma once
// Text cells inked once by the desktop's renderer and shipped with the browser build, so the
// texts the screen draws come out pixel for pixel as on the desktop. The table itself is the
// generated BakedText.inc (bake_text writes it; a test checks it against the desktop).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/TextInk.h"

struct BakedText {
    const char* FontName;
    int PixelHeight;
    unsigned Style;      // TFontStyles
    const char* Text;    // UTF-8
    int Width, Height;   // the cell
    const uint8_t* Bits; // Width * Height ink pixels, row by row, eight a byte, the first in the high bit
};

inline bool BakedTextIsFor(const BakedText& baked, const TFont& font, const std::string& text) {
    return baked.PixelHeight == font.PixelHeight() && baked.Style == font.Style && font.Name == baked.FontName &&
           text == baked.Text;
}

inline TextInk UnpackBakedText(const BakedText& baked) {
    TextInk ink;
    ink.width = baked.Width;
    ink.height = baked.Height;
    const size_t pixels = size_t(baked.Width) * size_t(baked.Height);
    ink.ink.resize(pixels);
    for (size_t i = 0; i < pixels; ++i) ink.ink[i] = (baked.Bits[i / 8] >> (7 - i % 8)) & 1;
    return ink;
}

// The cell of a text from the shipped table, or a blank cell of a plausible size for a text
// nobody baked (BakedTextInk.cpp, where the table is).
TextInk BakedTextInk(const TFont& font, const std::string& text);
