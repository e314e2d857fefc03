// What of an own file the readers can reach: the picture reader's rows, the text reader's
// bound, a subtitles file whole (it is small).
#include <algorithm>

#include "platform/BmpReader.h"
#include "platform/OwnFiles.h"

namespace {
// The text reader refuses a file once it has read 16 MiB and finds more: one chunk past
// the bound is all it ever sees.
constexpr uint64_t TextReadBound = (uint64_t(16) << 20) + 4096;
}  // namespace

std::vector<ByteRange> OwnFileReads(const std::string& place, const uint8_t* head, size_t headSize, uint64_t size) {
    if (place.compare(0, 3, "cg/") == 0) {
        std::vector<ByteRange> reads;
        for (const BmpByteRange& r : BmpFileReads(head, headSize, size)) reads.push_back({r.offset, r.end});
        return reads;
    }
    if (place.compare(0, 4, "dat/") == 0) return {{0, std::min(size, TextReadBound)}};
    return {{0, std::min(size, OwnFileLimit(place))}};
}

std::vector<ByteRange> OwnFileKeeps(const std::string& place, const uint8_t* head, size_t headSize, uint64_t size) {
    std::vector<ByteRange> all = OwnFileReads(place, head, headSize, size);
    all.push_back({0, std::min<uint64_t>(size, OwnFileHeadBytes)});
    std::sort(all.begin(), all.end(), [](const ByteRange& a, const ByteRange& b) { return a.offset < b.offset; });
    std::vector<ByteRange> joined;
    for (const ByteRange& r : all) {
        if (r.end <= r.offset) continue;
        if (!joined.empty() && r.offset <= joined.back().end)
            joined.back().end = std::max(joined.back().end, r.end);
        else
            joined.push_back(r);
    }
    return joined;
}
