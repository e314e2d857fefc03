// The play record and the name table as the window loads, saves and resets them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <string>

#include "support/GameFixture.h"
#include "platform/SysUtils.h"
#include "platform/TextFiles.h"

namespace {

class PlayDataTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        IOResult();
    }
    void TearDown() override {
        SetWriteFaultHook(nullptr);
        EXPECT_EQ(IOResult(), 0) << "a failure was left pending";
        GameFixture::TearDown();
    }

    // Runs a step and returns the failure code it raised, if any.
    template <class F>
    std::optional<int> failureOf(F&& step) {
        try {
            step();
        } catch (const EInOutError& e) {
            message = e.Message();
            return e.ErrorCode;
        }
        return std::nullopt;
    }
    std::optional<int> load() { return failureOf([&] { TForm1Access::LoadPlayData(*form); }); }
    std::optional<int> save() { return failureOf([&] { TForm1Access::SavePlayData(*form); }); }
    std::optional<int> reset() { return failureOf([&] { form->BitBtn5Click(form->BitBtn5); }); }

    std::string message;
};

struct LoadCase {
    const char* name;
    std::optional<std::string> record;  // my.dat (nullopt: no such file)
    std::optional<std::string> names;   // name.dat
    bool folderMissing;
    std::optional<int> failure;
    int32_t count;
    bool tableRead;
    const char* failingFile;
};

const LoadCase loadCases[] = {
    {"BothFiles", "9\r\n", "a\r\nb\r\n", false, std::nullopt, 9, true, nullptr},
    {"EmptyRecord", "", "a\r\n", false, std::nullopt, 0, true, nullptr},
    {"NegativeRecord", "-3\r\n", "a\r\n", false, std::nullopt, -3, true, nullptr},
    {"RecordMissing", std::nullopt, "a\r\n", false, ioFileNotFound, 0, false, "dat/my.dat"},
    {"DatFolderMissing", std::nullopt, std::nullopt, true, ioPathNotFound, 0, false, "dat/my.dat"},
    {"RecordNotANumber", "abc\r\n", "a\r\n", false, ioInvalidNumber, 0, false, "dat/my.dat"},
    {"DigitsStuckToLetters", "12abc\r\n", "a\r\n", false, ioInvalidNumber, 0, false, "dat/my.dat"},
    {"NameTableMissing", "9\r\n", std::nullopt, false, ioFileNotFound, 9, false, "dat/name.dat"},
};

class LoadTest : public PlayDataTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTest, CountTableAndFailureAfterLoading) {
    const LoadCase& c = GetParam();
    assets.remove("dat/my.dat");
    assets.remove("dat/name.dat");
    if (c.folderMissing) assets.remove("dat");
    if (c.record) assets.write("dat/my.dat", *c.record);
    if (c.names) assets.write("dat/name.dat", *c.names);

