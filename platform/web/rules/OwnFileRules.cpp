// The own-file rule for the page, as a small module of its own: the page asks it which of
// the files the player chose the piece takes, whether or not the program is running.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/OwnFiles.h"

extern "C" {

// `listing`: a "path\tsize" line per file chosen. Gives (malloc'ed) a line per file:
// "taken\tplace", "ignored", "large\tplace\tlimit in MiB" or "twin\tplace\tother path".
char* pn_judge(const char* listing, int fromFolder) {
    std::vector<OwnFileChoice> choices;
    const std::string all = listing ? listing : "";
    for (size_t from = 0; from < all.size();) {
        size_t end = all.find('\n', from);
        if (end == std::string::npos) end = all.size();
        const std::string line = all.substr(from, end - from);
        from = end + 1;
        const size_t tab = line.rfind('\t');
        OwnFileChoice c;
        c.path = line.substr(0, tab);
        if (tab != std::string::npos) c.size = std::strtoull(line.c_str() + tab + 1, nullptr, 10);
        choices.push_back(c);
    }
    std::string out;
    for (const OwnFileVerdict& v : JudgeOwnFiles(choices, fromFolder != 0)) {
        switch (v.verdict) {
        case OwnVerdict::Taken: out += "taken\t" + v.place; break;
        case OwnVerdict::Ignored: out += "ignored"; break;
        case OwnVerdict::TooLarge: out += "large\t" + v.place + "\t" + std::to_string(v.limit >> 20); break;
        case OwnVerdict::Twin: out += "twin\t" + v.place + "\t" + v.twin; break;
        }
        out += '\n';
    }
    char* result = static_cast<char*>(std::malloc(out.size() + 1));
    if (result) std::memcpy(result, out.c_str(), out.size() + 1);
    return result;
}
}
