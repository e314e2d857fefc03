// Random sequences of drawing calls on bitmaps of random sizes: nothing is written outside
// a bitmap, and scaled copies take the pixel under each destination pixel's centre.
#include <QGuiApplication>
#include <cmath>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

#include "platform/Graphics.h"
#include "platform/TextInk.h"
#include "platform/qt/QtTextInk.h"

namespace {

QGuiApplication* app = nullptr;

int coordinate(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0: return in.ConsumeIntegral<int>();  // anything, extremes included
    case 1: return in.PickValueInArray({-1, 0, 1, 53, 57, 149, 150, 199, 200, 299, 300, 301});
    default: return in.ConsumeIntegralInRange(-400, 700);
    }
}

TRect rect(FuzzedDataProvider& in) {
    const int l = coordinate(in), t = coordinate(in), r = coordinate(in), b = coordinate(in);
    return Rect(l, t, r, b);
}

void resize(FuzzedDataProvider& in, TCanvas& c) {
    static const std::pair<int, int> sizes[] = {{1, 1}, {53, 57}, {150, 200}, {300, 200}, {149, 199}, {2, 1}, {1, 3}};
    if (in.ConsumeBool()) {
        const auto [w, h] = sizes[in.ConsumeIntegralInRange<size_t>(0, std::size(sizes) - 1)];
        c.SetSize(w, h);
    } else {
        c.SetSize(in.ConsumeIntegralInRange(0, 320), in.ConsumeIntegralInRange(0, 240));
    }
}

std::string text(FuzzedDataProvider& in) {
    static const char* const samples[] = {" 痛い････ ", "-ＶＥＬＭ-", "   LOVE   ", " NEVER LEFT FORM YOU ",
                                          "好き？好き？好き？好き？好き？", "", " ", "by ", "\t\r\n"};
    if (in.ConsumeBool()) return samples[in.ConsumeIntegralInRange<size_t>(0, std::size(samples) - 1)];
    return in.ConsumeRandomLengthString(40);  // not necessarily UTF-8
}

// The centre rule for one destination pixel of an unmirrored copy, in floating point.
TColor expectedCopy(const TCanvas& src, const TRect& d, const TRect& s, int x, int y) {
    const long double fx = s.Left + std::floor((x - d.Left + 0.5L) * s.Width() / d.Width());
    const long double fy = s.Top + std::floor((y - d.Top + 0.5L) * s.Height() / d.Height());
    return src.Pixel(int(fx), int(fy));
}

void checkedCopy(FuzzedDataProvider& in, TCanvas& dst, TCanvas& src) {
    const TRect d = rect(in), s = rect(in);
    dst.CopyRect(d, src, s);
    // Only moderate unmirrored rectangles, so TRect's int sizes and the floating-point reference are exact.
    auto moderate = [](const TRect& r) {
        return r.Left > -100000 && r.Left < 100000 && r.Top > -100000 && r.Top < 100000 && r.Right > r.Left &&
               r.Right - int64_t(r.Left) < 100000 && r.Bottom > r.Top && r.Bottom - int64_t(r.Top) < 100000;
    };
    if (&dst == &src || !moderate(d) || !moderate(s)) return;
    for (int i = 0; i < 4; ++i) {
        const int x = d.Left + in.ConsumeIntegralInRange(0, d.Width() - 1);
        const int y = d.Top + in.ConsumeIntegralInRange(0, d.Height() - 1);
        if (x < 0 || y < 0 || x >= dst.Width() || y >= dst.Height()) continue;
        if (dst.Pixel(x, y) != expectedCopy(src, d, s, x, y)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(*argc, *argv);
    SetTextInker(QtTextInk);
    // Warm the font caches so their first filling is not taken for a leak of one input.
    TCanvas warm;
    warm.SetSize(8, 8);
    for (int size : {9, 14, 20})
        for (TFontStyles style : {0u, unsigned(fsBold), unsigned(fsItalic), unsigned(fsBold | fsItalic)}) {
            warm.Font.Size = size;
            warm.Font.Style = style;
            warm.TextOut(0, 0, "A好き");
        }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    TCanvas canvases[2];
    resize(in, canvases[0]);
    resize(in, canvases[1]);
    for (int step = 0; step < 16 && in.remaining_bytes() > 0; ++step) {
        TCanvas& c = canvases[in.ConsumeIntegralInRange(0, 1)];
        switch (in.ConsumeIntegralInRange(0, 6)) {
        case 0: {
            c.Pen.Color = in.ConsumeIntegral<uint32_t>() & 0xFFFFFF;
            c.Brush.Color = in.ConsumeIntegral<uint32_t>() & 0xFFFFFF;
            c.Brush.Style = in.ConsumeBool() ? bsSolid : bsClear;
            const TRect r = rect(in);
            c.Rectangle(r);
            break;
        }
        case 1:
            checkedCopy(in, c, canvases[in.ConsumeIntegralInRange(0, 1)]);
            break;
        case 2: {
            // A few sizes, as each new font costs a face lookup.
            c.Font.Size = in.ConsumeBool() ? in.PickValueInArray({9, 14, 20}) : in.ConsumeIntegralInRange(-3, 40);
            c.Font.Height = in.ConsumeIntegralInRange(0, 7) == 0 ? -in.ConsumeIntegralInRange(0, 3000) : 0;
            c.Font.Style = in.ConsumeIntegralInRange(0, 15);
            c.Font.Color = in.ConsumeIntegral<uint32_t>() & 0xFFFFFF;
            const int x = coordinate(in), y = coordinate(in);
            const std::string s = text(in);
            c.TextOut(x, y, s);
            const TRect e = c.TextExtent(s);
            if (e.Width() < 0 || e.Height() <= 0) std::abort();
            break;
        }
        case 3: {
            const int x = coordinate(in), y = coordinate(in);
            c.SetPixel(x, y, in.ConsumeIntegral<uint32_t>());
            break;
        }
        case 4:
            resize(in, c);
            break;
        case 5: {
            const int x = coordinate(in), y = coordinate(in);
            const bool inside = x >= 0 && y >= 0 && x < c.Width() && y < c.Height();
            if (!inside && c.Pixel(x, y) != clBlack) std::abort();
            break;
        }
        case 6: {
            const TRect d = rect(in), s = rect(in);
            c.CopyRect(d, c, s);
            break;
        }
        }
    }
    return 0;
}
