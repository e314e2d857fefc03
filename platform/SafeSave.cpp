#include "platform/SafeSave.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/TextFiles.h"

namespace {

WriteFaultHook faultHook = nullptr;
SavedHook savedHook = nullptr;

std::string baseOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

SaveFailure systemError(int err) { return SaveFailure{err, 0, nullptr}; }
SaveFailure refused(const char* reason) { return SaveFailure{0, ioAccessDenied, reason}; }

// What is there instead of a regular file, as the player is told.
SaveFailure notARegularFile(const struct stat& st) {
    return refused(S_ISDIR(st.st_mode) ? TR_NOOP("TextFiles", "it is a folder") : TR_NOOP("TextFiles", "it is not a regular file"));
}

// A name no other save is using: ".my.dat." and six letters or digits, beside the target.
// Made without Random(), so saving never changes the game's sequence of draws.
std::string temporaryNameFor(const std::string& base, unsigned attempt) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static uint64_t counter = 0;
    uint64_t x = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 (static_cast<uint64_t>(getpid()) << 32) ^ (++counter * 0x9E3779B97F4A7C15ULL) ^ attempt;
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBULL;
    x ^= x >> 31;
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "." + name + "." at -O2.
    std::string name(1, '.');
    name += base;
    name += '.';
    for (int i = 0; i < 6; ++i) {
        name += alphabet[x % 62];
        x /= 62;
    }
    return name;
}

