// Every kind of bitmap a Windows paint program writes decodes to the pixels it holds.
#include <gtest/gtest.h>

#include "BmpWriter.h"
#include "platform/BmpReader.h"

using bmp::Bytes;
using bmp::File;
using bmp::Header;
using Grid = std::vector<std::vector<uint32_t>>;  // top row first, 0xRRGGBB or palette indices

namespace {

const std::vector<uint32_t> Palette16 = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                         0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                         0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// 9 x 3 indices: the width crosses a byte at 1 and 4 bits a pixel and needs row padding.
Grid indices(unsigned colours) {
    Grid g(3, std::vector<uint32_t>(9));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x) g[y][x] = (x + 2 * y + y * x) % colours;
    return g;
}

Grid colours(const Grid& idx, const std::vector<uint32_t>& palette) {
    Grid g = idx;
    for (auto& row : g)
        for (auto& v : row) v = palette[v];
    return g;
}

// 5 x 2 direct colours, one of each channel at full strength among them.
const Grid Direct = {{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000},
                     {0x123456, 0xABCDEF, 0x7F7F7F, 0x010203, 0xFEDCBA}};

// A channel of `bits` bits widened to 8 by repeating its top bits, as paint programs do.
uint32_t widen(uint32_t v, int bits) {
    uint32_t out = 0;
    for (int have = 0; have < 8; have += bits) out |= (v << (8 - bits)) >> have;
    return out & 0xFF;
}

struct Packed16 {
    Grid stored, expected;
};
Packed16 pack16(int rBits, int gBits, int bBits) {
    Packed16 p{Direct, Direct};
    for (size_t y = 0; y < Direct.size(); ++y)
        for (size_t x = 0; x < Direct[y].size(); ++x) {
            const uint32_t c = Direct[y][x];
            const uint32_t r = (c >> 16) >> (8 - rBits), g = ((c >> 8) & 0xFF) >> (8 - gBits),
                           b = (c & 0xFF) >> (8 - bBits);
            p.stored[y][x] = (r << (gBits + bBits)) | (g << bBits) | b;
            p.expected[y][x] = (widen(r, rBits) << 16) | (widen(g, gBits) << 8) | widen(b, bBits);
        }
    return p;
}

struct Variant {
    const char* name;
    Bytes file;
    Grid expected;
};

