#include "platform/PlayCount.h"

#include "platform/TextFiles.h"

// Each file is used inside a protected block: the guard closes it on the way out, and a
// failed open is reported as itself rather than as the close of a file never opened.
void ReadPlayCount(const std::string& path, int32_t& count, bool required) {
    TextFile f;
    AssignFile(f, path);
    CloseFileGuard guard(f);
    Reset(f);
    IOCheck();
    if (required)
        ReadRequiredNumber(f, count);
    else
        Read(f, count);
    ReadLn(f);
    IOCheck();
}

std::optional<int32_t> PeekPlayCount(const std::string& path) {
    TextFile f;
    AssignFile(f, path);
    int32_t count = 0;
    Reset(f);
    Read(f, count);
    if (IsOpen(f)) CloseFile(f);
    if (IOResult() != 0) return std::nullopt;
    return count;
}

void WritePlayCount(const std::string& path, int32_t count) {
    TextFile f;
    AssignFile(f, path);
    CloseFileGuard guard(f);
    Rewrite(f);
    IOCheck();
    Write(f, count);
    WriteLn(f);
    IOCheck();
}