bool isTemporaryOf(const char* entry, const std::string& base) {
    const std::string prefix = "." + base + ".";
    size_t n = std::strlen(entry);
    if (n != prefix.size() + 6 || std::strncmp(entry, prefix.c_str(), prefix.size()) != 0) return false;
    for (size_t i = prefix.size(); i < n; ++i) {
        char c = entry[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// A save that was killed before its rename leaves its temporary behind; the next save
// that completes removes such leftovers (regular files only).
void removeLeftoverTemporaries(int folderFd, const std::string& base) {
    int fd = openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* d = fdopendir(fd);
    if (!d) {
        close(fd);
        return;
    }
    std::vector<std::string> stale;
    while (dirent* e = readdir(d))
        if (isTemporaryOf(e->d_name, base)) stale.emplace_back(e->d_name);
    for (const auto& name : stale) {
        struct stat st;
        if (fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            unlinkat(folderFd, name.c_str(), 0);
    }
    closedir(d);
}

void syncFolder(int folderFd) {
    int fd = openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems cannot sync a folder; by now the new file is in place, so this
    // only makes the rename durable sooner and its failure is not the save's.
    fsync(fd);
    close(fd);
}

bool sameFile(const struct stat& a, dev_t dev, ino_t ino) { return a.st_dev == dev && a.st_ino == ino; }

}  // namespace

int SaveFaultAt(const char* step) { return faultHook ? faultHook(step) : 0; }

void SetWriteFaultHook(WriteFaultHook hook) { faultHook = hook; }

void SetSavedHook(SavedHook hook) { savedHook = hook; }

SaveFailure SafeSave::Open(const std::string& path) {
    Abandon();
    std::string target = ResolveFileName(path);
    struct stat st;
    bool followed = false;
    if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        followed = true;
        struct stat to;
        if (stat(target.c_str(), &to) != 0) return refused(TR_NOOP("TextFiles", "it is a link to nothing"));
        if (!S_ISREG(to.st_mode)) return notARegularFile(to);
        if (to.st_uid != geteuid()) return refused(TR_NOOP("TextFiles", "it is a link to a file of another user"));
        char* real = realpath(target.c_str(), nullptr);
        if (!real) return systemError(errno);
        target = real;
        free(real);
    }
    folder_ = FolderOf(target);
    base_ = baseOf(target);
    // O_PATH: the folder needs no read permission for its entries to be used through it.
    folderFd_ = open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) return systemError(errno);
    auto give = [&](SaveFailure f) {
        Abandon();
        return f;
    };

    existed_ = false;
    if (fstatat(folderFd_, base_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        existed_ = true;
        // A link here means the name changed since it was followed above.
        if (S_ISLNK(st.st_mode)) return give(refused(TR_NOOP("TextFiles", "it was replaced while it was being saved")));
        if (!S_ISREG(st.st_mode)) return give(notARegularFile(st));
        if (followed && st.st_uid != geteuid()) return give(refused(TR_NOOP("TextFiles", "it is a link to a file of another user")));
        // Without any write permission bit the file counts as read-only, for root as well.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return give(refused(TR_NOOP("TextFiles", "the file is read-only")));
        if (faccessat(folderFd_, base_.c_str(), W_OK, 0) != 0) return give(systemError(errno));
        dev_ = st.st_dev;
        ino_ = st.st_ino;
    } else if (errno != ENOENT) {
        return give(systemError(errno));
    }
    if (int err = SaveFaultAt("open")) return give(systemError(err));

    int err = 0;
    for (unsigned attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = temporaryNameFor(base_, attempt);
        fd_ = openat(folderFd_, temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        err = fd_ < 0 ? errno : 0;
        if (fd_ < 0 && err != EEXIST) break;
    }
    if (fd_ >= 0) {
        if (existed_) fchmod(fd_, st.st_mode & 07777);
        return {};
    }
    temporary_.clear();
    if (!existed_ || (err != EACCES && err != EPERM)) return give(systemError(err));

    // The folder takes no new file, but the file itself is writable: rewrite it in place.
    // Non-blocking and not through a link, so a pipe or link swapped in cannot hang or
    // redirect the open; the descriptor is then checked to be the file checked above.
    fd_ = openat(folderFd_, base_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return give(errno == ELOOP || errno == ENXIO ? refused(TR_NOOP("TextFiles", "it was replaced while it was being saved"))
                                                              : systemError(errno));
    struct stat opened;
    if (fstat(fd_, &opened) != 0 || !S_ISREG(opened.st_mode) || !sameFile(opened, dev_, ino_))
        return give(refused(TR_NOOP("TextFiles", "it was replaced while it was being saved")));
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    inPlace_ = true;
    written_ = 0;
    return {};
}

SaveFailure SafeSave::Write(const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = inPlace_ ? ::pwrite(fd_, data, size, written_) : ::write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return systemError(errno);
        }
        data += n;
        size -= static_cast<size_t>(n);
        written_ += n;
    }
    return {};
}

SaveFailure SafeSave::Commit() {
    auto give = [&](SaveFailure f) {
        Abandon();
        return f;
    };
    if (inPlace_) {
        // Text beyond the new end is the old file's rest; cut it before making it durable.
        if (int err = SaveFaultAt("truncate")) return give(systemError(err));
        if (ftruncate(fd_, written_) != 0) return give(systemError(errno));
    }
    if (int err = SaveFaultAt("sync")) return give(systemError(err));
    if (fsync(fd_) != 0) return give(systemError(errno));
    int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) return give(systemError(errno));
    const std::string saved = folder_ + "/" + base_;
    if (inPlace_) {
        Abandon();
        return savedHook ? savedHook(saved) : SaveFailure{};
    }
    if (int err = SaveFaultAt("rename")) return give(systemError(err));
    // Whatever now has the target's name must be the file checked when the save began
    // (or still nothing), so a pipe or link swapped in meanwhile is never renamed over.
    struct stat now;
    if (fstatat(folderFd_, base_.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!existed_ || !S_ISREG(now.st_mode) || !sameFile(now, dev_, ino_))
            return give(refused(TR_NOOP("TextFiles", "it was replaced while it was being saved")));
    } else if (errno != ENOENT) {
        return give(systemError(errno));
    }
    if (renameat(folderFd_, temporary_.c_str(), folderFd_, base_.c_str()) != 0) return give(systemError(errno));
    temporary_.clear();
    syncFolder(folderFd_);
    removeLeftoverTemporaries(folderFd_, base_);
    Abandon();
    return savedHook ? savedHook(saved) : SaveFailure{};
}

void SafeSave::Abandon() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!temporary_.empty() && folderFd_ >= 0) unlinkat(folderFd_, temporary_.c_str(), 0);
    temporary_.clear();
    if (folderFd_ >= 0) close(folderFd_);
    folderFd_ = -1;
    inPlace_ = false;
    existed_ = false;
    written_ = 0;
}
