#include "platform/OwnFiles.h"

#include <algorithm>
#include <map>

#include "platform/LanguageCode.h"
#include "platform/Messages.h"

const char* const PieceFilesInBrief = "cg/title.bmp, cg/a1.bmp … cg/b5.bmp, dat/name.dat, lang/<language>.po";
const char* const OwnFileMessageContext = "Storage";
const char* const OwnFileTooLargeMessage =
    TR_NOOP("Storage", "\"%1\" was not taken: it is larger than %2 MiB, more than a file of this program can be.");
const char* const OwnFileTwinsMessage = TR_NOOP(
    "Storage", "\"%1\" and \"%2\" were not taken: their names differ only in case, so which one is meant is not clear.");
const char* const OwnFileMisnamedMessage =
    TR_NOOP("Storage", "\"%1\" was not taken: a subtitles file is named after its language code, as \"%2\".");

namespace {

constexpr uint64_t MiB = 1024 * 1024;
constexpr uint64_t LargestDataFile = 64 * MiB;
constexpr uint64_t LargestSubtitles = 1 * MiB;

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// A subtitles file's language code from its name: the language itself in any case ("EN.po"
// is en), what follows it as written ("pt_BR"); "" for a name that is not LANG.po.
std::string codeOf(const std::string& name) {
    const std::string n = lower(name);
    if (n.size() < 4 || n.compare(n.size() - 3, 3, ".po") != 0) return {};
    std::string code = name.substr(0, name.size() - 3);
    const size_t language = std::min(code.find_first_of("_@"), code.size());
    return lower(code.substr(0, language)) + code.substr(language);
}

// The place of a file named `name` in the piece's folder `folder` (lower case), or "".
std::string placeOf(const std::string& folder, const std::string& name) {
    const std::string n = lower(name);
    if (folder == "cg" || folder == "dat") {
        for (const std::string& place : PieceFilePlaces())
            if (place == folder + "/" + n) return place;
        return {};
    }
    if (folder == "lang") {
        const std::string code = codeOf(name);
        return ValidLanguageCode(code) ? "lang/" + code + ".po" : std::string{};
    }
    return {};
}

// The name a subtitles file written as a web page writes its language ("en-GB.po", "PT-br.po")
// should have ("en_GB.po", "pt_BR.po"); "" where it is not that.
std::string nearSubtitlesName(const std::string& name) {
    if (codeOf(name).empty()) return {};
    const std::string code = name.substr(0, name.size() - 3);
    const size_t dash = code.find('-');
    if (dash == std::string::npos) return {};
    std::string language = lower(code.substr(0, dash)), rest = code.substr(dash + 1);
    if (rest.size() == 2)
        for (char& c : rest)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    const std::string near = language + "_" + rest;
    return ValidLanguageCode(near) ? near + ".po" : std::string{};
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

// The name of a chosen file where it would be one of the piece's (in a folder's lang/, or any
// file chosen alone), or "".
std::string subtitlesCandidate(const std::string& path, bool fromFolder) {
    const std::vector<std::string> parts = split(path);
    if (!fromFolder) return parts.size() == 1 ? parts[0] : std::string{};
    if (parts.size() == 3 && lower(parts[1]) == "lang") return parts[2];
    if (parts.size() == 2 && lower(parts[0]) == "lang") return parts[1];
    return {};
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

const std::vector<std::string>& PieceFilePlaces() {
    static const std::vector<std::string> places = {
        "cg/title.bmp", "cg/a1.bmp", "cg/a2.bmp", "cg/a3.bmp", "cg/a4.bmp", "cg/a5.bmp",
        "cg/b1.bmp",    "cg/b2.bmp", "cg/b3.bmp", "cg/b4.bmp", "cg/b5.bmp", "dat/name.dat"};
    return places;
}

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
        if (v.place.empty()) {
            v.name = nearSubtitlesName(subtitlesCandidate(choices[i].path, fromFolder));
            if (!v.name.empty()) v.verdict = OwnVerdict::Misnamed;
            continue;
        }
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
