// The canvas on a 32-bit bitmap: fills, rectangles, scaled copies, single pixels and the
// change notifications. The same pixels on every backend.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/CanvasPixels.h"
#include "platform/Graphics.h"

namespace CanvasPixels {

// n pixels of one colour from p on. Where a wide character is 32 bits the C library's wide
// fill does it, in the widest stores the processor has (a glibc chooses them when the program
// starts) and whatever our own optimisation level. WebAssembly's C library fills one pixel a
// step; there the first pixels are set and then copied onto what follows, doubling, each
// copy one block move of the machine's.
void FillPixels(uint32_t* p, size_t n, uint32_t colour) {
#if defined(__wasm__)
    const size_t first = std::min<size_t>(n, 16);
    std::fill_n(p, first, colour);
    for (size_t done = first; done < n;) {
        const size_t step = std::min(done, n - done);
        std::memcpy(p + done, p, step * sizeof *p);
        done += step;
    }
#else
    if constexpr (sizeof(wchar_t) == sizeof(uint32_t))
        std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(colour), n);
    else
        std::fill_n(p, n, colour);
#endif
}

void Fill(BitmapData& image, int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t colour) {
    left = std::max<int64_t>(left, 0);
    top = std::max<int64_t>(top, 0);
    right = std::min<int64_t>(right, image.Width());
    bottom = std::min<int64_t>(bottom, image.Height());
    if (left >= right || top >= bottom) return;
    const size_t width = size_t(right - left);
    // Whole rows (a screen's blank frame among them) have nothing between them: one run of pixels.
    if (left == 0 && right == image.Width()) {
        FillPixels(image.Row(int(top)), width * size_t(bottom - top), colour);
        return;
    }
    for (int64_t y = top; y < bottom; ++y) FillPixels(image.Row(int(y)) + left, width, colour);
}

TRect Within(const BitmapData& image, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    left = std::max<int64_t>(left, 0);
    top = std::max<int64_t>(top, 0);
    right = std::clamp<int64_t>(right, left, std::max(left, int64_t(image.Width())));
    bottom = std::clamp<int64_t>(bottom, top, std::max(top, int64_t(image.Height())));
    if (left >= right || top >= bottom) return Rect(0, 0, 0, 0);
    return Rect(int(left), int(top), int(right), int(bottom));
}

}  // namespace CanvasPixels

using namespace CanvasPixels;

TCanvas::TCanvas() : data_(std::make_unique<BitmapData>()) {}
TCanvas::~TCanvas() = default;

BitmapData& TCanvas::Data() { return *data_; }
const BitmapData& TCanvas::Data() const { return *data_; }

void TCanvas::SetOnChange(void (*callback)(void*), void* context) {
    onChange_ = callback;
    onChangeContext_ = context;
}

void TCanvas::SetOnChangeArea(void (*callback)(void*, const TRect*), void* context) {
    onChangeArea_ = callback;
    onChangeAreaContext_ = context;
}

void TCanvas::Changed() {
    if (onChange_) onChange_(onChangeContext_);
    if (onChangeArea_) onChangeArea_(onChangeAreaContext_, nullptr);
}

void TCanvas::Changed(const TRect& area) {
    if (onChange_) onChange_(onChangeContext_);
    if (onChangeArea_) onChangeArea_(onChangeAreaContext_, &area);
}

int TCanvas::Width() const { return data_->Width(); }
int TCanvas::Height() const { return data_->Height(); }
bool TCanvas::Empty() const { return data_->Empty(); }

void TCanvas::SetSize(int width, int height) {
    data_->Reset(width, height, PixelOf(clWhite));
    Changed();
}

