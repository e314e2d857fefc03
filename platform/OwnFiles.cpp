#include "platform/OwnFiles.h"

#include <algorithm>
#include <map>

#include "platform/LanguageCode.h"

namespace {

constexpr uint64_t MiB = 1024 * 1024;
constexpr uint64_t LargestDataFile = 64 * MiB;
constexpr uint64_t LargestSubtitles = 1 * MiB;

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// The place of a file named `name` in the piece's folder `folder` (lower case), or "".
std::string placeOf(const std::string& folder, const std::string& name) {
    const std::string n = lower(name);
    if (folder == "cg") {
        static const char* const pictures[] = {"title.bmp", "a1.bmp", "a2.bmp", "a3.bmp", "a4.bmp", "a5.bmp",
                                               "b1.bmp",    "b2.bmp", "b3.bmp", "b4.bmp", "b5.bmp"};
        for (const char* p : pictures)
            if (n == p) return "cg/" + n;
        return {};
    }
    if (folder == "dat") return n == "name.dat" ? "dat/name.dat" : std::string{};
    if (folder == "lang") {
        if (n.size() < 4 || n.compare(n.size() - 3, 3, ".po") != 0) return {};
        // The language itself in any case ("EN.po" is en), what follows it as written ("pt_BR").
        std::string code = name.substr(0, name.size() - 3);
        const size_t language = std::min(code.find_first_of("_@"), code.size());
        code = lower(code.substr(0, language)) + code.substr(language);
        return ValidLanguageCode(code) ? "lang/" + code + ".po" : std::string{};
    }
    return {};
}

std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t slash = path.find_first_of("/\\", from);
        parts.push_back(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) return parts;
        from = slash + 1;
    }
}

std::string placeOfChoice(const std::string& path, bool fromFolder) {
    const std::vector<std::string> parts = split(path);
    if (fromFolder) {
        if (parts.size() == 3) return placeOf(lower(parts[1]), parts[2]);
        // The chosen folder is cg/, dat/ or lang/ itself.
        if (parts.size() == 2) return placeOf(lower(parts[0]), parts[1]);
        return {};
    }
    if (parts.size() != 1) return {};
    const std::string& name = parts[0];
    const std::string n = lower(name);
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".bmp") == 0) return placeOf("cg", name);
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".dat") == 0) return placeOf("dat", name);
    return placeOf("lang", name);
}

}  // namespace

uint64_t OwnFileLimit(const std::string& place) {
    return place.compare(0, 5, "lang/") == 0 ? LargestSubtitles : LargestDataFile;
}

std::vector<OwnFileVerdict> JudgeOwnFiles(const std::vector<OwnFileChoice>& choices, bool fromFolder) {
    std::vector<OwnFileVerdict> verdicts(choices.size());
    // Places compared without regard to case: "lang/EN.po" and "lang/en.po" are one place.
    std::map<std::string, size_t> first;
    for (size_t i = 0; i < choices.size(); ++i) {
        OwnFileVerdict& v = verdicts[i];
        v.place = placeOfChoice(choices[i].path, fromFolder);
        if (v.place.empty()) continue;
        v.verdict = OwnVerdict::Taken;
        const auto [at, fresh] = first.emplace(lower(v.place), i);
        if (!fresh) {
            v.verdict = OwnVerdict::Twin;
            v.twin = choices[at->second].path;
            OwnFileVerdict& other = verdicts[at->second];
            if (other.verdict != OwnVerdict::Twin) {
                other.verdict = OwnVerdict::Twin;
                other.twin = choices[i].path;
            }
        }
    }
    for (size_t i = 0; i < choices.size(); ++i) {
        OwnFileVerdict& v = verdicts[i];
        if (v.verdict != OwnVerdict::Taken) continue;
        v.limit = OwnFileLimit(v.place);
        if (choices[i].size > v.limit) v.verdict = OwnVerdict::TooLarge;
    }
    return verdicts;
}
