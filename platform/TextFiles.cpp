#include "platform/TextFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/SysUtils.h"

namespace {

enum class Mode { Closed, Input, Output };
enum class Verb { Read, Write, Close };

// The one pending failure, as the runtime keeps it: code plus what the message needs.
struct Failure {
    int code = 0;
    Verb verb = Verb::Read;
    std::string path;
    std::string reason;
};
Failure pending;

WriteFaultHook faultHook = nullptr;

constexpr size_t readChunk = 4096;
constexpr size_t writeChunk = 64 * 1024;  // Write hands the buffer to the disk once it holds this much
constexpr size_t maxNumberLength = 32;
constexpr unsigned char endOfFileByte = 0x1A;

// Paths from AssetPath carry a doubled separator; the message shows the path a player would type.
std::string displayPath(const std::string& path) {
    std::string out;
    for (char c : path)
        if (!(c == '/' && !out.empty() && out.back() == '/')) out += c;
    return out;
}

std::string reasonFor(int code, int err) {
    switch (code) {
    case ioFileNotFound: return Tr("TextFiles", "the file does not exist");
    case ioPathNotFound: return Tr("TextFiles", "the folder does not exist");
    case 4: return Tr("TextFiles", "too many files are open");
    case ioAccessDenied: return Tr("TextFiles", "access is denied");
    case ioFileNotAssigned: return Tr("TextFiles", "no file name was given");
    case ioFileNotOpen: return Tr("TextFiles", "the file is not open");
    case ioNotOpenForInput: return Tr("TextFiles", "the file is not open for reading");
    case ioNotOpenForOutput: return Tr("TextFiles", "the file is not open for writing");
    case ioInvalidNumber: return Tr("TextFiles", "it does not hold a valid number");
    default: break;
    }
    if (err == ENOSPC) return Tr("TextFiles", "the disk is full");
    if (err == EDQUOT) return Tr("TextFiles", "the disk quota is used up");
    if (err) return Fill(code == ioDiskRead ? Tr("TextFiles", "the disk could not be read (%1)")
                                            : Tr("TextFiles", "the disk could not be written (%1)"),
                         {std::strerror(err)});
    return code == ioDiskRead ? Tr("TextFiles", "the disk could not be read") : Tr("TextFiles", "the disk could not be written");
}

void fail(int code, Verb verb, const std::string& path, std::string reason = {}, int err = 0) {
    if (pending.code) return;  // the first failure is the one that counts
    pending.code = code;
    pending.verb = verb;
    pending.path = path;
    pending.reason = reason.empty() ? reasonFor(code, err) : std::move(reason);
}

// Failure codes for the system's errors when opening or replacing a file.
int codeForOpenError(int err, Verb verb) {
    switch (err) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ioPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return ioAccessDenied;
    case EMFILE:
    case ENFILE: return 4;
    default: return verb == Verb::Read ? ioDiskRead : ioDiskWrite;
    }
}

std::string reasonForSystemError(int code, int err) {
    if (code == ioAccessDenied) {
        if (err == EROFS) return Tr("TextFiles", "the disk is read-only");
        if (err == EISDIR) return Tr("TextFiles", "it is a folder");
        return Tr("TextFiles", "access is denied");
    }
    return reasonFor(code, err);
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int hookFault(const char* step) { return faultHook ? faultHook(step) : 0; }

bool writeAll(int fd, const char* data, size_t size, int& err) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A name no other save is using: ".my.dat." and six letters or digits, beside the target.
// Made without Random(), so saving never changes the game's sequence of draws.
std::string temporaryNameFor(const std::string& target, unsigned attempt) {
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
    name += baseOf(target);
    name += '.';
    for (int i = 0; i < 6; ++i) {
        name += alphabet[x % 62];
        x /= 62;
    }
    std::string folder = folderOf(target);
    return (folder == "/" ? "/" : folder + "/") + name;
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
// that completes removes such leftovers.
void removeLeftoverTemporaries(const std::string& target) {
    const std::string folder = folderOf(target), base = baseOf(target);
    DIR* d = opendir(folder.c_str());
    if (!d) return;
    std::vector<std::string> stale;
    while (dirent* e = readdir(d))
        if (isTemporaryOf(e->d_name, base)) stale.emplace_back(e->d_name);
    closedir(d);
    for (const auto& name : stale) unlink((folder + "/" + name).c_str());
}

void syncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems cannot sync a folder; by now the new file is in place, so this
    // only makes the rename durable sooner and its failure is not the save's.
    fsync(fd);
    close(fd);
}

}  // namespace

