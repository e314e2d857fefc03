// Reading is bounded whatever a file holds: a huge sparse file without a line end, or
// gigabytes of blanks, costs a moment and a fixed amount of memory, while every file a
// real player has reads as before.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/SysUtils.h"
#include "platform/TextFiles.h"

namespace {

constexpr off_t twoGigabytes = off_t(2) << 30;
constexpr size_t lineKept = 1 << 20;

// A file of `size` bytes that begins with `start` and costs no disk: the rest is a hole,
// which reads as zero bytes (blanks to the number reader, text to the line reader).
void writeSparse(const std::string& path, const std::string& start, off_t size) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, start.data(), start.size()), ssize_t(start.size()));
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
}

class BoundsTest : public ::testing::Test {
protected:
    void SetUp() override { IOResult(); }
    void TearDown() override { EXPECT_EQ(IOResult(), 0); }

    // Reads up to 226 lines as the name table is read; the failure's message, if any.
    std::string readLines(std::vector<std::string>& lines) {
        TextFile f;
        AssignFile(f, dir.path("dat/name.dat"));
        lines.assign(226, "");
        try {
            CloseFileGuard guard(f);
            Reset(f);
            IOCheck();
            for (auto& line : lines) {
                ReadLn(f, line);
                IOCheck();
            }
        } catch (const EInOutError& e) {
            return e.Message();
        }
        return "";
    }
    std::string readCount(int32_t& count) {
        TextFile f;
        AssignFile(f, dir.path("dat/my.dat"));
        try {
            CloseFileGuard guard(f);
            Reset(f);
            IOCheck();
            Read(f, count);
            ReadLn(f);
            IOCheck();
        } catch (const EInOutError& e) {
            return e.Message();
        }
        return "";
    }
    TempFolder dir;
};

TEST_F(BoundsTest, SparseTwoGigabyteNameFileWithoutALineEndIsRefusedAfterSixteenMegabytes) {
    writeSparse(dir.path("dat/name.dat"), "first", twoGigabytes);
    std::vector<std::string> lines;
    EXPECT_EQ(readLines(lines), "Cannot read \"" + dir.path("dat/name.dat") +
                                    "\": it is larger than 16 MiB, more than a data file of this program holds "
                                    "(I/O error 100).");
    EXPECT_EQ(lines[0].size(), lineKept) << "the line keeps its first part only";
    EXPECT_EQ(lines[0].substr(0, 5), "first");
}

TEST_F(BoundsTest, TwoGigabytesOfBlanksInTheRecordAreNotANumber) {
    writeSparse(dir.path("dat/my.dat"), "", twoGigabytes);
    int32_t count = 5;
    EXPECT_EQ(readCount(count),
              "Cannot read \"" + dir.path("dat/my.dat") + "\": it does not hold a valid number (I/O error 106).");
    EXPECT_EQ(count, 0);
}

struct CountCase {
    const char* name;
    std::string bytes;
    bool valid;
    int32_t count;
};

class CountBoundsTest : public BoundsTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountBoundsTest, ANumberAfterBlanksReadsUpToTheBound) {
    const CountCase& c = GetParam();
    dir.write("dat/my.dat", c.bytes);
    int32_t count = -1;
    const std::string message = readCount(count);
    EXPECT_EQ(message.empty(), c.valid) << message;
    EXPECT_EQ(count, c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountBoundsTest,
    ::testing::Values(CountCase{"MegabyteOfBlanksThenANumber", std::string(1 << 20, ' ') + "9\r\n", true, 9},
                      CountCase{"MegabyteOfLineEndsThenANumber", std::string(1 << 20, '\n') + "-3\r\n", true, -3},
                      CountCase{"MegabyteOfBlanksAndNothingElse", std::string(1 << 20, ' '), true, 0},
                      CountCase{"OneBlankMoreThanTheBound", std::string((1 << 20) + 1, ' ') + "9\r\n", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoundsTest, LongLineKeepsItsFirstPartAndTheNextLineReadsWhole) {
    std::string line(lineKept + 5000, 'x');
    line[0] = 'a';
    line[lineKept - 1] = 'z';
    dir.write("dat/name.dat", line + "\r\nsecond\r\nthird");
    std::vector<std::string> lines;
    EXPECT_EQ(readLines(lines), "");
    EXPECT_EQ(lines[0], line.substr(0, lineKept));
    EXPECT_EQ(lines[1], "second");
    EXPECT_EQ(lines[2], "third");
}

// A file of just 16 MiB is read to its end; the bound only refuses a file that goes on.
TEST_F(BoundsTest, FileOfSixteenMegabytesReadsAndOneByteMoreIsRefused) {
    std::string lines;
    for (int i = 0; i < 16; ++i) lines += std::string((1 << 20) - 2, char('a' + i)) + "\r\n";
    dir.write("dat/name.dat", lines);
    std::vector<std::string> read;
    EXPECT_EQ(readLines(read), "");
    EXPECT_EQ(read[15], std::string((1 << 20) - 2, 'p'));
    EXPECT_EQ(read[16], "");
    dir.write("dat/name.dat", lines + "q");
    EXPECT_NE(readLines(read).find("larger than 16 MiB"), std::string::npos);
}

}  // namespace
