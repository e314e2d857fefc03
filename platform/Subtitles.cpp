/*
 * Keeps one process-wide table of translations, with an on flag and a language code beside it, and
 * answers lookups from it. Use replaces the whole table and switches the lookups on, Off empties
 * it, and Load goes through both after finding and reading the language's file. The folder scan
 * feeds Languages and Unusable, which divide the same entries by whether they are regular files.
 * Where several folders hold a language, folder order decides which file is loaded.
 */
#include "platform/Subtitles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/Dialogs.h"
#include "platform/LanguageCode.h"
#include "platform/Messages.h"
#include "platform/LanguageNames.h"
#include "platform/PoReader.h"
#include "platform/RecordPlace.h"

namespace {

std::map<std::string, std::string>& catalogue() {
    static std::map<std::string, std::string> strings;
    return strings;
}
bool on = false;
std::string language;

// Compacts the kept bytes to the front of a buffer of the input's size, then trims line ends:
// "\n\tHallo\n" gives "Hallo".
std::string plain(const std::string& text) {
    std::string out(text.size(), '\0');
    size_t kept = 0;
    for (char c : text) {
        // Compared unsigned, because where char is signed the bytes of a UTF-8 character are
        // negative and would be dropped as control characters.
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\n') || u == 0x7F) continue;
        out[kept++] = c;
    }
    out.resize(kept);
    const size_t first = out.find_first_not_of('\n');
    // Text of nothing but line ends stops here; substr would throw on npos.
    if (first == std::string::npos) return std::string();
    return out.substr(first, out.find_last_not_of('\n') - first + 1);
}

// stat follows links, so a link counts as what it points to and a dangling one fails.
bool isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Every LANG.po in the folders, regular or not, in the folders' order.
struct Entry {
    std::string code;
    std::string path;
};
// A folder that cannot be opened is skipped, and a code present in two folders is listed twice.
std::vector<Entry> entries(const std::vector<std::string>& folders) {
    std::vector<Entry> found;
    for (const std::string& folder : folders) {
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) continue;
        // A folder of any size is listed within a bound.
        for (int n = 0; n < 4096; ++n) {
            const dirent* e = ::readdir(dir);
            if (!e) break;
            const std::string name = e->d_name;
            // At least one character must precede ".po"; the length test also keeps size() - 3
            // from wrapping below zero.
            if (name.size() < 4 || name.compare(name.size() - 3, 3, ".po") != 0) continue;
            const std::string code = name.substr(0, name.size() - 3);
            if (ValidLanguageCode(code)) found.push_back({code, folder + "/" + name});
        }
        ::closedir(dir);
    }
    return found;
}

}  // namespace

namespace Subtitles {

std::string Of(const std::string& text) {
    if (!on) return std::string();
    const auto it = catalogue().find(text);
    if (it == catalogue().end() || it->second == text) return std::string();
    return it->second;
}

std::string OfButton(const std::string& caption) {
    const std::string subtitle = Of(caption);
    std::string shown;
    for (size_t i = 0; i < subtitle.size(); ++i) {
        // A lone "&" is dropped, even at the end, and a pair yields its second: "A&&B&" shows as
        // "A&B".
        if (subtitle[i] != '&') shown += subtitle[i];
        else if (i + 1 < subtitle.size() && subtitle[i + 1] == '&') shown += subtitle[++i];
    }
    return shown;
}

bool On() { return on; }

std::string OnOneLine(std::string subtitle) {
    std::replace(subtitle.begin(), subtitle.end(), '\n', ' ');
    return subtitle;
}

std::string Titled(const std::string& caption, const std::string& subtitle) {
    if (subtitle.empty()) return caption;
    return caption + " — " + OnOneLine(subtitle);
}

// Each channel is mixed by itself and cannot exceed 255, so none spills into its neighbour: black
// on white gives (0 * 3 + 255 * 2) / 5 = 102, or 0x666666.
unsigned LineColor(unsigned text, unsigned background) {
    unsigned mixed = 0;
    for (int shift : {16, 8, 0}) {
        const unsigned a = (text >> shift) & 0xFF, b = (background >> shift) & 0xFF;
        mixed |= ((a * 3 + b * 2) / 5) << shift;
    }
    return mixed;
}

std::string WithoutAccessKey(const std::string& subtitle) {
    std::string out;
    out.reserve(subtitle.size());
    for (size_t i = 0; i < subtitle.size(); ++i) {
        if (subtitle[i] != '&') {
            out += subtitle[i];
        } else if (i + 1 < subtitle.size() && subtitle[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return out;
}

void Use(const std::map<std::string, std::string>& strings, const std::string& code) {
    catalogue().clear();
    language = code;
    // A translation left empty by the cleaning is not stored, so Of treats it as untranslated.
    for (const auto& [id, str] : strings)
        if (std::string s = plain(str); !s.empty()) catalogue().emplace(id, std::move(s));
    on = true;
}

std::string Language() { return on ? language : std::string(); }

void Off() {
    catalogue().clear();
    language.clear();
    on = false;
}

std::vector<std::string> Folders(const std::string& programFolder) {
    std::string program = programFolder;
    while (program.size() > 1 && program.back() == '/') program.pop_back();
    return {PlayerDataHome() + "/poroneka/lang", program + "/lang"};
}

std::vector<std::string> Languages(const std::vector<std::string>& folders) {
    std::vector<std::string> found;
    for (const Entry& e : entries(folders))
        if (isFile(e.path)) found.push_back(e.code);
    return LanguagesInOrder(std::move(found));
}

std::string FileOf(const std::string& language, const std::vector<std::string>& folders) {
    // A code that fails the check never becomes part of a path.
    if (!ValidLanguageCode(language)) return std::string();
    for (const std::string& folder : folders) {
        const std::string path = folder + "/" + language + ".po";
        if (isFile(path)) return path;
    }
    return std::string();
}

UnusableFile Unusable(const std::string& asked, const std::vector<std::string>& folders) {
    std::vector<Entry> all = entries(folders);
    std::vector<std::string> unusable;
    for (const Entry& e : all)
        if (!isFile(e.path)) unusable.push_back(e.code);
    // Matched among the unusable codes alone, so a usable language cannot be the answer.
    const std::string code = Matching(asked, unusable);
    if (code.empty()) return {};
    for (const Entry& e : all) {
        // The same code may be a regular file in one folder and a directory in another; the
        // regular one is passed over.
        if (e.code != code || isFile(e.path)) continue;
        struct stat st {};
        const bool folder = ::stat(e.path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        return {e.path, folder ? Tr("TextFiles", "it is a folder") : Tr("TextFiles", "it is not a regular file")};
    }
    // Reached only if the file became regular or changed between the two checks.
    return {};
}

bool Load(const std::string& language, const std::vector<std::string>& folders) {
    // Switched off first, so a failed load leaves no subtitles rather than the previous
    // language's.
    Off();
    const std::string path = FileOf(language, folders);
    // A language without a file fails with no error box.
    if (path.empty()) return false;
    try {
        Use(ReadPoFile(path).Strings, language);
        return true;
    } catch (const std::exception& e) {
        // Use may have stored part of the table before throwing; it is emptied before the box
        // opens.
        Off();
        ShowErrorBox(e.what());
        return false;
    }
}

}  // namespace Subtitles