TColor TCanvas::Pixel(int x, int y) const {
    const BitmapData& image = *data_;
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) return clBlack;
    return ColorOf(image.Row(y)[x]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    BitmapData& image = *data_;
    if (x >= 0 && y >= 0 && x < image.Width() && y < image.Height()) image.Row(y)[x] = PixelOf(color);
    Changed(Within(image, x, y, int64_t(x) + 1, int64_t(y) + 1));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    int64_t l = std::min(left, right), r = std::max(left, right);
    int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    BitmapData& image = *data_;
    if (r > l && b > t && !image.Empty()) {
        // The pen runs along the outermost pixels of the rectangle, the brush fills inside it.
        const uint32_t pen = PixelOf(Pen.Color);
        const bool solid = Brush.Style == bsSolid;
        if (solid && PixelOf(Brush.Color) == pen) {
            // Pen and brush of one colour: the whole rectangle in one fill.
            Fill(image, l, t, r, b, pen);
        } else {
            if (solid) Fill(image, l + 1, t + 1, r - 1, b - 1, PixelOf(Brush.Color));
            Fill(image, l, t, r, t + 1, pen);
            Fill(image, l, b - 1, r, b, pen);
            Fill(image, l, t, l + 1, b, pen);
            Fill(image, r - 1, t, r, b, pen);
        }
    }
    Changed(Within(image, l, t, r, b));
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& srcRect) {
    BitmapData& dst = *data_;
    const int64_t dw = int64_t(dest.Right) - dest.Left, dh = int64_t(dest.Bottom) - dest.Top;
    const int64_t sw = int64_t(srcRect.Right) - srcRect.Left, sh = int64_t(srcRect.Bottom) - srcRect.Top;
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0 || dst.Empty()) {
        Changed(Rect(0, 0, 0, 0));
        return;
    }
    // Rectangles given right-to-left or bottom-to-top mirror the copy, as StretchBlt does.
    const bool mirrorX = (dw < 0) != (sw < 0), mirrorY = (dh < 0) != (sh < 0);
    const int64_t adw = std::abs(dw), adh = std::abs(dh), asw = std::abs(sw), ash = std::abs(sh);
    const int64_t destLeft = std::min<int64_t>(dest.Left, dest.Right), destTop = std::min<int64_t>(dest.Top, dest.Bottom);
    const int64_t srcLeft = std::min<int64_t>(srcRect.Left, srcRect.Right), srcTop = std::min<int64_t>(srcRect.Top, srcRect.Bottom);

    const int64_t x0 = std::max<int64_t>(destLeft, 0), x1 = std::min<int64_t>(destLeft + adw, dst.Width());
    const int64_t y0 = std::max<int64_t>(destTop, 0), y1 = std::min<int64_t>(destTop + adh, dst.Height());
    if (x0 >= x1 || y0 >= y1) {
        Changed(Rect(0, 0, 0, 0));
        return;
    }
    // A copy onto the same canvas reads the pixels as they were before it.
    BitmapData before;
    if (&source == this)
        before.Adopt(dst.Width(), dst.Height(),
                     std::vector<uint32_t>(dst.Bits(), dst.Bits() + size_t(dst.Width()) * size_t(dst.Height())));
    const BitmapData& src = &source == this ? before : source.Data();
    // Each destination pixel takes the source pixel under its centre:
    // floor((i + 1/2) * source size / destination size), in integers.
    auto sourceIndex = [](int64_t i, int64_t destSize, int64_t srcSize, bool mirror) {
        // Sizes of a screen's pictures fit 64 bits; any int rectangle fits 128.
        const bool small = i < (int64_t(1) << 30) && srcSize < (int64_t(1) << 30) && destSize < (int64_t(1) << 30);
        const int64_t j = small ? (2 * i + 1) * srcSize / (2 * destSize)
                                : int64_t((__int128(2 * i + 1) * srcSize) / (__int128(2) * destSize));
        return mirror ? srcSize - 1 - j : j;
    };
    // Unscaled and not mirrored, the centre rule picks source index i for destination index i.
    const bool unscaledX = adw == asw && !mirrorX, unscaledY = adh == ash && !mirrorY;
    // Kept from copy to copy, so a zoom makes no allocation.
    static std::vector<int64_t> columns;
    columns.clear();
    if (!unscaledX) {
        columns.resize(size_t(x1 - x0));
        for (int64_t x = x0; x < x1; ++x) columns[size_t(x - x0)] = srcLeft + sourceIndex(x - destLeft, adw, asw, mirrorX);
    }
    const uint32_t black = PixelOf(clBlack);
    const int64_t srcWidth = src.Width(), srcHeight = src.Height();
    // Whole rows at a time, with the pointers taken once.
    uint32_t* dstBits = dst.Bits();
    const size_t dstStride = size_t(dst.Width());
    const uint32_t* srcBits = src.Bits();
    const size_t srcStride = size_t(src.Width());
    const bool columnsInside = std::all_of(columns.begin(), columns.end(), [&](int64_t sx) { return sx >= 0 && sx < srcWidth; });
    const size_t rowBytes = size_t(x1 - x0) * sizeof(uint32_t);
    const uint32_t* previousOut = nullptr;
    int64_t previousSy = -1;
    for (int64_t y = y0; y < y1; ++y) {
        const int64_t sy = srcTop + (unscaledY ? y - destTop : sourceIndex(y - destTop, adh, ash, mirrorY));
        uint32_t* out = dstBits + size_t(y) * dstStride + size_t(x0);
        if (sy < 0 || sy >= srcHeight) {
            std::fill(out, out + (x1 - x0), black);
            previousOut = nullptr;
            continue;
        }
        // Enlarging repeats source rows: a repeated row is a copy of the row just made.
        if (previousOut && sy == previousSy) {
            std::memcpy(out, previousOut, rowBytes);
            previousOut = out;
            continue;
        }
        previousOut = out;
        previousSy = sy;
        const uint32_t* in = srcBits + size_t(sy) * srcStride;
        if (unscaledX) {
            // Same width, not mirrored: black where the row lies beyond the source, the rest copied as it is.
            const int64_t n = x1 - x0, first = srcLeft + (x0 - destLeft);
            const int64_t from = std::clamp<int64_t>(-first, 0, n), to = std::clamp<int64_t>(srcWidth - first, from, n);
            std::fill(out, out + from, black);
            if (to > from) std::copy(in + (first + from), in + (first + to), out + from);
            std::fill(out + to, out + n, black);
            continue;
        }
        if (columnsInside) {
            // Four pixels a step: a zoom's rows are a few hundred gathered pixels each.
            const size_t n = columns.size();
            const int64_t* column = columns.data();
            size_t i = 0;
            for (; i + 4 <= n; i += 4) {
                const uint32_t a = in[column[i]], b = in[column[i + 1]], c = in[column[i + 2]], d = in[column[i + 3]];
                out[i] = a;
                out[i + 1] = b;
                out[i + 2] = c;
                out[i + 3] = d;
            }
            for (; i < n; ++i) out[i] = in[column[i]];
            continue;
        }
        for (size_t i = 0; i < columns.size(); ++i) {
            const int64_t sx = columns[i];
            out[i] = sx >= 0 && sx < srcWidth ? in[sx] : black;
        }
    }
    Changed(Rect(int(x0), int(y0), int(x1), int(y1)));
}
