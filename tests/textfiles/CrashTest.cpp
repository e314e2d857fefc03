// A save killed at any moment leaves the record whole: the old count or the new one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <regex>
#include <string>

#include "RandomKills.h"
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
    dir.write("dat/my.dat", "0\r\n");
    KillSavesAtRandomMoments(dir, 150, 12345u);
}

}  // namespace
