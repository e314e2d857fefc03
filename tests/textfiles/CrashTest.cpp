// A save killed at any moment leaves the record whole: the old count or the new one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <regex>
#include <string>

#include "SaveCount.h"
#include "TempFolder.h"
#include "platform/TextFiles.h"

namespace {

void saveCount(const std::string& path, int32_t count) { SaveCount(path, count); }

// Kills the saving process at its N-th step.
struct KillAt {
    static inline int stepsLeft = 0;
    static int hook(const char*) {
        if (--stepsLeft == 0) raise(SIGKILL);
        return 0;
    }
};

bool killedBySignal(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class CrashTest : public ::testing::Test {
protected:
    void SetUp() override { IOResult(); }
    std::string record() const { return dir.path("dat/my.dat"); }
    TempFolder dir;
};

TEST_F(CrashTest, KilledAtEachStepOfTheSaveKeepsTheOldCount) {
    // open, write (the number), write (the line end), flush, sync, rename
    for (int step = 1; step <= 6; ++step) {
        dir.write("dat/my.dat", "41\r\n");
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            KillAt::stepsLeft = step;
            SetWriteFaultHook(&KillAt::hook);
            saveCount(record(), 42);
            _exit(0);
        }
        ASSERT_TRUE(killedBySignal(pid)) << "step " << step;
        EXPECT_EQ(dir.read("dat/my.dat"), "41\r\n") << "killed at step " << step;
    }
    // The temporaries the killed saves left behind go with the next save that completes.
    saveCount(record(), 43);
    EXPECT_EQ(dir.read("dat/my.dat"), "43\r\n");
    EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"my.dat"});
}

TEST_F(CrashTest, KilledAtRandomMomentsWhileSavingLeavesAWholeRecord) {
    const std::regex whole("(0|[1-9][0-9]*)\r\n");
    dir.write("dat/my.dat", "0\r\n");
    int32_t last = 0;
    uint32_t x = 12345;  // a fixed spread of delays, the same on every run
    for (int run = 0; run < 150; ++run) {
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(done[0]);
            for (int32_t count = last + 1;; ++count) {
                saveCount(record(), count);
                if (write(done[1], "s", 1) != 1) _exit(1);
            }
        }
        close(done[1]);
        // Once the first save is in, the kill lands somewhere in the saves that follow,
        // however slow the disk is.
        char c;
        ASSERT_EQ(read(done[0], &c, 1), 1);
        x = x * 1103515245u + 12345u;
        timespec delay{0, long((x >> 8) % 2000000)};
        nanosleep(&delay, nullptr);
        kill(pid, SIGKILL);
        ASSERT_TRUE(killedBySignal(pid));
        close(done[0]);
        std::string content = dir.read("dat/my.dat");
        ASSERT_TRUE(std::regex_match(content, whole)) << "run " << run << ": \"" << content << "\"";
        int32_t count = std::stoi(content);
        EXPECT_GT(count, last) << "run " << run << ": the saved count went back or did not move";
        last = count;
    }
}

}  // namespace
