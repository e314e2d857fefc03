#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/Graphics.h"
#include "platform/qt/BitmapData.h"

namespace {

QRgb toRgb(TColor c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
TColor fromRgb(QRgb c) { return RGBColor(uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c))); }

// n pixels of one colour from p on: 16-byte stores, four at a time, whatever the compiler's
// optimisation level (a row copied from the one above would read as much as it writes).
void fillPixels(QRgb* p, size_t n, QRgb colour) {
    typedef QRgb Quad __attribute__((vector_size(16), may_alias));
    const Quad quad = {colour, colour, colour, colour};
    for (; n > 0 && (reinterpret_cast<uintptr_t>(p) & 15) != 0; --n) *p++ = colour;
    Quad* q = reinterpret_cast<Quad*>(p);
    for (; n >= 16; n -= 16, q += 4) {
        q[0] = quad;
        q[1] = quad;
        q[2] = quad;
        q[3] = quad;
    }
    for (; n >= 4; n -= 4) *q++ = quad;
    for (p = reinterpret_cast<QRgb*>(q); n > 0; --n) *p++ = colour;
}

// Fills [left, right) x [top, bottom), clipped to the image.
void fill(QImage& image, int64_t left, int64_t top, int64_t right, int64_t bottom, QRgb colour) {
    left = std::max<int64_t>(left, 0);
    top = std::max<int64_t>(top, 0);
    right = std::min<int64_t>(right, image.width());
    bottom = std::min<int64_t>(bottom, image.height());
    if (left >= right || top >= bottom) return;
    // The whole image (a screen's blank frame): Qt's own fill, in the widest stores the processor has.
    if (left == 0 && top == 0 && right == image.width() && bottom == image.height()) {
        image.fill(colour);
        return;
    }
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const size_t width = size_t(right - left);
    // Whole rows with nothing between them are one run of pixels.
    if (stride == qsizetype(width * sizeof(QRgb))) {
        fillPixels(reinterpret_cast<QRgb*>(bits + top * stride), width * size_t(bottom - top), colour);
        return;
    }
    for (int64_t y = top; y < bottom; ++y) fillPixels(reinterpret_cast<QRgb*>(bits + y * stride) + left, width, colour);
}

// [left, right) x [top, bottom) clipped to the image, as the area a drawing call changed.
TRect within(const QImage& image, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    left = std::max<int64_t>(left, 0);
    top = std::max<int64_t>(top, 0);
    right = std::clamp<int64_t>(right, left, std::max(left, int64_t(image.width())));
    bottom = std::clamp<int64_t>(bottom, top, std::max(top, int64_t(image.height())));
    if (left >= right || top >= bottom) return Rect(0, 0, 0, 0);
    return Rect(int(left), int(top), int(right), int(bottom));
}

// The face asked for first, then the Japanese faces a Linux desktop is likely to have,
// so Japanese text never comes out as empty boxes.
QFont makeFont(const TFont& f) {
    QFont font;
    font.setFamilies({QString::fromStdString(f.Name), QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("TakaoPGothic"),
                      QStringLiteral("VL PGothic"), QStringLiteral("Droid Sans Japanese")});
    // A pixel size Qt can lay out without overflowing its fixed-point text metrics.
    font.setPixelSize(std::clamp(f.PixelHeight(), 1, 2048));
    font.setBold(f.Style & fsBold);
    font.setItalic(f.Style & fsItalic);
    font.setUnderline(f.Style & fsUnderline);
    font.setStrikeOut(f.Style & fsStrikeOut);
    font.setKerning(false);
    // Crisp unsmoothed glyphs, as the piece's bitmap text looked on the desktop it was made for.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    return font;
}

// A QFont keeps what it resolved (faces, fallbacks), so the few fonts a screen alternates
// between are made once instead of on every frame.
QFont qtFont(const TFont& f) {
    struct Entry {
        std::string name;
        int pixels;
        TFontStyles style;
        QFont font;
    };
    // Never destroyed, so no font is torn down after the application object at exit.
    static auto* cache = new std::vector<Entry>;
    const int pixels = f.PixelHeight();
    for (const Entry& e : *cache)
        if (e.pixels == pixels && e.style == f.Style && e.name == f.Name) return e.font;
    if (cache->size() >= 16) cache->erase(cache->begin());
    cache->push_back({f.Name, pixels, f.Style, makeFont(f)});
    return cache->back().font;
}

// A text as the font inks it in its cell, kept so the few texts a screen repeats are laid out
// and rasterised once. Unsmoothed glyphs are plain on/off pixels, so the ink is a set of runs.
struct InkedText {
    std::string name;
    int pixels;
    TFontStyles style;
    std::string text;
    int width, height, ascent;
    bool plain;  // false: the ink is not plain on/off pixels, so it is drawn with a painter each time
    struct Run {
        int y, left, right;
    };
    std::vector<Run> runs;
    // The whole opaque cell, paper and ink, in the colours last asked for: a text the screen
    // repeats (four rows of one text, the same line every other frame) is copied row by row.
    mutable QImage cell;
    mutable QRgb cellPaper = 0, cellInk = 0;
};

