#pragma once
// Reader of gettext PO files, written for a player's own file: whatever it holds, it is read
// within fixed bounds, and a malformed one is refused with the line and the reason. Only what
// a lookup needs is kept: each translated msgid with its msgstr. Fuzzy, obsolete and plural
// entries, and entries with a context, are read past, as gettext's own tools leave them out.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/SysUtils.h"

namespace PoLimits {
constexpr size_t MaxFileBytes = 1 << 20;   // a translation of every text many times over
constexpr size_t MaxLineBytes = 16 << 10;  // one line of the file
constexpr size_t MaxEntries = 4096;
}  // namespace PoLimits

struct PoCatalogue {
    std::string Language;                         // the header's "Language:", if any
    std::map<std::string, std::string> Strings;  // msgid -> msgstr, translated entries only
};

// A file that cannot be used: its message names the file, the line (0: the whole file) and
// the reason, in the player's language.
class EPoError : public Exception {
public:
    EPoError(const std::string& file, int line, const std::string& reason);
    std::string File;
    int Line;
    std::string Reason;
};

// Parses the text of a PO file. Throws EPoError naming `fileName`.
PoCatalogue ParsePo(std::string_view text, const std::string& fileName);
// Reads and parses a file; only a regular file of at most MaxFileBytes is read.
PoCatalogue ReadPoFile(const std::string& path);
