// What of a player's own file the page keeps, as a small module of its own (keeps.js), fetched
// only when a player first hands in files: it holds the picture reader's header rule, which
// the page's other rules do not need.
#include <cstdint>
#include <string>

#include "platform/OwnFiles.h"
#include "platform/pagerules/PageText.h"

extern "C" {

// What of an own file at `place` ("cg/a1.bmp") of `size` bytes is kept, given its first bytes
// (`head`: OwnHeadBytes, or the whole file when shorter): malloc'ed, an "offset\tend" line per
// range.
char* pn_own_keeps(const char* place, const uint8_t* head, int headSize, double size) {
    std::string out;
    for (const ByteRange& r : OwnFileKeeps(place, head, size_t(headSize), uint64_t(size)))
        out += std::to_string(r.offset) + "\t" + std::to_string(r.end) + "\n";
    return PageAnswer(out);
}
}