class TextFileState {
public:
    std::string path;  // as assigned
    bool assigned = false;
    Mode mode = Mode::Closed;
    int fd = -1;

    // Reading: a window of the file; atEnd once the file or a 0x1A byte is reached.
    std::vector<char> in;
    size_t inPos = 0;
    bool atEnd = false;

    // Writing: the text not yet handed to the disk, and where it goes.
    std::string out;
    std::string target;     // the file to replace (case resolved, links followed)
    std::string temporary;  // beside it, renamed over it when the file is closed
    bool broken = false;    // a step of this save failed: closing discards the new text
    bool targetExisted = false;

    ~TextFileState() { discard(); }

    // A failed write ends this save at once: the temporary goes, the old file stays, and
    // the file stays open (as after any failure) until it is closed.
    void abandon(int err) {
        broken = true;
        if (fd >= 0) close(fd);
        fd = -1;
        if (!temporary.empty()) unlink(temporary.c_str());
        temporary.clear();
        out.clear();
        fail(ioDiskWrite, Verb::Write, path, {}, err);
    }

    void discard() {
        if (fd >= 0) close(fd);
        fd = -1;
        if (!temporary.empty()) unlink(temporary.c_str());
        temporary.clear();
        in.clear();
        out.clear();
        inPos = 0;
        atEnd = false;
        broken = false;
        mode = Mode::Closed;
    }

    // -1 at the end of the file (or at 0x1A), otherwise the next byte without taking it.
    int peek() {
        if (inPos < in.size()) return static_cast<unsigned char>(in[inPos]);
        if (atEnd || !fill()) return -1;
        return static_cast<unsigned char>(in[inPos]);
    }
    void take() { ++inPos; }

    bool fill() {
        in.resize(readChunk);
        inPos = 0;
        for (;;) {
            ssize_t n = ::read(fd, in.data(), in.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                int err = errno;
                in.clear();
                atEnd = true;
                fail(ioDiskRead, Verb::Read, path, {}, err);
                return false;
            }
            in.resize(static_cast<size_t>(n));
            break;
        }
        if (in.empty()) {
            atEnd = true;
            return false;
        }
        auto eof = std::find(in.begin(), in.end(), static_cast<char>(endOfFileByte));
        if (eof != in.end()) {
            in.erase(eof, in.end());
            atEnd = true;
            return !in.empty();
        }
        return true;
    }

    // Hands the buffered text to the temporary file.
    bool flushOut() {
        int err = 0;
        if (!writeAll(fd, out.data(), out.size(), err)) {
            abandon(err);
            return false;
        }
        out.clear();
        return true;
    }
};

TextFile::TextFile() : state(std::make_unique<TextFileState>()) {}
TextFile::~TextFile() = default;

namespace {

// The checks every routine makes before doing anything.
bool ready(TextFile& f, Verb verb) {
    if (pending.code) return false;
    if (!f.state->assigned) {
        fail(ioFileNotAssigned, verb, "");
        return false;
    }
    return true;
}

bool readyFor(TextFile& f, Mode mode) {
    Verb verb = mode == Mode::Input ? Verb::Read : Verb::Write;
    if (!ready(f, verb)) return false;
    TextFileState& s = *f.state;
    if (s.mode == Mode::Closed) {
        fail(ioFileNotOpen, verb, s.path);
        return false;
    }
    if (s.mode != mode) {
        fail(mode == Mode::Input ? ioNotOpenForInput : ioNotOpenForOutput, verb, s.path);
        return false;
    }
    return true;
}

// The last steps of a save: write out, sync, rename over the target. On any failure the
// temporary is removed and the old file is untouched.
void commit(TextFileState& s) {
    auto failStep = [&](int err) {
        int code = codeForOpenError(err, Verb::Write);
        fail(code, Verb::Write, s.path, reasonForSystemError(code, err), err);
        s.discard();
    };
    if (int err = hookFault("flush")) return failStep(err);
    if (!s.flushOut()) return s.discard();
    if (int err = hookFault("sync")) return failStep(err);
    if (fsync(s.fd) != 0) return failStep(errno);
    int fd = s.fd;
    s.fd = -1;
    if (close(fd) != 0) return failStep(errno);
    if (int err = hookFault("rename")) return failStep(err);
    if (rename(s.temporary.c_str(), s.target.c_str()) != 0) return failStep(errno);
    s.temporary.clear();
    syncFolder(folderOf(s.target));
    removeLeftoverTemporaries(s.target);
    s.discard();
}

}  // namespace