// The plain text's opaque cell in paper and ink.
const QImage& opaqueCell(const InkedText& e, QRgb paper, QRgb ink) {
    if (e.cell.isNull() || e.cellPaper != paper || e.cellInk != ink) {
        if (e.cell.isNull()) e.cell = QImage(e.width, e.height, QImage::Format_RGB32);
        e.cell.fill(paper);
        for (const InkedText::Run& run : e.runs) {
            QRgb* row = reinterpret_cast<QRgb*>(e.cell.scanLine(run.y));
            std::fill(row + run.left, row + run.right, ink);
        }
        e.cellPaper = paper;
        e.cellInk = ink;
    }
    return e.cell;
}

// Draws s into a cell whose top-left corner is (x, y), clipped to the cell.
void paintText(QImage& image, int x, int y, int width, int height, int ascent, const QFont& font, QRgb colour,
               const QString& s) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setClipRect(QRect(x, y, width, height));
    painter.setFont(font);
    painter.setPen(QColor(colour));
    painter.drawText(QPoint(x, y + ascent), s);
}

// Cells larger than this are not kept; they are drawn directly.
constexpr int64_t MaxKeptCellPixels = 1 << 20;
// Opaque cells up to this size are also kept painted (a screen's texts are far smaller).
constexpr int64_t MaxPaintedCellPixels = 1 << 16;

const InkedText& inkedText(const TFont& f, const std::string& text) {
    // Never destroyed, like the font cache.
    static auto* cache = new std::vector<InkedText>;
    const int pixels = f.PixelHeight();
    for (const InkedText& e : *cache)
        if (e.pixels == pixels && e.style == f.Style && e.name == f.Name && e.text == text) return e;
    if (cache->size() >= 32) cache->erase(cache->begin());

    const QFont font = qtFont(f);
    const QFontMetrics metrics(font);
    const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    InkedText e{f.Name, pixels, f.Style, text, metrics.horizontalAdvance(s), metrics.height(), metrics.ascent(), false, {}, {}, 0, 0};
    if (e.width > 0 && e.height > 0 && int64_t(e.width) * e.height <= MaxKeptCellPixels) {
        const QRgb paper = qRgb(255, 255, 255), ink = qRgb(0, 0, 0);
        QImage cell(e.width, e.height, QImage::Format_RGB32);
        cell.fill(paper);
        paintText(cell, 0, 0, e.width, e.height, e.ascent, font, ink, s);
        e.plain = true;
        for (int y = 0; y < e.height && e.plain; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
            for (int x = 0; x < e.width; ++x) {
                if (row[x] == paper) continue;
                if (row[x] != ink) {
                    e.plain = false;
                    break;
                }
                int end = x;
                while (end < e.width && row[end] == ink) ++end;
                e.runs.push_back({y, x, end});
                x = end - 1;
            }
        }
        if (!e.plain) e.runs.clear();
    }
    cache->push_back(std::move(e));
    return cache->back();
}

}  // namespace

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

int TCanvas::Width() const { return data_->image.width(); }
int TCanvas::Height() const { return data_->image.height(); }
bool TCanvas::Empty() const { return data_->image.isNull(); }

void TCanvas::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        data_->image = QImage();
    } else {
        data_->image = QImage(width, height, QImage::Format_RGB32);
        data_->image.fill(toRgb(clWhite));
    }
    Changed();
}

