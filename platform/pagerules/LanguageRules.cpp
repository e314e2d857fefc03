// The subtitles' languages for the page's choice, by the portable rule the desktop's command
// line asks too: their order, and each one's name in itself.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/LanguageNames.h"

extern "C" {

// `codes`: a language code a line ("fr", "pt_BR"), as the files carry them. Gives (malloc'ed)
// a "code\tname" line per language to offer, in order; codes no file may carry are left out.
char* pn_languages(const char* codes) {
    std::vector<std::string> given;
    const std::string all = codes ? codes : "";
    for (size_t from = 0; from < all.size();) {
        size_t end = all.find('\n', from);
        if (end == std::string::npos) end = all.size();
        given.push_back(all.substr(from, end - from));
        from = end + 1;
    }
    std::string out;
    for (const std::string& code : LanguagesInOrder(given)) out += code + '\t' + LanguageName(code) + '\n';
    char* result = static_cast<char*>(std::malloc(out.size() + 1));
    if (result) std::memcpy(result, out.c_str(), out.size() + 1);
    return result;
}
}