// Naming a file is no input or output, so it works even while a failure is pending.
void AssignFile(TextFile& f, const std::string& path) {
    if (f.state->mode != Mode::Closed) {
        if (pending.code) f.state->discard();
        else CloseFile(f);
    }
    f.state->path = path;
    f.state->assigned = true;
}

void Reset(TextFile& f) {
    if (!ready(f, Verb::Read)) return;
    TextFileState& s = *f.state;
    if (s.mode != Mode::Closed) {
        CloseFile(f);
        if (pending.code) return;
    }
    const std::string resolved = ResolveFileName(s.path);
    // Non-blocking so that a named pipe in place of the file cannot hang the open.
    int fd = open(resolved.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        int err = errno;
        int code = codeForOpenError(err, Verb::Read);
        if (err == ENOENT && isFolder(folderOf(resolved))) code = ioFileNotFound;
        fail(code, Verb::Read, s.path, reasonForSystemError(code, err), err);
        return;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        bool folder = S_ISDIR(st.st_mode);
        close(fd);
        fail(ioAccessDenied, Verb::Read, s.path, folder ? Tr("TextFiles", "it is a folder") : Tr("TextFiles", "it is not a regular file"));
        return;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    s.fd = fd;
    s.mode = Mode::Input;
    s.in.clear();
    s.inPos = 0;
    s.atEnd = false;
}

void Rewrite(TextFile& f) {
    if (!ready(f, Verb::Write)) return;
    TextFileState& s = *f.state;
    if (s.mode != Mode::Closed) {
        CloseFile(f);
        if (pending.code) return;
    }
    std::string target = ResolveFileName(s.path);
    struct stat st;
    bool existed = false;
    if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Replace the file a link points at, not the link.
        if (char* real = realpath(target.c_str(), nullptr)) {
            target = real;
            free(real);
        }
    }
    if (stat(target.c_str(), &st) == 0) {
        existed = true;
        if (S_ISDIR(st.st_mode)) {
            fail(ioAccessDenied, Verb::Write, s.path, Tr("TextFiles", "it is a folder"));
            return;
        }
        // Without any write permission bit the file counts as read-only, for root as well.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            fail(ioAccessDenied, Verb::Write, s.path, Tr("TextFiles", "the file is read-only"));
            return;
        }
        if (access(target.c_str(), W_OK) != 0) {
            int err = errno;
            int code = codeForOpenError(err, Verb::Write);
            fail(code, Verb::Write, s.path, reasonForSystemError(code, err), err);
            return;
        }
    }
    if (int err = hookFault("open")) {
        int code = codeForOpenError(err, Verb::Write);
        fail(code, Verb::Write, s.path, reasonForSystemError(code, err), err);
        return;
    }
    int fd = -1;
    std::string temporary;
    for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryNameFor(target, attempt);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        int err = errno;
        int code = codeForOpenError(err, Verb::Write);
        fail(code, Verb::Write, s.path, reasonForSystemError(code, err), err);
        return;
    }
    if (existed) fchmod(fd, st.st_mode & 07777);
    s.fd = fd;
    s.mode = Mode::Output;
    s.target = target;
    s.temporary = temporary;
    s.targetExisted = existed;
    s.broken = false;
    s.out.clear();
}

