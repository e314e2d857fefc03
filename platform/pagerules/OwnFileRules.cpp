// The portable layer's rules for the page, as a small module of its own (rules.js) the page
// can ask at any time, whether or not the program is running: which of the files the player
// chose the piece takes, and the subtitles' language for a locale.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/OwnFiles.h"
#include "platform/Subtitles.h"
#include "platform/pagerules/PageText.h"

namespace {

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

}  // namespace

extern "C" {

// `listing`: a "path\tsize" line per file chosen. Gives (malloc'ed) a line per file:
// "taken\tplace", "ignored", "large\tplace\tlimit in MiB", "twin\tplace\tother path" (the
// place in lower case, one for all the names that differ only in case) or "misnamed\tname it
// should have".
char* pn_judge(const char* listing, int fromFolder) {
    std::vector<OwnFileChoice> choices;
    for (const std::string& line : PageLines(listing)) {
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
        case OwnVerdict::Twin: out += "twin\t" + lower(v.place) + "\t" + v.twin; break;
        case OwnVerdict::Misnamed: out += "misnamed\t" + v.name; break;
        }
        out += '\n';
    }
    return PageAnswer(out);
}

// The subtitles' language for a player whose languages are `locales` (the browser's, first
// preferred first, a tag a line: "pt-BR"), of `languages` (a code a line): malloc'ed, "" for none.
char* pn_subtitles_for_locale(const char* locales, const char* languages) {
    return PageAnswer(Subtitles::ForLocale(PageLines(locales), PageLines(languages)));
}
}
