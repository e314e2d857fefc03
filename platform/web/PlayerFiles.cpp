#include "platform/web/PlayerFiles.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/OwnFiles.h"
#include "platform/web/Page.h"

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::vector<std::string>& problems() {
    static std::vector<std::string> list;
    return list;
}

}  // namespace

namespace PlayerFiles {

void Place() {
    char* listing = pn_own_list();
    if (!listing) return;
    const std::string all(listing);
    std::free(listing);
    int index = 0;
    for (size_t at = 0; at < all.size(); ++index) {
        const size_t stop = std::min(all.find('\n', at), all.size());
        const std::string line = all.substr(at, stop - at);
        at = stop + 1;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string place = line.substr(0, tab);
        const uint64_t size = std::strtoull(line.c_str() + tab + 1, nullptr, 10);
        // The store holds what the page took by the same rule (an older page kept the names
        // as chosen, in any case); a name it would not take now is left alone.
        const OwnFileVerdict verdict = JudgeOwnFiles({{place.substr(place.find('/') + 1), size}}, false).front();
        if (verdict.verdict != OwnVerdict::Taken || !sameIgnoringCase(verdict.place, place)) continue;
        std::vector<uint8_t> head(OwnFileHeadBytes);
        const int got = pn_own_head(index, head.data(), int(head.size()));
        std::vector<double> ranges;
        if (got >= 0)
            for (const ByteRange& r : OwnFileReads(place, head.data(), size_t(got), size)) {
                ranges.push_back(double(r.offset));
                ranges.push_back(double(r.end));
            }
        const std::string path = std::string(WebFiles::Folder) + "/" + verdict.place;
        if (got < 0 || pn_own_place(index, path.c_str(), ranges.data(), int(ranges.size() / 2)) != 0)
            problems().push_back(place);
    }
}

void ReportProblems() {
    for (const std::string& place : problems())
        ShowErrorBox(Fill(Tr("Storage", "Your own file \"%1\" could not be read from the browser's storage; the "
                                        "piece's own is used instead."),
                          {place}));
    problems().clear();
}

}  // namespace PlayerFiles
