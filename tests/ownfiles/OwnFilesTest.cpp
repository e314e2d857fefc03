// Which of the player's files the piece takes, and the part of each its readers can reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "bmp/BmpWriter.h"
#include "platform/BmpReader.h"
#include "platform/OwnFiles.h"
#include "platform/SysUtils.h"
#include "textfiles/TempFolder.h"

namespace {

constexpr uint64_t MiB = 1024 * 1024;

struct JudgeCase {
    const char* path;
    bool fromFolder;
    OwnVerdict verdict;
    const char* place;
};

const JudgeCase judgeCases[] = {
    // A folder: straight in its cg/, dat/ and lang/, any case of the names.
    {"VELM3/CG/Title.Bmp", true, OwnVerdict::Taken, "cg/title.bmp"},
    {"VELM3/cg/b5.bmp", true, OwnVerdict::Taken, "cg/b5.bmp"},
    {"VELM3/DAT/NAME.DAT", true, OwnVerdict::Taken, "dat/name.dat"},
    {"VELM3/Lang/pt_BR.po", true, OwnVerdict::Taken, "lang/pt_BR.po"},
    {"VELM3/lang/en.PO", true, OwnVerdict::Taken, "lang/en.po"},
    // A language the subtitles can use, its own letters in any case; nothing they cannot.
    {"VELM3/lang/EN.po", true, OwnVerdict::Taken, "lang/en.po"},
    {"VELM3/lang/sr@latin.po", true, OwnVerdict::Taken, "lang/sr@latin.po"},
    {"VELM3/lang/en-GB.po", true, OwnVerdict::Misnamed, ""},
    {"VELM3/lang/english.po", true, OwnVerdict::Ignored, ""},
    {"VELM3/lang/pt_B.po", true, OwnVerdict::Ignored, ""},
    // The folder chosen is cg/ itself.
    {"CG/A2.bmp", true, OwnVerdict::Taken, "cg/a2.bmp"},
    {"pictures/a2.bmp", true, OwnVerdict::Ignored, ""},
    // Deeper, higher or elsewhere: not the piece's.
    {"VELM3/CG/old/title.bmp", true, OwnVerdict::Ignored, ""},
    {"VELM3/title.bmp", true, OwnVerdict::Ignored, ""},
    {"VELM3/backup/CG/title.bmp", true, OwnVerdict::Ignored, ""},
    {"VELM3/dat/cg/title.bmp", true, OwnVerdict::Ignored, ""},
    {"VELM3/cg/name.dat", true, OwnVerdict::Ignored, ""},
    {"VELM3/dat/my.dat", true, OwnVerdict::Ignored, ""},
    {"VELM3/cg/a6.bmp", true, OwnVerdict::Ignored, ""},
    {"VELM3/cg/title.bmp.bak", true, OwnVerdict::Ignored, ""},
    {"VELM3/lang/readme.txt", true, OwnVerdict::Ignored, ""},
    {"VELM3/lang/e.po", true, OwnVerdict::Ignored, ""},
    {"VELM3/lang/../x.po", true, OwnVerdict::Ignored, ""},
    {"VELM3/lang/.po", true, OwnVerdict::Ignored, ""},
    // Files one by one: by their names alone.
    {"A1.BMP", false, OwnVerdict::Taken, "cg/a1.bmp"},
    {"Name.Dat", false, OwnVerdict::Taken, "dat/name.dat"},
    {"ja.po", false, OwnVerdict::Taken, "lang/ja.po"},
    {"zh_Hant.po", false, OwnVerdict::Taken, "lang/zh_Hant.po"},
    {"my.dat", false, OwnVerdict::Ignored, ""},
    {"photo.bmp", false, OwnVerdict::Ignored, ""},
    {"cg/title.bmp", false, OwnVerdict::Ignored, ""},
    {"notes.txt", false, OwnVerdict::Ignored, ""},
};

TEST(JudgeOwnFilesTest, TakesOnlyThePiecesFilesWhereTheyBelong) {
    for (const JudgeCase& c : judgeCases) {
        const auto v = JudgeOwnFiles({{c.path, 100}}, c.fromFolder);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(int(v[0].verdict), int(c.verdict)) << c.path;
        if (c.verdict == OwnVerdict::Taken) {
            EXPECT_EQ(v[0].place, c.place) << c.path;
        }
    }
}

TEST(JudgeOwnFilesTest, ASubtitlesFileNamedAsAWebPageNamesItsLanguageIsToldTheNameItShouldHave) {
    struct Case {
        const char* path;
        bool fromFolder;
        const char* name;  // "" where it is not taken for a misnamed subtitles file
    };
    const Case cases[] = {
        {"en-GB.po", false, "en_GB.po"},
        {"PT-br.po", false, "pt_BR.po"},
        {"zh-Hant.po", false, "zh_Hant.po"},
        {"VELM3/lang/en-GB.po", true, "en_GB.po"},
        // Not a language code even so, or not where the piece looks.
        {"english-GB.po", false, ""},
        {"en-G.po", false, ""},
        {"VELM3/en-GB.po", true, ""},
        {"VELM3/cg/en-GB.po", true, ""},
        {"en-GB.txt", false, ""},
    };
    for (const Case& c : cases) {
        const auto v = JudgeOwnFiles({{c.path, 100}}, c.fromFolder);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(int(v[0].verdict), int(*c.name ? OwnVerdict::Misnamed : OwnVerdict::Ignored)) << c.path;
        EXPECT_EQ(v[0].name, c.name) << c.path;
    }
}

TEST(JudgeOwnFilesTest, TwoNamesForOnePlaceAreBothRefusedNamingEachOther) {
    const auto v = JudgeOwnFiles({{"F/CG/Title.Bmp", 9000}, {"F/cg/a1.bmp", 9000}, {"F/cg/title.bmp", 7},
                                  {"F/lang/EN.po", 10}, {"F/lang/en.po", 10}},
                                 true);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(int(v[0].verdict), int(OwnVerdict::Twin));
    EXPECT_EQ(v[0].twin, "F/cg/title.bmp");
    EXPECT_EQ(int(v[2].verdict), int(OwnVerdict::Twin));
    EXPECT_EQ(v[2].twin, "F/CG/Title.Bmp");
    EXPECT_EQ(int(v[1].verdict), int(OwnVerdict::Taken)) << "the others are taken as usual";
    EXPECT_EQ(int(v[3].verdict), int(OwnVerdict::Twin));
    EXPECT_EQ(int(v[4].verdict), int(OwnVerdict::Twin));
    // The same for files chosen one by one.
    const auto files = JudgeOwnFiles({{"TITLE.BMP", 1}, {"title.bmp", 1}}, false);
    EXPECT_EQ(int(files[0].verdict), int(OwnVerdict::Twin));
    EXPECT_EQ(files[0].twin, "title.bmp");
}

TEST(JudgeOwnFilesTest, AFileOverItsPlacesLimitIsRefusedWithTheLimit) {
    const auto v = JudgeOwnFiles({{"title.bmp", 64 * MiB}, {"a1.bmp", 64 * MiB + 1}, {"name.dat", 64 * MiB + 1},
                                  {"en.po", MiB}, {"de.po", MiB + 1}},
                                 false);
    EXPECT_EQ(int(v[0].verdict), int(OwnVerdict::Taken));
    EXPECT_EQ(int(v[1].verdict), int(OwnVerdict::TooLarge));
    EXPECT_EQ(v[1].limit, 64 * MiB);
    EXPECT_EQ(v[1].place, "cg/a1.bmp");
    EXPECT_EQ(int(v[2].verdict), int(OwnVerdict::TooLarge));
    EXPECT_EQ(int(v[3].verdict), int(OwnVerdict::Taken));
    EXPECT_EQ(int(v[4].verdict), int(OwnVerdict::TooLarge));
    EXPECT_EQ(v[4].limit, MiB);
}

// A file with every byte outside the ranges the rule names made garbage reads exactly as
// the file itself: same pixels, or the same refusal.
struct ReadsCase {
    const char* name;
    bmp::Bytes bytes;
};

bmp::Bytes plain(int width, int height, int bits, std::vector<uint32_t> palette = {}) {
    std::vector<std::vector<uint32_t>> rows(size_t(height), std::vector<uint32_t>(size_t(width), 0u));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[size_t(y)][size_t(x)] = bits <= 8 ? uint32_t((x + y) % (1 << bits)) : uint32_t(x * 7919 + y * 104729);
    const bool topDown = bits == 32;
    bmp::File f{.width = width, .height = topDown ? -height : height, .bitCount = uint16_t(bits),
                .palette = std::move(palette), .pixels = bmp::packRows(rows, bits, topDown)};
    return bmp::encode(f);
}

std::string load(const std::string& path, std::vector<uint32_t>& pixels) {
    try {
        pixels = LoadBmpFile(path).Pixels;
        return {};
    } catch (const Exception& e) {
        return e.what();
    }
}

TEST(OwnFileReadsTest, APictureReadsTheSameWithOnlyTheNamedBytesAtHand) {
    std::vector<uint32_t> grey(256);
    for (uint32_t i = 0; i < 256; ++i) grey[i] = i * 0x010101;
    std::vector<ReadsCase> cases;
    cases.push_back({"24 bits, bottom-up, wider than kept", plain(1800, 1000, 24)});
    cases.push_back({"32 bits, top-down", plain(1100, 1100, 32)});
    cases.push_back({"8 bits with a palette", plain(3000, 1600, 8, grey)});
    cases.push_back({"small, read whole", plain(150, 200, 24)});
    bmp::Bytes cut = plain(1800, 1000, 24);
    cut.resize(cut.size() - 5000);
    cases.push_back({"cut short", cut});
    bmp::Bytes rle = bmp::encode({.width = 4000, .height = 4000, .bitCount = 8, .compression = 1, .palette = grey,
                                  .pixels = bmp::Bytes(5 * MiB, 0)});
    cases.push_back({"run-length over 4 MiB", rle});
    bmp::Bytes bad = plain(1800, 1000, 24);
    bad[0] = 'X';
    cases.push_back({"no BM", bad});

    TempFolder dir;
    for (const ReadsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes(c.bytes.begin(), c.bytes.end());
        const auto reads = OwnFileReads("cg/a1.bmp", c.bytes.data(), std::min<size_t>(c.bytes.size(), OwnFileHeadBytes),
                                        c.bytes.size());
        std::string masked(bytes.size(), '\xA5');
        uint64_t kept = 0;
        for (const ByteRange& r : reads) {
            ASSERT_LE(r.end, bytes.size());
            masked.replace(size_t(r.offset), size_t(r.end - r.offset), bytes, size_t(r.offset), size_t(r.end - r.offset));
            kept += r.end - r.offset;
        }
        if (bytes.size() > 4 * MiB) {
            EXPECT_LE(kept, 2 * MiB) << "a large picture needs only its kept rows";
        }
        dir.write("cg/whole.bmp", bytes);
        dir.write("cg/masked.bmp", masked);
        std::vector<uint32_t> whole, part;
        const std::string wholeError = load(dir.path("cg/whole.bmp"), whole);
        std::string partError = load(dir.path("cg/masked.bmp"), part);
        if (const size_t at = partError.find("masked.bmp"); at != std::string::npos) partError.replace(at, 10, "whole.bmp");
        EXPECT_EQ(partError, wholeError);
        EXPECT_EQ(part, whole);
    }
}

TEST(OwnFileReadsTest, TheNameTableIsKeptUpToTheReadersBoundAndSubtitlesWhole) {
    const std::vector<uint8_t> head(OwnFileHeadBytes, 'a');
    EXPECT_EQ(OwnFileReads("dat/name.dat", head.data(), head.size(), 60 * MiB),
              (std::vector<ByteRange>{{0, 16 * MiB + 4096}}));
    EXPECT_EQ(OwnFileReads("dat/name.dat", head.data(), 100, 100), (std::vector<ByteRange>{{0, 100}}));
    EXPECT_EQ(OwnFileReads("lang/en.po", head.data(), head.size(), 900000), (std::vector<ByteRange>{{0, 900000}}));
}

TEST(OwnFileReadsTest, WhatIsKeptHoldsTheHeadAndEveryReadJoinedInOrder) {
    const bmp::Bytes large = plain(1800, 1000, 24);
    struct Case {
        const char* name;
        std::string place;
        const uint8_t* head;
        size_t headSize;
        uint64_t size;
    };
    const std::vector<uint8_t> text(OwnFileHeadBytes, 'a');
    const Case cases[] = {
        {"a large picture", "cg/a1.bmp", large.data(), OwnFileHeadBytes, large.size()},
        {"a picture whose header is refused", "cg/a1.bmp", text.data(), text.size(), 60 * MiB},
        {"the name table", "dat/name.dat", text.data(), text.size(), 60 * MiB},
        {"a small file", "dat/name.dat", text.data(), 100, 100},
        {"an empty file", "lang/en.po", text.data(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto keeps = OwnFileKeeps(c.place, c.head, c.headSize, c.size);
        const auto reads = OwnFileReads(c.place, c.head, c.headSize, c.size);
        if (c.size == 0) {
            EXPECT_TRUE(keeps.empty());
            continue;
        }
        ASSERT_FALSE(keeps.empty());
        EXPECT_EQ(keeps.front().offset, 0u);
        EXPECT_GE(keeps.front().end, std::min<uint64_t>(c.size, OwnFileHeadBytes)) << "the head comes first, whole";
        for (size_t i = 0; i < keeps.size(); ++i) {
            EXPECT_LT(keeps[i].offset, keeps[i].end);
            EXPECT_LE(keeps[i].end, c.size);
            if (i) {
                EXPECT_GT(keeps[i].offset, keeps[i - 1].end) << "apart, in order";
            }
        }
        for (const ByteRange& r : reads) {
            if (r.end <= r.offset) continue;
            const bool inside = std::any_of(keeps.begin(), keeps.end(),
                                            [&](const ByteRange& k) { return k.offset <= r.offset && r.end <= k.end; });
            EXPECT_TRUE(inside) << "a read at " << r.offset;
        }
    }
    uint64_t kept = 0;
    for (const ByteRange& k : OwnFileKeeps("cg/a1.bmp", large.data(), OwnFileHeadBytes, large.size())) kept += k.end - k.offset;
    EXPECT_LT(kept, large.size() / 4) << "a large picture is kept in its read rows";
}

}  // namespace