TColor TCanvas::Pixel(int x, int y) const {
    const QImage& image = data_->image;
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return clBlack;
    return fromRgb(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    QImage& image = data_->image;
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = toRgb(color);
    Changed(within(image, x, y, int64_t(x) + 1, int64_t(y) + 1));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    int64_t l = std::min(left, right), r = std::max(left, right);
    int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    QImage& image = data_->image;
    if (r > l && b > t && !image.isNull()) {
        // The pen runs along the outermost pixels of the rectangle, the brush fills inside it.
        const QRgb pen = toRgb(Pen.Color);
        const bool solid = Brush.Style == bsSolid;
        if (solid && toRgb(Brush.Color) == pen) {
            // Pen and brush of one colour: the whole rectangle in one fill.
            fill(image, l, t, r, b, pen);
        } else {
            if (solid) fill(image, l + 1, t + 1, r - 1, b - 1, toRgb(Brush.Color));
            fill(image, l, t, r, t + 1, pen);
            fill(image, l, b - 1, r, b, pen);
            fill(image, l, t, l + 1, b, pen);
            fill(image, r - 1, t, r, b, pen);
        }
    }
    Changed(within(image, l, t, r, b));
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& srcRect) {
    // A copy of the source keeps a copy onto the same canvas reading the pixels as they were.
    const QImage src = source.Data().image;
    QImage& dst = data_->image;
    const int64_t dw = int64_t(dest.Right) - dest.Left, dh = int64_t(dest.Bottom) - dest.Top;
    const int64_t sw = int64_t(srcRect.Right) - srcRect.Left, sh = int64_t(srcRect.Bottom) - srcRect.Top;
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0 || dst.isNull()) {
        Changed(Rect(0, 0, 0, 0));
        return;
    }
    // Rectangles given right-to-left or bottom-to-top mirror the copy, as StretchBlt does.
    const bool mirrorX = (dw < 0) != (sw < 0), mirrorY = (dh < 0) != (sh < 0);
    const int64_t adw = std::abs(dw), adh = std::abs(dh), asw = std::abs(sw), ash = std::abs(sh);
    const int64_t destLeft = std::min<int64_t>(dest.Left, dest.Right), destTop = std::min<int64_t>(dest.Top, dest.Bottom);
    const int64_t srcLeft = std::min<int64_t>(srcRect.Left, srcRect.Right), srcTop = std::min<int64_t>(srcRect.Top, srcRect.Bottom);

    const int64_t x0 = std::max<int64_t>(destLeft, 0), x1 = std::min<int64_t>(destLeft + adw, dst.width());
    const int64_t y0 = std::max<int64_t>(destTop, 0), y1 = std::min<int64_t>(destTop + adh, dst.height());
    if (x0 >= x1 || y0 >= y1) {
        Changed(Rect(0, 0, 0, 0));
        return;
    }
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
    std::vector<int64_t> columns;
    if (!unscaledX) {
        columns.resize(size_t(x1 - x0));
        for (int64_t x = x0; x < x1; ++x) columns[size_t(x - x0)] = srcLeft + sourceIndex(x - destLeft, adw, asw, mirrorX);
    }
    const QRgb black = toRgb(clBlack);
    const int64_t srcWidth = src.width(), srcHeight = src.height();
    // Whole rows at a time, with the pointers taken once: a row per call would check on every
    // row whether the pixels are shared.
    uchar* dstBits = dst.bits();
    const qsizetype dstStride = dst.bytesPerLine();
    const uchar* srcBits = src.constBits();
    const qsizetype srcStride = src.bytesPerLine();
    const bool columnsInside = std::all_of(columns.begin(), columns.end(), [&](int64_t sx) { return sx >= 0 && sx < srcWidth; });
    const size_t rowBytes = size_t(x1 - x0) * sizeof(QRgb);
    const QRgb* previousOut = nullptr;
    int64_t previousSy = -1;
    for (int64_t y = y0; y < y1; ++y) {
        const int64_t sy = srcTop + (unscaledY ? y - destTop : sourceIndex(y - destTop, adh, ash, mirrorY));
        QRgb* out = reinterpret_cast<QRgb*>(dstBits + y * dstStride) + x0;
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
        const QRgb* in = reinterpret_cast<const QRgb*>(srcBits + sy * srcStride);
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
                const QRgb a = in[column[i]], b = in[column[i + 1]], c = in[column[i + 2]], d = in[column[i + 3]];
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

TRect TCanvas::TextExtent(const std::string& text) {
    const QFontMetrics metrics(qtFont(Font));
    return Rect(0, 0, metrics.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size()))),
                metrics.height());
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    QImage& image = data_->image;
    const InkedText& inked = inkedText(Font, text);
    const int64_t right = int64_t(x) + inked.width, bottom = int64_t(y) + inked.height;
    // Only a cell that touches the bitmap is drawn: coordinates stay small enough for Qt's text layout.
    if (!image.isNull() && right > 0 && bottom > 0 && x < image.width() && y < image.height()) {
        const QRgb pen = toRgb(Font.Color);
        if (inked.plain && Brush.Style == bsSolid && int64_t(inked.width) * inked.height <= MaxPaintedCellPixels) {
            // Paper and ink together: one copy per row of the part of the cell on the bitmap.
            const QImage& cell = opaqueCell(inked, toRgb(Brush.Color), pen);
            const int64_t x0 = std::max<int64_t>(x, 0), x1 = std::min<int64_t>(right, image.width());
            const int64_t y0 = std::max<int64_t>(y, 0), y1 = std::min<int64_t>(bottom, image.height());
            for (int64_t row = y0; row < y1; ++row) {
                const QRgb* in = reinterpret_cast<const QRgb*>(cell.constScanLine(int(row - y))) + (x0 - x);
                std::copy(in, in + (x1 - x0), reinterpret_cast<QRgb*>(image.scanLine(int(row))) + x0);
            }
            Changed(within(image, x, y, right, bottom));
            return;
        }
        if (Brush.Style == bsSolid) fill(image, x, y, right, bottom, toRgb(Brush.Color));
        if (inked.plain) {
            for (const InkedText::Run& run : inked.runs)
                fill(image, int64_t(x) + run.left, int64_t(y) + run.y, int64_t(x) + run.right, int64_t(y) + run.y + 1, pen);
        } else {
            paintText(image, x, y, int(right - x), int(bottom - y), inked.ascent, qtFont(Font), pen,
                      QString::fromUtf8(text.data(), qsizetype(text.size())));
        }
    }
    Changed(within(image, x, y, right, bottom));
}