void Read(TextFile& f, int32_t& value) {
    if (!readyFor(f, Mode::Input)) return;
    TextFileState& s = *f.state;
    int c;
    while ((c = s.peek()) >= 0 && c <= ' ') s.take();
    if (pending.code) return;
    if (c < 0) {
        value = 0;  // an empty or blank file reads as 0
        return;
    }
    std::string token;
    while ((c = s.peek()) > ' ' && token.size() <= maxNumberLength) {
        token += static_cast<char>(c);
        s.take();
    }
    if (pending.code) return;

    // A failed read stores 0 rather than leaving a half-parsed value behind.
    auto invalid = [&] {
        value = 0;
        fail(ioInvalidNumber, Verb::Read, s.path);
    };
    if (token.size() > maxNumberLength) return invalid();
    size_t i = 0;
    bool negative = false;
    if (token[i] == '+' || token[i] == '-') negative = token[i++] == '-';
    bool hex = i < token.size() && token[i] == '$';
    if (hex) ++i;
    if (i == token.size()) return invalid();
    // Accumulated as a magnitude in 64 bits and checked on every digit, so a long run of
    // digits can never overflow.
    const uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
    uint64_t magnitude = 0;
    for (; i < token.size(); ++i) {
        char ch = token[i];
        int digit;
        if (ch >= '0' && ch <= '9') digit = ch - '0';
        else if (hex && ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
        else if (hex && ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
        else return invalid();
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
        if (magnitude > limit) return invalid();
    }
    value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

void ReadLn(TextFile& f) {
    if (!readyFor(f, Mode::Input)) return;
    TextFileState& s = *f.state;
    int c;
    while ((c = s.peek()) >= 0 && c != '\r') s.take();
    if (c == '\r') {
        s.take();
        if (s.peek() == '\n') s.take();
    }
}

void ReadLn(TextFile& f, std::string& line) {
    if (!readyFor(f, Mode::Input)) return;
    TextFileState& s = *f.state;
    line.clear();
    for (;;) {
        if (s.inPos >= s.in.size() && (s.atEnd || !s.fill())) break;
        // Take the rest of the buffered window up to a CR in one piece.
        const char* begin = s.in.data() + s.inPos;
        const char* end = s.in.data() + s.in.size();
        const char* cr = static_cast<const char*>(std::memchr(begin, '\r', static_cast<size_t>(end - begin)));
        line.append(begin, cr ? cr : end);
        s.inPos += static_cast<size_t>((cr ? cr : end) - begin);
        if (cr) break;
    }
    if (pending.code) return;
    if (s.peek() == '\r') {
        s.take();
        if (s.peek() == '\n') s.take();
    }
}

void Write(TextFile& f, int32_t value) {
    if (!readyFor(f, Mode::Output)) return;
    TextFileState& s = *f.state;
    if (s.broken) return fail(ioDiskWrite, Verb::Write, s.path);
    if (int err = hookFault("write")) return s.abandon(err);
    s.out += std::to_string(value);
    if (s.out.size() >= writeChunk) s.flushOut();
}

void WriteLn(TextFile& f) {
    if (!readyFor(f, Mode::Output)) return;
    TextFileState& s = *f.state;
    if (s.broken) return fail(ioDiskWrite, Verb::Write, s.path);
    if (int err = hookFault("write")) return s.abandon(err);
    s.out += "\r\n";
    if (s.out.size() >= writeChunk) s.flushOut();
}

void CloseFile(TextFile& f) {
    if (!ready(f, Verb::Close)) return;
    TextFileState& s = *f.state;
    switch (s.mode) {
    case Mode::Closed: fail(ioFileNotOpen, Verb::Close, s.path); return;
    case Mode::Input: s.discard(); return;
    case Mode::Output:
        // A save whose writing failed must not replace the old file with part of the new text.
        if (s.broken) return s.discard();
        commit(s);
        return;
    }
}

bool IsOpen(const TextFile& f) { return f.state->mode != Mode::Closed; }

int IOResult() {
    int code = pending.code;
    pending = Failure{};
    return code;
}

void IOCheck() {
    if (!pending.code) return;
    Failure failure = pending;
    pending = Failure{};
    const char* text;
    if (failure.path.empty())
        text = failure.verb == Verb::Write ? TR_NOOP("TextFiles", "Cannot write a file: %2 (I/O error %3).")
                                           : TR_NOOP("TextFiles", "Cannot read a file: %2 (I/O error %3).");
    else
        text = failure.verb == Verb::Read    ? TR_NOOP("TextFiles", "Cannot read \"%1\": %2 (I/O error %3).")
               : failure.verb == Verb::Write ? TR_NOOP("TextFiles", "Cannot write \"%1\": %2 (I/O error %3).")
                                             : TR_NOOP("TextFiles", "Cannot close \"%1\": %2 (I/O error %3).");
    throw EInOutError(failure.code, Fill(Tr("TextFiles", text),
                                         {displayPath(failure.path), failure.reason, std::to_string(failure.code)}));
}

CloseFileGuard::CloseFileGuard(TextFile& f) : f_(f), uncaught_(std::uncaught_exceptions()) {}

CloseFileGuard::~CloseFileGuard() noexcept(false) {
    if (std::uncaught_exceptions() > uncaught_) {
        // Another failure is already on its way out: close quietly and let that one be
        // reported. A save interrupted this way keeps the old file.
        if (f_.state->mode == Mode::Output) f_.state->broken = true;
        IOResult();
        CloseFile(f_);
        IOResult();
        f_.state->discard();
        return;
    }
    CloseFile(f_);
    IOCheck();
}

void SetWriteFaultHook(WriteFaultHook hook) { faultHook = hook; }
