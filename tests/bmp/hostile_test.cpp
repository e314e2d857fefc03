// Damaged and hostile files either give a picture or a clear refusal naming the reason,
// without reading outside the file or allocating what the header merely claims.
#include <gtest/gtest.h>

#include "BmpWriter.h"
#include "platform/BmpReader.h"
#include "platform/SysUtils.h"

using bmp::Bytes;
using bmp::File;
using bmp::Header;

namespace {

struct Hostile {
    std::string name;
    Bytes file;
    const char* reason;  // part of the refusal's message; nullptr: a picture of width x height
    int width = 0, height = 0;
};

Bytes patched(Bytes b, size_t at, uint32_t value) {
    b[at] = uint8_t(value);
    b[at + 1] = uint8_t(value >> 8);
    b[at + 2] = uint8_t(value >> 16);
    b[at + 3] = uint8_t(value >> 24);
    return b;
}

const Bytes Small24 = bmp::encode({.width = 2, .height = 2, .pixels = Bytes(16, 0x40)});

std::vector<Hostile> cases() {
    std::vector<Hostile> c;
    c.push_back({"empty file", {}, "too short"});
    c.push_back({"just the file header", Bytes(Small24.begin(), Small24.begin() + 14), "too short"});
    c.push_back({"not starting with BM", patched(Small24, 0, 0x0000'4D42 + 1), "\"BM\""});
    c.push_back({"unknown header size", patched(Small24, 14, 20), "header size 20"});
    c.push_back({"header cut short", Bytes(Small24.begin(), Small24.begin() + 40), "header is cut short"});
    c.push_back({"60000 x 60000 with no pixels", bmp::encode({.width = 60000, .height = 60000}), "larger than"});
    c.push_back({"16384 x 16384 claimed by a tiny file", bmp::encode({.width = 16384, .height = 16384, .bitCount = 1,
                                                                     .palette = {0, 0xFFFFFF}, .pixels = Bytes(64, 0)}),
                 "cut short"});
    c.push_back({"side over 16384", bmp::encode({.width = 16385, .height = 1, .bitCount = 1, .palette = {0, 0},
                                                .pixels = Bytes(2052, 0)}),
                 "larger than"});
    c.push_back({"width 0", bmp::encode({.width = 0, .height = 2, .pixels = Bytes(8, 0)}), "width is 0"});
    c.push_back({"height 0", bmp::encode({.width = 2, .height = 0, .pixels = Bytes(8, 0)}), "height is 0"});
    c.push_back({"negative width", bmp::encode({.width = -2, .height = 2, .pixels = Bytes(16, 0)}), "width is -2"});
    c.push_back({"most negative height", bmp::encode({.width = 2, .height = INT32_MIN, .pixels = Bytes(16, 0)}),
                 "larger than"});
    c.push_back({"OS/2 header with 65535 x 65535", bmp::encode({.header = Header::Core, .width = 65535, .height = 65535,
                                                               .pixels = Bytes(16, 0)}),
                 "larger than"});
    for (uint16_t bits : {0, 2, 3, 7, 12, 48, 64}) {
        c.push_back({std::to_string(bits) + " bits a pixel", bmp::encode({.width = 2, .height = 2, .bitCount = bits, .pixels = Bytes(64, 0)}),
                     "bits per pixel is not allowed"});
    }
    c.push_back({"OS/2 header with 16 bits", bmp::encode({.header = Header::Core, .width = 2, .height = 2, .bitCount = 16,
                                                         .pixels = Bytes(16, 0)}),
                 "OS/2"});
    c.push_back({"RLE8 at 4 bits", bmp::encode({.width = 2, .height = 2, .bitCount = 4, .compression = 1,
                                               .palette = {0, 0}, .pixels = {0, 1}}),
                 "run-length"});
    c.push_back({"RLE stored top-down", bmp::encode({.width = 2, .height = -2, .bitCount = 8, .compression = 1,
                                                    .palette = {0, 0}, .pixels = {0, 1}}),
                 "top-down"});
    c.push_back({"bit fields at 24 bits", bmp::encode({.width = 2, .height = 2, .compression = 3,
                                                      .masks = {0xFF0000, 0xFF00, 0xFF}, .pixels = Bytes(16, 0)}),
                 "colour masks"});
    c.push_back({"bit fields with the masks missing",
                 bmp::encode({.width = 1, .height = 1, .bitCount = 16, .compression = 3}),
                 "masks are cut short"});
    c.push_back({"embedded PNG", bmp::encode({.width = 2, .height = 2, .bitCount = 0, .compression = 5,
                                             .pixels = Bytes(16, 0)}),
                 "PNG"});
    c.push_back({"unknown compression", bmp::encode({.width = 2, .height = 2, .compression = 77, .pixels = Bytes(16, 0)}),
                 "compression 77"});
    c.push_back({"pixel offset past the end", patched(Small24, 10, 0xFFFFFFF0), "beyond the end"});
    c.push_back({"pixel offset inside the header", patched(Small24, 10, 6), "inside the header"});
    c.push_back({"pixels cut short by one byte", Bytes(Small24.begin(), Small24.end() - 3), "cut short"});
    c.push_back({"colour table cut short", [] {
                     Bytes b = bmp::encode({.width = 1, .height = 1, .bitCount = 8,
                                            .palette = std::vector<uint32_t>(256, 1), .pixels = {0, 0, 0, 0}});
                     b.resize(14 + 40 + 100);
                     return b;
                 }(),
                 "colour table is cut short"});

    // What the format allows is read as a picture.
    c.push_back({"colour count far above 256 is capped", bmp::encode({.width = 1, .height = 1, .bitCount = 8,
                                                                     .palette = std::vector<uint32_t>(256, 7),
                                                                     .clrUsed = 0xFFFFFFFF, .pixels = {255, 0, 0, 0}}),
                 nullptr, 1, 1});
    c.push_back({"RLE stream running past the picture's top", bmp::encode({.width = 3, .height = 2, .bitCount = 8,
                                                                          .compression = 1, .palette = {0, 0},
                                                                          .pixels = {0, 2, 200, 200, 3, 1, 0, 0, 0, 0,
                                                                                     0, 0, 5, 1}}),
                 nullptr, 3, 2});
    c.push_back({"RLE absolute run cut off by the file's end", bmp::encode({.width = 3, .height = 2, .bitCount = 8,
                                                                           .compression = 1, .palette = {0, 0},
                                                                           .pixels = {0, 200, 1, 1}}),
                 nullptr, 3, 2});
    c.push_back({"RLE delta cut off by the file's end", bmp::encode({.width = 3, .height = 2, .bitCount = 4,
                                                                    .compression = 2, .palette = {0, 0},
                                                                    .pixels = {0, 2, 1}}),
                 nullptr, 3, 2});
    c.push_back({"RLE with no stream at all", bmp::encode({.width = 3, .height = 2, .bitCount = 8, .compression = 1,
                                                          .palette = {0, 0}}),
                 nullptr, 3, 2});
    c.push_back({"RLE 2048 x 2048 ending at once", bmp::encode({.width = 2048, .height = 2048, .bitCount = 8,
                                                               .compression = 1, .palette = {0, 0}, .pixels = {0, 1}}),
                 nullptr, 2048, 2048});
    c.push_back({"RLE absolute runs far past every row", [] {
                     Bytes s;
                     for (int i = 0; i < 300; ++i) s.insert(s.end(), {0, 255});
                     s.resize(s.size() + 200000, 3);
                     return bmp::encode({.width = 2, .height = 2, .bitCount = 8, .compression = 1,
                                         .palette = {0, 0}, .pixels = s});
                 }(),
                 nullptr, 2, 2});
    return c;
}

}  // namespace

TEST(BmpHostile, EachGivesAPictureOrNamesTheReason) {
    for (const Hostile& h : cases()) {
        SCOPED_TRACE(h.name);
        if (h.reason) {
            try {
                DecodeBmp(h.file.data(), h.file.size(), "/pics/bad.bmp");
                ADD_FAILURE() << "decoded a file that should be refused";
            } catch (const EInvalidGraphic& e) {
                EXPECT_NE(e.Message().find("Cannot load picture \"/pics/bad.bmp\": the file is not a valid Windows bitmap ("),
                          std::string::npos)
                    << e.Message();
                EXPECT_NE(e.Message().find(h.reason), std::string::npos) << e.Message();
            }
        } else {
            const DecodedBitmap d = DecodeBmp(h.file.data(), h.file.size(), "/pics/odd.bmp");
            EXPECT_EQ(d.Width, h.width);
            EXPECT_EQ(d.Height, h.height);
            EXPECT_EQ(d.Pixels.size(), size_t(h.width) * size_t(h.height));
        }
    }
}

// Every prefix of a valid file is either refused or decoded; none reads past its end
// (the sanitizer build turns such a read into a failure).
TEST(BmpHostile, EveryTruncationOfValidFilesIsSafe) {
    const std::vector<Bytes> files = {
        bmp::encode({.width = 3, .height = 2, .bitCount = 4, .palette = std::vector<uint32_t>(16, 5),
                     .pixels = Bytes(8, 0x21)}),
        bmp::encode({.header = Header::V5, .width = 2, .height = 2, .bitCount = 16, .compression = 3,
                     .masks = {0xF800, 0x7E0, 0x1F}, .pixels = Bytes(8, 0x77)}),
        bmp::encode({.width = 4, .height = 2, .bitCount = 4, .compression = 2, .palette = std::vector<uint32_t>(16, 9),
                     .pixels = {4, 0x12, 0, 0, 0, 3, 0x32, 0x10, 0, 1}}),
    };
    for (const Bytes& full : files)
        for (size_t n = 0; n <= full.size(); ++n) {
            const Bytes cut(full.begin(), full.begin() + std::ptrdiff_t(n));
            try {
                DecodeBmp(cut.data(), cut.size(), "cut.bmp");
            } catch (const EInvalidGraphic&) {
            }
        }
}
