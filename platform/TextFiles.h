#pragma once
// Pascal-style text files. Each routine records a failure instead of throwing (and does
// nothing while a failure is pending); IOCheck() turns a recorded failure into EInOutError.
// Bytes are read and written as they are (the data files are in the Windows Japanese
// code page). Reading: a line ends at CR, with or without a following LF; a lone LF is
// text; a byte 0x1A ends the file. Writing ends lines with CR LF.
// Reading is bounded whatever a file holds: a line keeps its first 1 MiB, a number may
// stand after at most 1 MiB of blanks, and a file that goes on past 16 MiB is refused.
#include <cstdint>
#include <memory>
#include <string>

// Failure codes, as the runtime numbers them.
enum : int {
    ioFileNotFound = 2,
    ioPathNotFound = 3,
    ioAccessDenied = 5,
    ioDiskRead = 100,
    ioDiskWrite = 101,
    ioFileNotAssigned = 102,
    ioFileNotOpen = 103,
    ioNotOpenForInput = 104,
    ioNotOpenForOutput = 105,
    ioInvalidNumber = 106,
};

class TextFileState;

struct TextFile {
    TextFile();
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    std::unique_ptr<TextFileState> state;
};

void AssignFile(TextFile& f, const std::string& path);
void Reset(TextFile& f);    // open an existing file for reading
// Create (or empty) for writing, by the rules of SafeSave.h: only a regular file of the
// player's is replaced. The text goes to a temporary file beside the target, which
// CloseFile flushes to disk and renames over it: the old file stays whole until the new
// one is complete. Where the folder takes no new file, a writable file is rewritten in place.
void Rewrite(TextFile& f);
void Read(TextFile& f, int32_t& value);  // an integer, as the runtime reads one
// The same for a number the player hands in: there, a file with no number at all (empty,
// or only blanks) is a mistake rather than a 0, and fails as any text that is not a number.
void ReadRequiredNumber(TextFile& f, int32_t& value);
void ReadLn(TextFile& f);                // skip to the start of the next line
void ReadLn(TextFile& f, std::string& line);  // rest of the line, then skip to the next
void Write(TextFile& f, int32_t value);
void WriteLn(TextFile& f);
void CloseFile(TextFile& f);
bool IsOpen(const TextFile& f);

// Tells the writer that making `folder` failed with errno `err` (0: it was made, or is there):
// a save under it that finds its folder missing then names that folder and why.
void NoteFolderNotMade(const std::string& folder, int err);

int IOResult();   // the recorded failure code, cleared by reading it (0 = none)
void IOCheck();   // throws EInOutError for a recorded failure, and clears it

// Closes f when the scope ends (the protected block after an open). The close is checked
// only when no exception is already leaving the scope, so a failed open is reported as
// itself, not as the close of a file that never opened.
class CloseFileGuard {
public:
    explicit CloseFileGuard(TextFile& f);
    ~CloseFileGuard() noexcept(false);
private:
    TextFile& f_;
    int uncaught_;
};

// Test seam for the writer: called at each step of a save with its name
// ("open", "write", "flush", "sync", "rename"; "truncate" in place); a non-zero errno
// makes that step fail.
using WriteFaultHook = int (*)(const char* step);
void SetWriteFaultHook(WriteFaultHook hook);
