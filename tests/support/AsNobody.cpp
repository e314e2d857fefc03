/*
 * Forks a child that gives up root through setpriv and executes a copy of the running binary,
 * narrowed to the current test. The parent drains the child's output through a pipe, then judges
 * exit status and output. Once the process is known to be root, each return gives true and setup
 * failures are recorded as test failures, so the caller skips its body.
 */
#include "AsNobody.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

bool RerunAsNobody(const std::string& environment) {
    // The copy started below has a non-zero effective user id, so it leaves here and goes on into
    // the test body instead of forking again.
    if (geteuid() != 0) return false;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        ADD_FAILURE() << "cannot find this test program";
        return true;
    }
    self[length] = 0;
    // The build tree may sit in a folder only its owner can enter (a home folder, what
    // mktemp -d makes): nobody runs a copy of this program from a folder everyone can reach.
    std::string folder = "/tmp/poroneka-nobody-XXXXXX";
    if (!mkdtemp(folder.data()) || chmod(folder.c_str(), 0755) != 0) {
        ADD_FAILURE() << "no folder for the run as nobody";
        return true;
    }
    const std::string copy = folder + "/test";
    struct Remove {
        std::string folder, copy;
        // Runs on every return from here on. The copy goes first, since rmdir removes only an
        // empty folder.
        ~Remove() {
            unlink(copy.c_str());
            rmdir(folder.c_str());
        }
    } remove{folder, copy};
    {
        std::ifstream in(self, std::ios::binary);
        std::ofstream out(copy, std::ios::binary);
        out << in.rdbuf();
        if (!in || !out) {
            ADD_FAILURE() << "cannot copy " << self << " for the run as nobody";
            return true;
        }
    }
    chmod(copy.c_str(), 0755);
    int out[2];
    if (pipe(out) != 0) {
        ADD_FAILURE() << "no pipe for the run as nobody";
        return true;
    }
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        close(out[1]);
        if (!environment.empty()) putenv(const_cast<char*>(environment.c_str()));
        execlp("setpriv", "setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", copy.c_str(),
               filter.c_str(), "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With this end still open in the parent, read would never see end of file and the loop below
    // would hang.
    close(out[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    // Waiting comes after reading: a child with more output than the pipe holds would block, and
    // neither process would finish.
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run as nobody failed:\n" << output;
    // A run that selected nothing would pass silently.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    return true;
}
