// The browser's text: the cells the desktop inked, looked up in the shipped table.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/TextInk.h"
#include "platform/web/BakedText.h"
#include "platform/web/BakedText.inc"
#include "platform/web/WebBackend.h"

TextInk BakedTextInk(const TFont& font, const std::string& text) {
    for (const BakedText& baked : BakedTexts)
        if (BakedTextIsFor(baked, font, text)) return UnpackBakedText(baked);
    // A text nobody baked: its cell, about the size the desktop would give it, without ink.
    // Half the height for an ASCII character, the full height for any other.
    TextInk blank;
    blank.height = std::clamp(font.PixelHeight(), 1, 2048);
    int64_t width = 0;
    for (unsigned char c : text) {
        if (c < 0x80) width += blank.height / 2;
        else if (c >= 0xC0) width += blank.height;  // the lead byte of a longer character
    }
    blank.width = int(std::min<int64_t>(width, int64_t(1) << 20));
    return blank;
}

TextInk WebBackend::InkText(const TFont& font, const std::string& text) { return BakedTextInk(font, text); }
