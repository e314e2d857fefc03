#include "platform/Subtitles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <exception>

#include "platform/Dialogs.h"
#include "platform/LanguageCode.h"
#include "platform/PoReader.h"
#include "platform/RecordPlace.h"

namespace {

std::map<std::string, std::string>& catalogue() {
    static std::map<std::string, std::string> strings;
    return strings;
}
bool on = false;

std::string plain(const std::string& text) {
    std::string out(text.size(), '\0');
    size_t kept = 0;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\n') || u == 0x7F) continue;
        out[kept++] = c;
    }
    out.resize(kept);
    const size_t first = out.find_first_not_of('\n');
    if (first == std::string::npos) return std::string();
    return out.substr(first, out.find_last_not_of('\n') - first + 1);
}

bool isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace

namespace Subtitles {

std::string Of(const std::string& text) {
    if (!on) return std::string();
    const auto it = catalogue().find(text);
    if (it == catalogue().end() || it->second == text) return std::string();
    return it->second;
}

bool On() { return on; }

void Use(const std::map<std::string, std::string>& strings) {
    catalogue().clear();
    for (const auto& [id, str] : strings)
        if (std::string s = plain(str); !s.empty()) catalogue().emplace(id, std::move(s));
    on = true;
}

void Off() {
    catalogue().clear();
    on = false;
}

std::vector<std::string> Folders(const std::string& programFolder) {
    std::string program = programFolder;
    while (program.size() > 1 && program.back() == '/') program.pop_back();
    return {PlayerDataHome() + "/poroneka/lang", program + "/lang"};
}

std::vector<std::string> Languages(const std::vector<std::string>& folders) {
    std::vector<std::string> found;
    for (const std::string& folder : folders) {
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) continue;
        // A folder of any size is listed within a bound.
        for (int n = 0; n < 4096; ++n) {
            const dirent* e = ::readdir(dir);
            if (!e) break;
            const std::string name = e->d_name;
            if (name.size() < 4 || name.compare(name.size() - 3, 3, ".po") != 0) continue;
            const std::string code = name.substr(0, name.size() - 3);
            if (ValidLanguageCode(code) && isFile(folder + "/" + name)) found.push_back(code);
        }
        ::closedir(dir);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::string FileOf(const std::string& language, const std::vector<std::string>& folders) {
    if (!ValidLanguageCode(language)) return std::string();
    for (const std::string& folder : folders) {
        const std::string path = folder + "/" + language + ".po";
        if (isFile(path)) return path;
    }
    return std::string();
}

std::string ForLocale(const std::string& locale, const std::vector<std::string>& languages) {
    auto has = [&](const std::string& code) { return std::find(languages.begin(), languages.end(), code) != languages.end(); };
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    std::replace(name.begin(), name.end(), '-', '_');
    if (!name.empty() && has(name)) return name;
    const std::string language = name.substr(0, name.find('_'));
    if (!language.empty() && has(language)) return language;
    return has("en") ? "en" : std::string();
}

bool Load(const std::string& language, const std::vector<std::string>& folders) {
    Off();
    const std::string path = FileOf(language, folders);
    if (path.empty()) return false;
    try {
        Use(ReadPoFile(path).Strings);
        return true;
    } catch (const std::exception& e) {
        Off();
        ShowErrorBox(e.what());
        return false;
    }
}

}  // namespace Subtitles
