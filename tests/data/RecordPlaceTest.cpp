// Where the play record lives: beside the executable while the player can write there
// (the folder, or at least the file), otherwise the player's own file in their data
// folder, seeded from the installed one. Run as a player without root's rights.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "data/PlayData.h"
#include "platform/SysUtils.h"
#include "platform/TextFiles.h"
#include "support/AsNobody.h"
#include "support/GameFixture.h"

namespace {

// Sets or clears an environment variable for the test and puts it back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class RecordPlaceTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        IOResult();
    }
    void TearDown() override {
        chmod(assets.path("dat").c_str(), 0755);
        EXPECT_EQ(IOResult(), 0);
        GameFixture::TearDown();
    }
    void play() {
        deliver([&] { form->FormCreate(form); });
        TCloseAction action = caFree;
        deliver([&] { form->FormClose(form, action); });
    }
};

struct PlaceCase {
    const char* name;
    mode_t folderMode;                     // of dat/ beside the executable
    mode_t recordMode;                     // of dat/my.dat there, which holds 9
    std::optional<std::string> xdg;        // XDG_DATA_HOME, relative to the test folder ("" unset)
    std::optional<std::string> ownBefore;  // the player's own record before the run
    const char* savedTo;                   // relative to the test folder
    const char* saved;
    const char* closingLine;
};

const PlaceCase placeCases[] = {
    {"FolderWritable", 0755, 0644, "xdg", std::nullopt, "dat/my.dat", "10\r\n", "解読できた。"},
    {"OnlyTheFileWritable", 0555, 0666, "xdg", std::nullopt, "dat/my.dat", "10\r\n", "解読できた。"},
    {"OwnRecordSeededFromTheInstalledOne", 0555, 0444, "xdg", std::nullopt, "xdg/poroneka/my.dat", "10\r\n",
     "解読できた。"},
    {"OwnRecordAlreadyThere", 0555, 0444, "xdg", "3\r\n", "xdg/poroneka/my.dat", "4\r\n", "不思議不思議"},
    {"OwnRecordInHomeWithoutXdgDataHome", 0555, 0444, std::nullopt, std::nullopt,
     "home/.local/share/poroneka/my.dat", "10\r\n", "解読できた。"},
    {"RelativeXdgDataHomeIsIgnored", 0555, 0444, "relative/data", std::nullopt,
     "home/.local/share/poroneka/my.dat", "10\r\n", "解読できた。"},
};

class PlaceTest : public RecordPlaceTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTest, RecordIsReadAndSavedWhereThePlayerMayWrite) {
    if (RerunAsNobody()) return;
    const PlaceCase& c = GetParam();
    std::optional<std::string> xdg;
    if (c.xdg) xdg = c.xdg->front() == 'r' ? *c.xdg : assets.path(*c.xdg);
    ScopedVariable xdgVariable("XDG_DATA_HOME", xdg);
    ScopedVariable homeVariable("HOME", assets.path("home"));
    if (c.ownBefore) assets.write(std::string(c.xdg ? *c.xdg : "home/.local/share") + "/poroneka/my.dat", *c.ownBefore);
    assets.write("dat/my.dat", "9\r\n");
    chmod(assets.path("dat/my.dat").c_str(), c.recordMode);
    chmod(assets.path("dat").c_str(), c.folderMode);

