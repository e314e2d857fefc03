// Two copies of the piece started from the same folder: both plays count. The close takes
// the record's lock, reads the count again and raises whatever another copy saved.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/SysUtils.h"
#include "platform/TextFiles.h"
#include "support/GameFixture.h"

namespace {

class TwoCopiesTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        IOResult();
    }
    void TearDown() override {
        SetWriteFaultHook(nullptr);
        EXPECT_EQ(IOResult(), 0);
        GameFixture::TearDown();
    }
    void start() { deliver([&] { form->FormCreate(form); }); }
    void close() {
        TCloseAction action = caFree;
        deliver([&] { form->FormClose(form, action); });
    }
    // In a child process: one whole run of another copy, from start to close.
    void playAsAnotherCopy(int plays) {
        dialogs.whileOpen = nullptr;
        for (int i = 0; i < plays; ++i) {
            ResetUnit1Globals();
            start();
            close();
        }
        _exit(dialogs.count(BoxKind::Error) == 0 ? 0 : 1);
    }
};

struct MeanwhileCase {
    const char* name;
    std::optional<std::string> meanwhile;  // what another copy left in my.dat while this one ran (nullopt: removed)
    const char* closingLine;
    const char* saved;
};

class MeanwhileTest : public TwoCopiesTest, public ::testing::WithParamInterface<MeanwhileCase> {};

TEST_P(MeanwhileTest, TheCloseRaisesWhatIsOnDiskNow) {
    const MeanwhileCase& c = GetParam();
    assets.write("dat/my.dat", "6\r\n");
    start();
    EXPECT_EQ(PlayRecord.PlayCount, 6);
    if (c.meanwhile) assets.write("dat/my.dat", *c.meanwhile);
    else assets.remove("dat/my.dat");
    close();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.closingLine});
    EXPECT_EQ(assets.read("dat/my.dat"), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeanwhileTest,
    ::testing::Values(MeanwhileCase{"NothingChanged", "6\r\n", "不思議不思議", "7\r\n"},
                      MeanwhileCase{"AnotherCopyClosed", "7\r\n", "不思議不思議", "8\r\n"},
                      MeanwhileCase{"AnotherCopyReachedTheTenthPlay", "9\r\n", "解読できた。", "10\r\n"},
                      MeanwhileCase{"AnotherCopyReset", "0\r\n", "不思議不思議", "1\r\n"},
                      // The count cannot be read again: this copy's own count is raised.
                      MeanwhileCase{"RecordDamaged", "x\r\n", "不思議不思議", "7\r\n"},
                      MeanwhileCase{"RecordRemoved", std::nullopt, "不思議不思議", "7\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoCopiesTest, AResetIsAWriteTheOtherCopyTakesUp) {
    assets.write("dat/my.dat", "6\r\n");
    start();
    deliver([&] { form->BitBtn5Click(form->BitBtn5); });
    assets.write("dat/my.dat", "3\r\n");  // another copy closed after the reset
    close();
    EXPECT_EQ(assets.read("dat/my.dat"), "4\r\n");
}

// Each of two processes plays 40 times, start to close, as fast as it can: every play counts.
TEST_F(TwoCopiesTest, TwoProcessesClosingTogetherCountEveryPlay) {
    assets.write("dat/my.dat", "0\r\n");
    pid_t copies[2];
    for (pid_t& pid : copies) {
        pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) playAsAnotherCopy(40);
    }
    for (pid_t pid : copies) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(assets.read("dat/my.dat"), "80\r\n");
}

// Another copy closes while this one's closing box is still open: it neither waits for
// the box nor loses this play.
TEST_F(TwoCopiesTest, AnotherCopyClosingWhileTheClosingBoxIsOpenCountsBothPlays) {
    assets.write("dat/my.dat", "5\r\n");
    start();
    std::string onDiskWhileOpen;
    int otherStatus = -1;
    dialogs.whileOpen = [&](const BoxRequest&) {
        onDiskWhileOpen = assets.read("dat/my.dat");
        pid_t pid = fork();
        if (pid == 0) playAsAnotherCopy(1);
        waitpid(pid, &otherStatus, 0);
    };
    close();
    EXPECT_EQ(onDiskWhileOpen, "5\r\n") << "the record is written after the closing line";
    EXPECT_TRUE(WIFEXITED(otherStatus) && WEXITSTATUS(otherStatus) == 0);
    EXPECT_EQ(assets.read("dat/my.dat"), "7\r\n");
}

// A copy that holds the lock and never lets go (stopped, or hung) holds a closing copy
// back for a bounded moment only; the play is still saved.
TEST_F(TwoCopiesTest, ACopyThatNeverReleasesTheLockDoesNotHangTheClose) {
    assets.write("dat/my.dat", "5\r\n");
    start();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        int fd = open(assets.path("dat").c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(ready[1], "l", 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close();
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"不思議不思議"});
    EXPECT_EQ(assets.read("dat/my.dat"), "6\r\n");
}

int diskFull(const char* step) { return std::strcmp(step, "flush") == 0 ? ENOSPC : 0; }

// The closing line comes first and the failure after it.
TEST_F(TwoCopiesTest, AFailedSaveIsReportedAfterTheClosingLine) {
    assets.write("dat/my.dat", "9\r\n");
    start();
    SetWriteFaultHook(&diskFull);
    close();
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].Text, "解読できた。");
    EXPECT_EQ(dialogs.boxes[1].Kind, BoxKind::Error);
    EXPECT_EQ(dialogs.boxes[1].Text, "Cannot write \"" + assets.path("dat/my.dat") + "\": the disk is full (I/O error 101).");
    EXPECT_EQ(assets.read("dat/my.dat"), "9\r\n");
}

}  // namespace
