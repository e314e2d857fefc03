#include "platform/TextFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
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

constexpr size_t readChunk = 4096;
constexpr size_t writeChunk = 64 * 1024;  // Write hands the buffer to the disk once it holds this much
constexpr size_t maxNumberLength = 32;
// Bounds for files that are not what they should be, so that none can hold up the window
// or fill the memory: blanks before a number, the part of a line that is kept (the rest
// is skipped), and how far into a file reading goes at all.
constexpr size_t maxBlanksBeforeNumber = 1 << 20;
constexpr size_t maxLineLength = 1 << 20;
constexpr uint64_t maxReadBytes = 16 << 20;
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

// The folder the record's place could not make, and why: a save into it names that folder.
struct FolderNotMade {
    std::string folder;
    int err = 0;
};
FolderNotMade folderNotMade;

std::string reasonFolderNotMade(int err) {
    switch (err) {
    case EACCES:
    case EPERM: return Tr("TextFiles", "permission denied");
    case EROFS: return Tr("TextFiles", "the disk is read-only");
    case ENOSPC: return Tr("TextFiles", "the disk is full");
    case EDQUOT: return Tr("TextFiles", "the disk quota is used up");
    case ENOTDIR: return Tr("TextFiles", "a file is in the way");
    default: return std::strerror(err);
    }
}

// A file at or under the folder that could not be made.
bool underFolderNotMade(const std::string& path) {
    const std::string& folder = folderNotMade.folder;
    if (!folderNotMade.err || folder.empty() || path.size() <= folder.size()) return false;
    return path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

bool isFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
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
    uint64_t readSoFar = 0;

    // Writing: the text not yet handed to the disk, and the save it goes to.
    std::string out;
    SafeSave save;
    bool broken = false;  // a step of this save failed: closing discards the new text

    ~TextFileState() { discard(); }

    // A failed write ends this save at once: the temporary goes, the old file stays, and
    // the file stays open (as after any failure) until it is closed.
    void abandon(int err) {
        broken = true;
        save.Abandon();
        out.clear();
        fail(ioDiskWrite, Verb::Write, path, {}, err);
    }

    void discard() {
        if (fd >= 0) close(fd);
        fd = -1;
        save.Abandon();
        in.clear();
        out.clear();
        inPos = 0;
        atEnd = false;
        readSoFar = 0;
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
        if (!in.empty() && readSoFar >= maxReadBytes) {
            in.clear();
            atEnd = true;
            fail(ioDiskRead, Verb::Read, path, Tr("TextFiles", "it is larger than 16 MiB, more than a data file of this program holds"));
            return false;
        }
        readSoFar += in.size();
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

    // Hands the buffered text to the new file.
    bool flushOut() {
        if (SaveFailure f = save.Write(out.data(), out.size())) {
            abandon(f.err);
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

// Reports a failure of the save's rules or of the system, naming the assigned file.
void failSave(TextFileState& s, const SaveFailure& f) {
    int code = f.code ? f.code : codeForOpenError(f.err, Verb::Write);
    fail(code, Verb::Write, s.path, f.reason ? Tr("TextFiles", f.reason) : reasonForSystemError(code, f.err), f.err);
}

// The last steps of a save: write out, then put the new text in place. On any failure
// the old file is untouched (see SafeSave for the in-place rewrite).
void commit(TextFileState& s) {
    if (int err = SaveFaultAt("flush")) {
        failSave(s, SaveFailure{err, 0, nullptr});
        return s.discard();
    }
    if (!s.flushOut()) return s.discard();
    if (SaveFailure f = s.save.Commit()) failSave(s, f);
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
        if (err == ENOENT && isFolder(FolderOf(resolved))) code = ioFileNotFound;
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
    if (SaveFailure failure = s.save.Open(s.path)) {
        // The folder is missing because making it failed: that is the reason to give.
        if ((failure.err == ENOENT || failure.err == ENOTDIR) && underFolderNotMade(s.path)) {
            const int err = folderNotMade.err;
            return fail(codeForOpenError(err, Verb::Write), Verb::Write, s.path,
                        Fill(Tr("TextFiles", "the folder \"%1\" cannot be made: %2"),
                             {displayPath(folderNotMade.folder), reasonFolderNotMade(err)}),
                        err);
        }
        return failSave(s, failure);
    }
    s.mode = Mode::Output;
    s.broken = false;
    s.out.clear();
}

namespace {
void readNumber(TextFile& f, int32_t& value, bool blankIsZero);
}

void Read(TextFile& f, int32_t& value) { readNumber(f, value, true); }
void ReadRequiredNumber(TextFile& f, int32_t& value) { readNumber(f, value, false); }

namespace {
void readNumber(TextFile& f, int32_t& value, bool blankIsZero) {
    if (!readyFor(f, Mode::Input)) return;
    TextFileState& s = *f.state;
    int c;
    size_t blanks = 0;
    while ((c = s.peek()) >= 0 && c <= ' ' && blanks <= maxBlanksBeforeNumber) {
        s.take();
        ++blanks;
    }
    if (pending.code) return;
    if (blanks > maxBlanksBeforeNumber) {
        value = 0;
        return fail(ioInvalidNumber, Verb::Read, s.path);
    }
    if (c < 0) {
        value = 0;  // an empty or blank file reads as 0
        if (!blankIsZero) fail(ioInvalidNumber, Verb::Read, s.path);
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
}  // namespace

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
        const char* stop = cr ? cr : end;
        // A line longer than any real entry keeps its first part; the rest is passed over.
        line.append(begin, std::min(static_cast<size_t>(stop - begin), maxLineLength - line.size()));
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
    if (int err = SaveFaultAt("write")) return s.abandon(err);
    s.out += std::to_string(value);
    if (s.out.size() >= writeChunk) s.flushOut();
}

void WriteLn(TextFile& f) {
    if (!readyFor(f, Mode::Output)) return;
    TextFileState& s = *f.state;
    if (s.broken) return fail(ioDiskWrite, Verb::Write, s.path);
    if (int err = SaveFaultAt("write")) return s.abandon(err);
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

void NoteFolderNotMade(const std::string& folder, int err) {
    folderNotMade = err ? FolderNotMade{folder, err} : FolderNotMade{};
}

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
