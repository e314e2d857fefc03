#include "platform/FileNames.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool sameIgnoringAsciiCase(const char* a, const std::string& b) {
    size_t n = std::strlen(a);
    if (n != b.size()) return false;
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The entry of folder whose name equals name ignoring ASCII case, or "" when none does.
// Entries are taken in sorted order so the choice does not depend on the file system.
std::string findInFolder(const std::string& folder, const std::string& name) {
    DIR* d = opendir(folder.empty() ? "/" : folder.c_str());
    if (!d) return {};
    std::vector<std::string> matches;
    while (dirent* e = readdir(d))
        if (sameIgnoringAsciiCase(e->d_name, name)) matches.emplace_back(e->d_name);
    closedir(d);
    if (matches.empty()) return {};
    std::string best = matches.front();
    for (const auto& m : matches)
        if (m < best) best = m;
    return best;
}

}  // namespace

// Walks the path one component at a time; only the components that do not exist as
// written are looked up in their folder, so a correct path costs a single lstat.
std::string ResolveFileName(const std::string& path) {
    if (path.empty() || exists(path)) return path;

    std::string resolved;
    size_t pos = 0;
    if (path[0] == '/') {
        resolved = "/";
        pos = 1;
    }
    bool lost = false;  // once a component is not found, the rest is kept as written
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(pos, slash - pos);
        std::string candidate = resolved + part;
        if (!lost && !part.empty() && part != "." && part != ".." && !exists(candidate)) {
            std::string folder = resolved.empty() ? "." : resolved;
            std::string found = findInFolder(folder, part);
            if (found.empty()) lost = true;
            else candidate = resolved + found;
        }
        resolved = candidate;
        if (slash < path.size()) resolved += '/';
        pos = slash + 1;
    }
    return resolved;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}
