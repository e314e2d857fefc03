// Saving onto a file system that is really full, not just told to fail: a tiny tmpfs in
// a private mount namespace of a child process, so nothing is left mounted afterwards.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "TempFolder.h"
#include "platform/SysUtils.h"
#include "platform/TextFiles.h"

namespace {

constexpr int cannotMount = 77;

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Takes every free block of the file system at mountPoint, in a file named "filler".
void fillUp(const std::string& mountPoint) {
    int fd = open((mountPoint + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
    char block[4096] = {};
    while (write(fd, block, sizeof block) > 0) {
    }
    close(fd);
}

struct ChildRun {
    int status = 0;
    std::string output;
};

// Runs `child` in a child process that first mounts a tmpfs with `options` at mountPoint in
// a private mount namespace (exit code cannotMount when it may not); `child` gets the end
// of a pipe for what it has to say and returns the child's exit code.
ChildRun inTinyMount(const std::string& mountPoint, const char* options, const std::function<int(int)>& child) {
    ChildRun run;
    int result[2];
    if (pipe(result) != 0) {
        ADD_FAILURE() << "no pipe for the child";
        return run;
    }
    pid_t pid = fork();
    if (pid == 0) {
        close(result[0]);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, options) != 0)
            _exit(cannotMount);
        _exit(child(result[1]));
    }
    close(result[1]);
    char buffer[512];
    for (ssize_t n; (n = read(result[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, size_t(n));
    close(result[0]);
    if (pid < 0) ADD_FAILURE() << "no child process";
    else waitpid(pid, &run.status, 0);
    return run;
}

// Runs in the child; returns "" when every expectation held, otherwise what went wrong.
std::string saveOntoAFullDisk(const std::string& mountPoint) {
    const std::string record = mountPoint + "/my.dat";
    std::ofstream(record, std::ios::binary) << "41\r\n";
    fillUp(mountPoint);
    TextFile f;
    AssignFile(f, record);
    Rewrite(f);
    Write(f, 42);
    WriteLn(f);
    CloseFile(f);
    std::string reported;
    try {
        IOCheck();
        return "the save onto a full disk was not reported";
    } catch (const EInOutError& e) {
        if (e.ErrorCode != ioDiskWrite) return "code " + std::to_string(e.ErrorCode) + ": " + e.Message();
        reported = e.Message();
    }
    if (reported != "Cannot write \"" + record + "\": the disk is full (I/O error 101).") return "message: " + reported;
    if (contentOf(record) != "41\r\n") return "old count lost: \"" + contentOf(record) + "\"";
    for (auto& e : std::filesystem::directory_iterator(mountPoint)) {
        std::string name = e.path().filename().string();
        if (name != "my.dat" && name != "filler") return "left behind: " + name;
    }
    std::filesystem::remove(mountPoint + "/filler");
    Rewrite(f);
    Write(f, 42);
    WriteLn(f);
    CloseFile(f);
    if (IOResult() != 0) return "no save once there was room again";
    if (contentOf(record) != "42\r\n") return "after freeing room: \"" + contentOf(record) + "\"";
    return "";
}

TEST(FullDiskTest, OldCountKeptAndFailureReportedOnARealFullFileSystem) {
    TempFolder dir;
    const std::string mountPoint = dir.path("tiny");
    std::filesystem::create_directories(mountPoint);
    const ChildRun run = inTinyMount(mountPoint, "size=64k", [&](int out) {
        const std::string problem = saveOntoAFullDisk(mountPoint);
        if (!problem.empty() && write(out, problem.data(), problem.size()) < 0) return 2;
        return problem.empty() ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(run.status));
    if (WEXITSTATUS(run.status) == cannotMount) GTEST_SKIP() << "no permission to mount a small file system here";
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
}

// In place, on a really full file system: the folder takes no new file, and the new count
// needs no new room, so the save still goes through where a temporary could not be made.
std::string rewriteInPlaceOnAFullDisk(const std::string& mountPoint) {
    const std::string record = mountPoint + "/my.dat";
    for (int32_t count : {42, 2147483647, 7}) {
        TextFile f;
        AssignFile(f, record);
        Rewrite(f);
        Write(f, count);
        WriteLn(f);
        CloseFile(f);
        if (int code = IOResult()) return "the save of " + std::to_string(count) + " failed with " + std::to_string(code);
        if (contentOf(record) != std::to_string(count) + "\r\n") return "saved: \"" + contentOf(record) + "\"";
    }
    for (auto& e : std::filesystem::directory_iterator(mountPoint)) {
        std::string name = e.path().filename().string();
        if (name != "my.dat" && name != "filler") return "left behind: " + name;
    }
    return "";
}

TEST(FullDiskTest, InPlaceRewriteOnARealFullFileSystemNeedsNoNewRoom) {
    if (const char* mountPoint = std::getenv("PORONEKA_FULL_DISK")) {  // the run as nobody, inside the mount
        EXPECT_EQ(rewriteInPlaceOnAFullDisk(mountPoint), "");
        return;
    }
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system and then leaving root's rights needs root";
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    self[length] = 0;
    TempFolder dir;
    const std::string mountPoint = dir.path("tiny");
    std::filesystem::create_directories(mountPoint);
    chmod(dir.path("").c_str(), 0755);
    const ChildRun run = inTinyMount(mountPoint, "size=64k,mode=0755", [&](int out) {
        // The record is nobody's; its folder (root's) is not, and no room is left.
        const std::string record = mountPoint + "/my.dat";
        std::ofstream(record, std::ios::binary) << "41\r\n";
        if (chown(record.c_str(), 65534, 65534) != 0) return 2;
        fillUp(mountPoint);
        dup2(out, 1);
        dup2(out, 2);
        setenv("PORONEKA_FULL_DISK", mountPoint.c_str(), 1);
        const std::string filter = "--gtest_filter=FullDiskTest.InPlaceRewriteOnARealFullFileSystemNeedsNoNewRoom";
        execlp("setpriv", "setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", self, filter.c_str(),
               static_cast<char*>(nullptr));
        return 127;
    });
    ASSERT_TRUE(WIFEXITED(run.status));
    if (WEXITSTATUS(run.status) == cannotMount) GTEST_SKIP() << "no permission to mount a small file system here";
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
}

}  // namespace
