// Opaque text on the canvas: the backend says which pixels of a text's cell are ink; the cell
// is filled with the brush and the ink set in the font's colour here, the same on every backend.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/BitmapData.h"
#include "platform/CanvasPixels.h"
#include "platform/Graphics.h"
#include "platform/TextInk.h"

using namespace CanvasPixels;

namespace {
TextInker inker = nullptr;
}  // namespace

void SetTextInker(TextInker given) { inker = given; }

TextInk RenderTextInk(const TFont& font, const std::string& text) {
    return inker ? inker(font, text) : TheBackend().InkText(font, text);
}

void InkDarkerThanHalf(TextInk& cell, const uint32_t* pixels, size_t stride) {
    cell.ink.resize(size_t(cell.width) * size_t(cell.height));
    for (int y = 0; y < cell.height; ++y) {
        const uint32_t* row = pixels + size_t(y) * stride;
        uint8_t* out = cell.ink.data() + size_t(y) * size_t(cell.width);
        for (int x = 0; x < cell.width; ++x) {
            const uint32_t p = row[x];
            const uint32_t grey = (((p >> 16) & 0xFF) * 11 + ((p >> 8) & 0xFF) * 16 + (p & 0xFF) * 5) / 32;
            out[x] = grey < 128 ? 1 : 0;
        }
    }
}

TextInk InkedCell(int width, int height, const CellDrawing& draw) {
    TextInk cell;
    cell.width = std::max(width, 0);
    cell.height = std::max(height, 0);
    const int64_t pixels = int64_t(cell.width) * cell.height;
    if (pixels <= 0 || pixels > MaxTextInkPixels) return cell;
    std::vector<uint32_t> paper(size_t(pixels), 0xFFFFFFFF);
    draw(paper.data(), cell.width, cell.height);
    InkDarkerThanHalf(cell, paper.data(), size_t(cell.width));
    return cell;
}

namespace {

// A text as the font inks it in its cell, kept so the few texts a screen repeats are laid out
// and rasterised once. The ink is kept as runs of pixels along the rows.
struct InkedText {
    std::string name;
    int pixels = 0;
    TFontStyles style = fsNone;
    std::string text;
    int width = 0, height = 0;
    struct Run {
        int y, left, right;
    };
    std::vector<Run> runs;
    // The whole opaque cell, paper and ink, in the colours last asked for: a text the screen
    // repeats (four rows of one text, the same line every other frame) is copied row by row.
    std::vector<uint32_t> cell;
    uint32_t cellPaper = 0, cellInk = 0;
};

// Cells larger than this are not kept; they are inked again on every draw.
constexpr int64_t MaxKeptCellPixels = 1 << 20;
// Opaque cells up to this size are also kept painted (a screen's texts are far smaller).
constexpr int64_t MaxPaintedCellPixels = 1 << 16;
constexpr size_t KeptTexts = 32;

int64_t cellPixels(const InkedText& e) { return int64_t(e.width) * e.height; }

void inkText(InkedText& e, const TFont& f, const std::string& text) {
    TextInk ink = RenderTextInk(f, text);
    e.name = f.Name;
    e.pixels = f.PixelHeight();
    e.style = f.Style;
    e.text = text;
    e.width = std::max(ink.width, 0);
    e.height = std::max(ink.height, 0);
    e.runs.clear();
    e.cell.clear();
    if (ink.ink.size() != size_t(e.width) * size_t(e.height)) return;  // no ink, the cell only
    for (int y = 0; y < e.height; ++y) {
        const uint8_t* row = ink.ink.data() + size_t(y) * size_t(e.width);
        for (int x = 0; x < e.width; ++x) {
            if (!row[x]) continue;
            int end = x;
            while (end < e.width && row[end]) ++end;
            e.runs.push_back({y, x, end});
            x = end;
        }
    }
}

const InkedText& inkedText(const TFont& f, const std::string& text) {
    // Never destroyed, so no backend font is torn down after the backend at exit.
    static auto* cache = new std::vector<InkedText>;
    static auto* unkept = new InkedText;
    const int pixels = f.PixelHeight();
    for (const InkedText& e : *cache)
        if (e.pixels == pixels && e.style == f.Style && e.name == f.Name && e.text == text) return e;
    InkedText e;
    inkText(e, f, text);
    if (cellPixels(e) > MaxKeptCellPixels) {
        *unkept = std::move(e);
        return *unkept;
    }
    if (cache->size() >= KeptTexts) cache->erase(cache->begin());
    cache->push_back(std::move(e));
    return cache->back();
}

// The text's opaque cell in paper and ink.
const std::vector<uint32_t>& opaqueCell(const InkedText& kept, uint32_t paper, uint32_t ink) {
    InkedText& e = const_cast<InkedText&>(kept);
    const size_t size = size_t(e.width) * size_t(e.height);
    if (e.cell.size() != size || e.cellPaper != paper || e.cellInk != ink) {
        e.cell.assign(size, paper);
        for (const InkedText::Run& run : e.runs) {
            uint32_t* row = e.cell.data() + size_t(run.y) * size_t(e.width);
            std::fill(row + run.left, row + run.right, ink);
        }
        e.cellPaper = paper;
        e.cellInk = ink;
    }
    return e.cell;
}

}  // namespace

TRect TCanvas::TextExtent(const std::string& text) {
    const InkedText& e = inkedText(Font, text);
    return Rect(0, 0, e.width, e.height);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    BitmapData& image = *data_;
    const InkedText& inked = inkedText(Font, text);
    const int64_t right = int64_t(x) + inked.width, bottom = int64_t(y) + inked.height;
    if (!image.Empty() && right > 0 && bottom > 0 && x < image.Width() && y < image.Height()) {
        const uint32_t pen = PixelOf(Font.Color);
        const bool solid = Brush.Style == bsSolid;
        if (solid && cellPixels(inked) <= MaxPaintedCellPixels) {
            // Paper and ink together: one copy per row of the part of the cell on the bitmap.
            const std::vector<uint32_t>& cell = opaqueCell(inked, PixelOf(Brush.Color), pen);
            const int64_t x0 = std::max<int64_t>(x, 0), x1 = std::min<int64_t>(right, image.Width());
            const int64_t y0 = std::max<int64_t>(y, 0), y1 = std::min<int64_t>(bottom, image.Height());
            for (int64_t row = y0; row < y1; ++row) {
                const uint32_t* in = cell.data() + size_t(row - y) * size_t(inked.width) + size_t(x0 - x);
                std::copy(in, in + (x1 - x0), image.Row(int(row)) + x0);
            }
        } else {
            if (solid) Fill(image, x, y, right, bottom, PixelOf(Brush.Color));
            for (const InkedText::Run& run : inked.runs)
                Fill(image, int64_t(x) + run.left, int64_t(y) + run.y, int64_t(x) + run.right, int64_t(y) + run.y + 1, pen);
        }
    }
    Changed(Within(image, x, y, right, bottom));
}
