// Reads the play record from any bytes and checks the number against a plain reading
// of the same rules: skip blanks, at most 32 characters, sign, "$" hex, signed 32 bits.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "MemoryFile.h"
#include "platform/TextFiles.h"

namespace {

// What the record should read as: {ok, value}.
std::pair<bool, int32_t> expected(const uint8_t* data, size_t size) {
    size_t end = 0;
    while (end < size && data[end] != 0x1A) ++end;
    size_t i = 0;
    while (i < end && data[i] <= ' ') ++i;
    if (i == end) return {true, 0};
    std::string token;
    while (i < end && data[i] > ' ') token += char(data[i++]);
    if (token.size() > 32) return {false, 0};
    size_t p = 0;
    bool negative = false;
    if (token[p] == '+' || token[p] == '-') negative = token[p++] == '-';
    int base = 10;
    if (p < token.size() && token[p] == '$') {
        base = 16;
        ++p;
    }
    if (p == token.size()) return {false, 0};
    __int128 v = 0;
    for (; p < token.size(); ++p) {
        char c = token[p];
        int d = c >= '0' && c <= '9' ? c - '0'
              : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
              : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
              : -1;
        if (d < 0) return {false, 0};
        v = v * base + d;
    }
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return {false, 0};
    return {true, int32_t(v)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MemoryFile file;
    TextFile f;
    AssignFile(f, file.hold(data, size));
    Reset(f);
    if (IOResult() != 0) abort();
    int32_t value = 12345;
    Read(f, value);
    ReadLn(f);
    int code = IOResult();
    CloseFile(f);
    if (IOResult() != 0) abort();

    auto [ok, want] = expected(data, size);
    if (ok != (code == 0)) abort();
    if (!ok && code != ioInvalidNumber) abort();
    if (value != want) abort();  // a failed read leaves 0
    return 0;
}