std::vector<Variant> variants() {
    std::vector<Variant> v;
    const std::vector<uint32_t> mono = {0x102030, 0xF0E0D0};
    v.push_back({"1 bit", bmp::encode({.width = 9, .height = 3, .bitCount = 1, .palette = mono,
                                       .pixels = bmp::packRows(indices(2), 1)}),
                 colours(indices(2), mono)});
    v.push_back({"4 bits", bmp::encode({.width = 9, .height = 3, .bitCount = 4, .palette = Palette16,
                                        .pixels = bmp::packRows(indices(16), 4)}),
                 colours(indices(16), Palette16)});
    std::vector<uint32_t> p256(256);
    for (uint32_t i = 0; i < 256; ++i) p256[i] = (i << 16) | ((255 - i) << 8) | (i * 7 & 0xFF);
    Grid wide(2, std::vector<uint32_t>(5));
    for (int x = 0; x < 5; ++x) wide[0][x] = 251 + x, wide[1][x] = x;
    v.push_back({"8 bits, indices up to 255", bmp::encode({.width = 5, .height = 2, .bitCount = 8, .palette = p256,
                                                           .pixels = bmp::packRows(wide, 8)}),
                 colours(wide, p256)});
    v.push_back({"8 bits, short colour table", bmp::encode({.width = 9, .height = 3, .bitCount = 8,
                                                            .palette = {Palette16.begin(), Palette16.begin() + 5},
                                                            .clrUsed = 5, .pixels = bmp::packRows(indices(5), 8)}),
                 colours(indices(5), Palette16)});
    const Packed16 p555 = pack16(5, 5, 5);
    v.push_back({"16 bits 5-5-5", bmp::encode({.width = 5, .height = 2, .bitCount = 16,
                                               .pixels = bmp::packRows(p555.stored, 16)}),
                 p555.expected});
    const Packed16 p565 = pack16(5, 6, 5);
    v.push_back({"16 bits 5-6-5 bit fields", bmp::encode({.width = 5, .height = 2, .bitCount = 16, .compression = 3,
                                                          .masks = {0xF800, 0x07E0, 0x001F},
                                                          .pixels = bmp::packRows(p565.stored, 16)}),
                 p565.expected});
    v.push_back({"16 bits 5-6-5 in a V4 header",
                 bmp::encode({.header = Header::V4, .width = 5, .height = 2, .bitCount = 16, .compression = 3,
                              .masks = {0xF800, 0x07E0, 0x001F}, .pixels = bmp::packRows(p565.stored, 16)}),
                 p565.expected});
    v.push_back({"24 bits", bmp::encode({.width = 5, .height = 2, .pixels = bmp::packRows(Direct, 24)}), Direct});
    v.push_back({"24 bits top-down", bmp::encode({.width = 5, .height = -2, .pixels = bmp::packRows(Direct, 24, true)}),
                 Direct});
    v.push_back({"24 bits in a V5 header",
                 bmp::encode({.header = Header::V5, .width = 5, .height = 2, .pixels = bmp::packRows(Direct, 24)}),
                 Direct});
    Grid withAlpha = Direct;
    for (auto& row : withAlpha)
        for (auto& c : row) c |= 0x5A000000;  // the unused byte does not tint the picture
    v.push_back({"32 bits", bmp::encode({.width = 5, .height = 2, .bitCount = 32, .pixels = bmp::packRows(withAlpha, 32)}),
                 Direct});
    Grid rgbx = Direct;  // red in the low byte, blue in the third
    for (auto& row : rgbx)
        for (auto& c : row) c = ((c & 0xFF) << 16) | (c & 0xFF00) | (c >> 16);
    v.push_back({"32 bits bit fields", bmp::encode({.width = 5, .height = 2, .bitCount = 32, .compression = 3,
                                                    .masks = {0x000000FF, 0x0000FF00, 0x00FF0000},
                                                    .pixels = bmp::packRows(rgbx, 32)}),
                 Direct});
    v.push_back({"OS/2 8 bits", bmp::encode({.header = Header::Core, .width = 9, .height = 3, .bitCount = 8,
                                             .palette = p256, .pixels = bmp::packRows(indices(16), 8)}),
                 colours(indices(16), p256)});
    v.push_back({"OS/2 1 bit", bmp::encode({.header = Header::Core, .width = 9, .height = 3, .bitCount = 1,
                                            .palette = mono, .pixels = bmp::packRows(indices(2), 1)}),
                 colours(indices(2), mono)});
    v.push_back({"OS/2 24 bits", bmp::encode({.header = Header::Core, .width = 5, .height = 2,
                                              .pixels = bmp::packRows(Direct, 24)}),
                 Direct});

    // Run-length: 4 x 3, bottom row first in the stream. Pixels the stream skips show entry 0.
    const std::vector<uint32_t> rlePalette = {0x111111, 0xAA0000, 0x00BB00, 0x0000CC};
    v.push_back({"RLE8 runs, absolute run, delta, end of line and of bitmap",
                 bmp::encode({.width = 4, .height = 3, .bitCount = 8, .compression = 1, .palette = rlePalette,
                              .pixels = {3, 1, 1, 2, 0, 0,          // bottom row: 1 1 1 2, end of line
                                         0, 3, 3, 2, 1, 0, 0, 0,    // middle row: absolute 3 2 1, end of line
                                         0, 2, 2, 0, 1, 3, 0, 1}}), // delta right 2: top row _ _ 3, end
                 {{0x111111, 0x111111, 0x0000CC, 0x111111},
                  {0x0000CC, 0x00BB00, 0xAA0000, 0x111111},
                  {0xAA0000, 0xAA0000, 0xAA0000, 0x00BB00}}});
    v.push_back({"RLE8 delta moving up a row",
                 bmp::encode({.width = 4, .height = 3, .bitCount = 8, .compression = 1, .palette = rlePalette,
                              .pixels = {1, 2, 0, 2, 1, 2, 2, 3, 0, 1}}),  // (0,0)=2, then to (2,2): 3 3
                 {{0x111111, 0x111111, 0x0000CC, 0x0000CC},
                  {0x111111, 0x111111, 0x111111, 0x111111},
                  {0x00BB00, 0x111111, 0x111111, 0x111111}}});
    v.push_back({"RLE4 alternating runs and an odd absolute run",
                 bmp::encode({.width = 4, .height = 2, .bitCount = 4, .compression = 2, .palette = rlePalette,
                              .pixels = {4, 0x12, 0, 0,                 // bottom row: 1 2 1 2
                                         0, 3, 0x32, 0x10, 0, 1}}),     // top row: absolute 3 2 1
                 {{0x0000CC, 0x00BB00, 0xAA0000, 0x111111},
                  {0xAA0000, 0x00BB00, 0xAA0000, 0x00BB00}}});
    v.push_back({"RLE8 run longer than its row is clipped, not wrapped",
                 bmp::encode({.width = 4, .height = 2, .bitCount = 8, .compression = 1, .palette = rlePalette,
                              .pixels = {9, 3, 0, 0, 1, 1, 0, 1}}),
                 {{0xAA0000, 0x111111, 0x111111, 0x111111},
                  {0x0000CC, 0x0000CC, 0x0000CC, 0x0000CC}}});
    v.push_back({"RLE8 stream that stops without an end marker",
                 bmp::encode({.width = 4, .height = 2, .bitCount = 8, .compression = 1, .palette = rlePalette,
                              .pixels = {2, 3}}),
                 {{0x111111, 0x111111, 0x111111, 0x111111},
                  {0x0000CC, 0x0000CC, 0x111111, 0x111111}}});
    v.push_back({"8 bits, index past the colour table shows black",
                 bmp::encode({.width = 3, .height = 1, .bitCount = 8, .palette = {0xFFFFFF, 0x00FF00}, .clrUsed = 2,
                              .pixels = {1, 200, 2, 0}}),
                 {{0x00FF00, 0x000000, 0x000000}}});
    v.push_back({"24 bits, last row's padding missing",
                 [] {
                     Bytes b = bmp::encode({.width = 1, .height = 2, .pixels = bmp::packRows({{0xABCDEF}, {0x123456}}, 24)});
                     b.pop_back();
                     return b;
                 }(),
                 {{0xABCDEF}, {0x123456}}});
    v.push_back({"pixel offset 0 means just after the colour table",
                 bmp::encode({.width = 2, .height = 1, .bitCount = 8, .palette = {0x0A0B0C, 0xC0B0A0}, .clrUsed = 2,
                              .pixels = {1, 0, 0, 0}, .offBits = 0}),
                 {{0xC0B0A0, 0x0A0B0C}}});
    return v;
}

}  // namespace

TEST(BmpVariants, EachDecodesToItsPixels) {
    for (const Variant& v : variants()) {
        SCOPED_TRACE(v.name);
        const DecodedBitmap d = DecodeBmp(v.file.data(), v.file.size(), "test.bmp");
        ASSERT_EQ(d.Height, int(v.expected.size()));
        ASSERT_EQ(d.Width, int(v.expected[0].size()));
        ASSERT_EQ(d.Pixels.size(), size_t(d.Width) * size_t(d.Height));
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x)
                EXPECT_EQ(d.Pixels[size_t(y * d.Width + x)], 0xFF000000u | v.expected[y][x]) << "at " << x << "," << y;
    }
}
