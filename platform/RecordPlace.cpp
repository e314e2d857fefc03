#include "platform/RecordPlace.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "platform/FileNames.h"
#include "platform/TextFiles.h"

namespace {

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

// $XDG_DATA_HOME when set to an absolute path (a relative one is to be ignored), else ~/.local/share.
std::string dataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    std::string home = homeFolder();
    if (home.size() > 1 && home.back() == '/') home.pop_back();
    return (home == "/" ? "" : home) + "/.local/share";
}

}  // namespace

std::string PlayerDataHome() { return dataHome(); }

std::string OwnRecordPath() { return dataHome() + "/poroneka/my.dat"; }

namespace {

// The player may change the file: it has a write bit (root included) and access allows it.
bool writableFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) &&
           access(path.c_str(), W_OK) == 0;
}

std::optional<RecordPlace>& chosen() {
    static std::optional<RecordPlace> place;
    return place;
}

int lockFd = -1;
int lockDepth = 0;
RecordLockHooks lockHooks;
bool hookHeld = false;

}  // namespace

std::string RecordPlace::ReadPath() const {
    struct stat st;
    return lstat(save.c_str(), &st) == 0 ? save : seed;
}

RecordPlace ChooseRecordPlace(const std::string& besideExecutable) {
    const std::string resolved = ResolveFileName(besideExecutable);
    const std::string folder = FolderOf(resolved);
    RecordPlace place{besideExecutable, besideExecutable, false};
    struct stat st;
    // A missing folder keeps the record beside the executable, where its absence is reported.
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return place;
    if (access(folder.c_str(), W_OK | X_OK) == 0) return place;
    if (writableFile(resolved)) return place;
    place.save = OwnRecordPath();
    place.own = true;
    return place;
}

const RecordPlace& PlayRecordPlace(const std::string& besideExecutable) {
    if (!chosen()) chosen() = ChooseRecordPlace(besideExecutable);
    return *chosen();
}

void ForgetPlayRecordPlace() { chosen().reset(); }

int MakeRecordFolder(const RecordPlace& place) {
    if (!place.own) return 0;
    const std::string folder = FolderOf(place.save);
    // Each missing folder on the way is made private to the player, as the data folder should be.
    for (size_t slash = 1; slash != std::string::npos;) {
        slash = folder.find('/', slash + 1);
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            const int err = errno;
            NoteFolderNotMade(part, err);
            return err;
        }
    }
    NoteFolderNotMade({}, 0);
    return 0;
}

RecordLock::RecordLock(const RecordPlace& place, int waitMilliseconds) {
    if (lockDepth > 0) {
        ++lockDepth;
        nested_ = true;
        held_ = lockFd >= 0 || hookHeld;
        return;
    }
    lockDepth = 1;
    if (lockHooks.acquire) {
        held_ = hookHeld = lockHooks.acquire(waitMilliseconds);
        return;
    }
    MakeRecordFolder(place);
    // The folder, not a lock file: nothing is ever left beside the record, and a folder the
    // player may only read can still be locked.
    int fd = open(FolderOf(ResolveFileName(place.save)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
        for (;;) {
            if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                break;
            }
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!held_) {
            close(fd);
            fd = -1;
        }
    }
    lockFd = fd;
}

void SetRecordLockHooks(RecordLockHooks hooks) { lockHooks = hooks; }

RecordLock::~RecordLock() {
    if (--lockDepth > 0 || nested_) return;
    if (hookHeld) {
        hookHeld = false;
        if (lockHooks.release) lockHooks.release();
        return;
    }
    if (lockFd >= 0) close(lockFd);  // closing releases the lock
    lockFd = -1;
}
