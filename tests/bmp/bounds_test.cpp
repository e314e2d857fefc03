// Whatever size a picture claims, only its top-left part is decoded and kept: a tiny
// run-length file claiming 16384 x 16384 costs no more than that part, a huge file on
// disk is read in the rows kept only, and a valid picture shows its top-left exactly.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "BmpWriter.h"
#include "platform/BmpReader.h"
#include "platform/SysUtils.h"

using bmp::Bytes;

namespace {

constexpr uint32_t Black = 0xFF000000, Red = 0xFFFF0000;

// RLE8 commands that move from the bottom row up to row `y` (counted from the bottom).
Bytes deltaUpTo(int y) {
    Bytes s;
    for (; y > 0; y -= std::min(y, 255)) s.insert(s.end(), {0, 2, 0, uint8_t(std::min(y, 255))});
    return s;
}

TEST(BmpBounds, RunLengthFileClaimingSixteenThousandSquareKeepsOnlyTheTopLeft) {
    Bytes stream = deltaUpTo(16383);        // to the top row
    stream.insert(stream.end(), {10, 1});  // ten red pixels at its left
    stream.insert(stream.end(), {0, 1});   // end of bitmap
    const Bytes file = bmp::encode({.width = 16384, .height = 16384, .bitCount = 8, .compression = 1,
                                    .palette = {0x000000, 0xFF0000}, .pixels = stream});
    ASSERT_LT(file.size(), 1024u);
    const DecodedBitmap d = DecodeBmp(file.data(), file.size(), "bomb.bmp");
    EXPECT_EQ(d.FullWidth, 16384);
    EXPECT_EQ(d.FullHeight, 16384);
    ASSERT_EQ(d.Width, KeptSide);
    ASSERT_EQ(d.Height, KeptSide);
    ASSERT_EQ(d.Pixels.size(), size_t(KeptSide) * KeptSide);
    for (int x = 0; x < 12; ++x) EXPECT_EQ(d.Pixels[size_t(x)], x < 10 ? Red : Black) << "x " << x;
    EXPECT_EQ(d.Pixels[size_t(KeptSide)], Black) << "the second row was never written";
}

TEST(BmpBounds, RunLengthFileWritingOnlyRowsBelowTheKeptPartLeavesItUnwritten) {
    Bytes stream;
    for (int row = 0; row < 200; ++row) stream.insert(stream.end(), {255, 1, 255, 1, 0, 0});
    const Bytes file = bmp::encode({.width = 16384, .height = 16384, .bitCount = 8, .compression = 1,
                                    .palette = {0x000000, 0xFF0000}, .pixels = stream});
    const DecodedBitmap d = DecodeBmp(file.data(), file.size(), "bomb.bmp");
    ASSERT_EQ(d.Pixels.size(), size_t(KeptSide) * KeptSide);
    for (uint32_t p : d.Pixels) ASSERT_EQ(p, Black);
}

uint32_t patternAt(int x, int y) { return uint32_t((x * 7 + y * 13) & 0xFFFFFF); }

struct LargeCase {
    const char* name;
    int width, height;
    bool topDown;
};

class LargePictureTest : public ::testing::TestWithParam<LargeCase> {};

// A picture larger than the kept part, each pixel different: the kept part is exactly
// the picture's top-left, in either row order.
TEST_P(LargePictureTest, ShowsItsTopLeftExactly) {
    const LargeCase& c = GetParam();
    std::vector<std::vector<uint32_t>> rows(size_t(c.height), std::vector<uint32_t>(size_t(c.width)));
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) rows[size_t(y)][size_t(x)] = patternAt(x, y);
    const Bytes file = bmp::encode({.width = c.width, .height = c.topDown ? -c.height : c.height,
                                    .pixels = bmp::packRows(rows, 24, c.topDown)});
    const DecodedBitmap d = DecodeBmp(file.data(), file.size(), "large.bmp");
    ASSERT_EQ(d.Width, std::min(c.width, KeptSide));
    ASSERT_EQ(d.Height, std::min(c.height, KeptSide));
    for (int y = 0; y < d.Height; ++y)
        for (int x = 0; x < d.Width; ++x)
            ASSERT_EQ(d.Pixels[size_t(y) * size_t(d.Width) + size_t(x)], 0xFF000000u | patternAt(x, y))
                << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargePictureTest,
                         ::testing::Values(LargeCase{"Wide", 2100, 3, false}, LargeCase{"Tall", 3, 2100, false},
                                           LargeCase{"TallTopDown", 3, 2100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class BmpBoundsOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "poroneka-bmp-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl + "/";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // A file of `size` bytes that holds `head` at its start and `tail` at `tailAt`; the
    // rest is a hole, so it costs no disk.
    std::string sparse(const Bytes& head, off_t size, const Bytes& tail = {}, off_t tailAt = 0) {
        const std::string path = dir_ + "big.bmp";
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_EQ(pwrite(fd, head.data(), head.size(), 0), ssize_t(head.size()));
        if (!tail.empty()) {
            EXPECT_EQ(pwrite(fd, tail.data(), tail.size(), tailAt), ssize_t(tail.size()));
        }
        EXPECT_EQ(ftruncate(fd, size), 0);
        close(fd);
        return path;
    }
    std::string dir_;
};

// 16384 x 16384 at 8 bits a pixel: 256 MiB on disk (sparse), of which only the rows of
// the part kept for a control are read.
TEST_F(BmpBoundsOnDisk, HugeUncompressedFileShowsItsTopRowsWithoutBeingReadWhole) {
    std::vector<uint32_t> palette(256);
    for (uint32_t i = 0; i < 256; ++i) palette[i] = i << 16;  // entry i: red i
    const Bytes head = bmp::encode({.width = 16384, .height = 16384, .bitCount = 8, .palette = palette});
    const off_t pixels = off_t(head.size()), stride = 16384, size = pixels + stride * 16384;
    Bytes topRow(64);
    for (size_t x = 0; x < topRow.size(); ++x) topRow[x] = uint8_t(x + 1);
    // The top row is the last in a bottom-up file.
    const std::string path = sparse(head, size, topRow, pixels + stride * 16383);
    const DecodedBitmap d = LoadBmpFile(path);
    ASSERT_EQ(d.Width, LoadedSide);
    ASSERT_EQ(d.Height, LoadedSide);
    for (int x = 0; x < 64; ++x) EXPECT_EQ(d.Pixels[size_t(x)], 0xFF000000u | (uint32_t(x + 1) << 16)) << x;
    EXPECT_EQ(d.Pixels[64], Black);
    EXPECT_EQ(d.Pixels[size_t(LoadedSide)], Black) << "the second row is a hole: palette entry 0";
}

TEST_F(BmpBoundsOnDisk, RunLengthFileLargerThanFourMegabytesIsRefusedByName) {
    const Bytes head = bmp::encode({.width = 16384, .height = 16384, .bitCount = 8, .compression = 1,
                                    .palette = {0, 0xFF0000}});
    const off_t size = (off_t(4) << 20) + 1;
    const std::string path = sparse(head, size);
    try {
        LoadBmpFile(path);
        FAIL() << "a run-length file of over 4 MiB was read";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message(), "Cannot load picture \"" + path + "\": the file is not a valid Windows bitmap (its "
                               "run-length data of " + std::to_string(size) + " bytes is larger than this program accepts).");
    }
}

// A valid picture on disk shows exactly the top-left its full decode has.
TEST_F(BmpBoundsOnDisk, ValidFileLargerThanTheLoadedPartShowsItsTopLeftExactly) {
    std::vector<std::vector<uint32_t>> rows(700, std::vector<uint32_t>(600));
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 600; ++x) rows[size_t(y)][size_t(x)] = patternAt(x, y);
    const Bytes file = bmp::encode({.width = 600, .height = 700, .pixels = bmp::packRows(rows, 24)});
    const DecodedBitmap whole = DecodeBmp(file.data(), file.size(), "whole.bmp");
    const DecodedBitmap loaded = LoadBmpFile(sparse(file, off_t(file.size())));
    ASSERT_EQ(loaded.Width, LoadedSide);
    ASSERT_EQ(loaded.Height, LoadedSide);
    EXPECT_EQ(loaded.FullWidth, 600);
    EXPECT_EQ(loaded.FullHeight, 700);
    for (int y = 0; y < LoadedSide; ++y)
        for (int x = 0; x < LoadedSide; ++x)
            ASSERT_EQ(loaded.Pixels[size_t(y * LoadedSide + x)], whole.Pixels[size_t(y * 600 + x)]) << x << ", " << y;
}

}  // namespace
