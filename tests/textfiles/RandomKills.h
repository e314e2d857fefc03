#pragma once
// A child saves rising counts in a loop and is killed at a spread of moments; after every
// kill the record must hold one whole count, above the one before.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <regex>
#include <string>

#include "SaveCount.h"
#include "TempFolder.h"

// `seed` fixes the spread of delays, the same on every run; the record starts at 0.
inline void KillSavesAtRandomMoments(const TempFolder& dir, int runs, uint32_t seed) {
    const std::regex whole("(0|[1-9][0-9]*)\r\n");
    const std::string record = dir.path("dat/my.dat");
    int32_t last = 0;
    uint32_t x = seed;
    for (int run = 0; run < runs; ++run) {
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(done[0]);
            for (int32_t count = last + 1;; ++count) {
                SaveCount(record, count);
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
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "run " << run;
        close(done[0]);
        const std::string content = dir.read("dat/my.dat");
        ASSERT_TRUE(std::regex_match(content, whole)) << "run " << run << ": \"" << content << "\"";
        const int32_t count = std::stoi(content);
        EXPECT_GT(count, last) << "run " << run << ": the saved count went back or did not move";
        last = count;
    }
}