    play();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.closingLine});
    EXPECT_EQ(assets.read(c.savedTo), c.saved);
    if (std::string(c.savedTo) != "dat/my.dat") {
        EXPECT_EQ(assets.read("dat/my.dat"), "9\r\n") << "the installed record is left as it was";
        EXPECT_EQ(PlayRecordFile().save, assets.path(c.savedTo));
    }
    EXPECT_EQ(namesIn(assets.path("dat")), (std::vector<std::string>{"my.dat", "name.dat"})) << "nothing left beside it";
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceTest, ::testing::ValuesIn(placeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordPlaceTest, ThePlaceChosenAtStartServesTheCloseAndTheResetToo) {
    if (RerunAsNobody()) return;
    ScopedVariable xdg("XDG_DATA_HOME", assets.path("xdg"));
    assets.write("dat/my.dat", "5\r\n");
    chmod(assets.path("dat/my.dat").c_str(), 0444);
    chmod(assets.path("dat").c_str(), 0555);
    deliver([&] { form->FormCreate(form); });
    EXPECT_EQ(PlayRecord.PlayCount, 5);
    // The folder becomes writable while the piece runs: the record stays where it was put.
    chmod(assets.path("dat").c_str(), 0755);
    deliver([&] { form->BitBtn5Click(form->BitBtn5); });
    EXPECT_EQ(assets.read("xdg/poroneka/my.dat"), "0\r\n");
    TCloseAction action = caFree;
    deliver([&] { form->FormClose(form, action); });
    EXPECT_EQ(assets.read("xdg/poroneka/my.dat"), "1\r\n");
    EXPECT_EQ(assets.read("dat/my.dat"), "5\r\n");
    EXPECT_EQ(dialogs.count(BoxKind::Error), 0);
    struct stat st {};
    ASSERT_EQ(stat(assets.path("xdg/poroneka").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "the folder made for the record is the player's only";
}

TEST_F(RecordPlaceTest, FailureToSaveTheOwnRecordNamesThatFile) {
    if (RerunAsNobody()) return;
    std::filesystem::create_directories(assets.path("locked"));
    chmod(assets.path("locked").c_str(), 0555);
    ScopedVariable xdg("XDG_DATA_HOME", assets.path("locked/data"));
    assets.write("dat/my.dat", "5\r\n");
    chmod(assets.path("dat/my.dat").c_str(), 0444);
    chmod(assets.path("dat").c_str(), 0555);
    play();
    ASSERT_EQ(dialogs.texts().size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].Text, "不思議不思議");
    EXPECT_EQ(dialogs.boxes[1].Kind, BoxKind::Error);
    // The folder that could not be made is named, with the reason it was refused.
    EXPECT_EQ(dialogs.boxes[1].Text, "Cannot write \"" + assets.path("locked/data/poroneka/my.dat") +
                                         "\": the folder \"" + assets.path("locked/data") +
                                         "\" cannot be made: permission denied (I/O error 5).");
    EXPECT_EQ(assets.read("dat/my.dat"), "5\r\n");
    chmod(assets.path("locked").c_str(), 0755);
}

// A file where the data folder should be: the folder cannot be made, and the box says so.
TEST_F(RecordPlaceTest, AFileInThePlaceOfTheDataFolderIsNamed) {
    if (RerunAsNobody()) return;
    assets.write("data", "not a folder\n");
    ScopedVariable xdg("XDG_DATA_HOME", assets.path("data"));
    assets.write("dat/my.dat", "5\r\n");
    chmod(assets.path("dat/my.dat").c_str(), 0444);
    chmod(assets.path("dat").c_str(), 0555);
    play();
    ASSERT_EQ(dialogs.texts().size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].Text, "Cannot write \"" + assets.path("data/poroneka/my.dat") + "\": the folder \"" +
                                         assets.path("data/poroneka") +
                                         "\" cannot be made: a file is in the way (I/O error 3).");
    EXPECT_EQ(assets.read("data"), "not a folder\n");
    EXPECT_EQ(assets.read("dat/my.dat"), "5\r\n");
}

TEST_F(RecordPlaceTest, UnreadableOwnRecordIsReportedByItsOwnName) {
    if (RerunAsNobody()) return;
    ScopedVariable xdg("XDG_DATA_HOME", assets.path("xdg"));
    assets.write("xdg/poroneka/my.dat", "x\r\n");
    chmod(assets.path("dat/my.dat").c_str(), 0444);
    chmod(assets.path("dat").c_str(), 0555);
    deliver([&] { form->FormCreate(form); });
    ASSERT_EQ(dialogs.count(BoxKind::Error), 1);
    EXPECT_EQ(dialogs.boxes[0].Text, "Cannot read \"" + assets.path("xdg/poroneka/my.dat") +
                                         "\": it does not hold a valid number (I/O error 106).");
}

}  // namespace