    EXPECT_EQ(load(), c.failure);
    EXPECT_EQ(PlayRecord.PlayCount, c.count);
    EXPECT_EQ(NameTable[0], c.tableRead ? "a" : "");
    if (c.failingFile) {
        EXPECT_NE(message.find("\"" + assets.path(c.failingFile) + "\""), std::string::npos) << message;
        EXPECT_NE(message.find("(I/O error " + std::to_string(*c.failure) + ")"), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadTest, ::testing::ValuesIn(loadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayDataTest, LoadsAllOfTheNameTableAndIgnoresLinesBeyondIt) {
    std::string names;
    for (int i = 0; i < 230; ++i) names += "n" + std::to_string(i) + "\r\n";
    assets.write("dat/name.dat", names);
    EXPECT_EQ(load(), std::nullopt);
    EXPECT_EQ(NameTable[0], "n0");
    EXPECT_EQ(NameTable[225], "n225");
}

TEST_F(PlayDataTest, FailedLoadInFormCreateShowsTheErrorBoxAndSkipsTheTitlePictures) {
    assets.write("dat/my.dat", "abc\r\n");
    deliver([&] { form->FormCreate(form); });
    ASSERT_EQ(dialogs.count(BoxKind::Error), 1);
    EXPECT_EQ(dialogs.boxes[0].Text,
              "Cannot read \"" + assets.path("dat/my.dat") + "\": it does not hold a valid number (I/O error 106).");
    EXPECT_EQ(PlayRecord.PlayCount, 0);
    EXPECT_FALSE(form->bak1->HasBitmap());
    EXPECT_FALSE(form->bak2->HasBitmap());
}

TEST_F(PlayDataTest, SaveWritesTheCountAndCrLf) {
    for (int32_t v : {0, 10, -2, INT32_MAX, INT32_MIN}) {
        PlayRecord.PlayCount = v;
        EXPECT_EQ(save(), std::nullopt);
        EXPECT_EQ(assets.read("dat/my.dat"), std::to_string(v) + "\r\n");
    }
}

TEST_F(PlayDataTest, ResetButtonWritesZeroAtOnce) {
    assets.write("dat/my.dat", "12\r\n");
    EXPECT_EQ(load(), std::nullopt);
    EXPECT_EQ(reset(), std::nullopt);
    EXPECT_EQ(PlayRecord.PlayCount, 0);
    EXPECT_EQ(assets.read("dat/my.dat"), "0\r\n");
}

TEST_F(PlayDataTest, ResetOfAReadOnlyRecordFailsKeepsTheFileAndZeroInMemory) {
    assets.write("dat/my.dat", "12\r\n");
    EXPECT_EQ(load(), std::nullopt);
    chmod(assets.path("dat/my.dat").c_str(), 0444);
    EXPECT_EQ(reset(), ioAccessDenied);
    EXPECT_EQ(PlayRecord.PlayCount, 0);
    EXPECT_EQ(assets.read("dat/my.dat"), "12\r\n");
}

TEST_F(PlayDataTest, SaveWithoutTheDatFolderFailsWithPathNotFound) {
    assets.remove("dat");
    PlayRecord.PlayCount = 4;
    EXPECT_EQ(save(), ioPathNotFound);
    EXPECT_FALSE(assets.exists("dat"));
}

int diskFull(const char* step) { return std::strcmp(step, "flush") == 0 ? ENOSPC : 0; }

TEST_F(PlayDataTest, FullDiskKeepsTheOldCountAndIsReported) {
    assets.write("dat/my.dat", "9\r\n");
    SetWriteFaultHook(&diskFull);
    PlayRecord.PlayCount = 10;
    EXPECT_EQ(save(), ioDiskWrite);
    EXPECT_EQ(message, "Cannot write \"" + assets.path("dat/my.dat") + "\": the disk is full (I/O error 101).");
    EXPECT_EQ(assets.read("dat/my.dat"), "9\r\n");
}

// One play from start to close, through the window's handlers.
struct PlayCase {
    std::string record;
    std::string closingLine;
    std::string savedAfter;
};

class OnePlayTest : public PlayDataTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(OnePlayTest, ClosingCountsThePlayAndSavesIt) {
    const PlayCase& c = GetParam();
    assets.write("dat/my.dat", c.record);
    deliver([&] { form->FormCreate(form); });
    TCloseAction action = caFree;
    deliver([&] { form->FormClose(form, action); });
    ASSERT_EQ(dialogs.texts(), std::vector<std::string>{c.closingLine});
    EXPECT_EQ(assets.read("dat/my.dat"), c.savedAfter);
}

INSTANTIATE_TEST_SUITE_P(Records, OnePlayTest,
                         ::testing::Values(PlayCase{"9\r\n", "解読できた。", "10\r\n"},
                                           PlayCase{"8\r\n", "不思議不思議", "9\r\n"},
                                           PlayCase{"-3\r\n", "不思議不思議", "-2\r\n"},
                                           PlayCase{"", "不思議不思議", "1\r\n"},
                                           PlayCase{"2147483647\r\n", "解読できた。", "2147483647\r\n"}));

}  // namespace
