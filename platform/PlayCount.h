#pragma once
// The play count's file (my.dat): one decimal number on its first line, CR LF. One reader and
// one writer, for the record, the count a player loads or saves in the browser, and a look at
// what another copy saved.
#include <cstdint>
#include <optional>
#include <string>

// Reads the count from `path` into `count`: a number that does not read stores 0 there (a bad
// record counts as no plays yet) and throws EInOutError naming the file, as a file that cannot
// be opened does. `required`: a file with no number at all is a mistake too, not a 0.
void ReadPlayCount(const std::string& path, int32_t& count, bool required = false);
// The count as the file holds it now; nullopt when it cannot be read. Throws nothing.
std::optional<int32_t> PeekPlayCount(const std::string& path);
// Writes the count as the file's whole content; throws EInOutError naming the file.
void WritePlayCount(const std::string& path, int32_t count);
