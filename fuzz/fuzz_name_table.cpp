// Reads the name table from any bytes and checks every entry against a plain split of
// the same bytes: lines end at CR (and a LF right after it), 0x1A ends the file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "MemoryFile.h"
#include "platform/TextFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MemoryFile file;
    const int entries = 226;

    std::vector<std::string> want(entries);
    size_t i = 0, end = 0;
    while (end < size && data[end] != 0x1A) ++end;
    for (auto& line : want) {
        while (i < end && data[i] != '\r') line += char(data[i++]);
        if (i < end) ++i;
        if (i < end && data[i] == '\n' && data[i - 1] == '\r') ++i;
    }

    TextFile f;
    AssignFile(f, file.hold(data, size));
    Reset(f);
    if (IOResult() != 0) abort();
    std::string line;
    for (int n = 0; n < entries; ++n) {
        ReadLn(f, line);
        if (IOResult() != 0) abort();
        if (line != want[size_t(n)]) abort();
    }
    CloseFile(f);
    if (IOResult() != 0) abort();
    return 0;
}
