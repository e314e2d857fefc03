// Which of the subtitles' languages a locale names, apart from the rest of the subtitles so that
// the page's rules module (platform/pagerules/) takes it without the files and boxes they need.
#include <algorithm>

#include "platform/LanguageCode.h"
#include "platform/Subtitles.h"

namespace {

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

}  // namespace

namespace Subtitles {

std::string Matching(const std::string& asked, const std::vector<std::string>& languages) {
    auto find = [&](const std::string& code) -> std::string {
        if (code.empty()) return std::string();
        for (const std::string& l : languages)
            if (lower(l) == code) return l;
        return std::string();
    };
    // "ll_CC.charset@modifier": the encoding says nothing of the language.
    std::string name = lower(asked);
    std::replace(name.begin(), name.end(), '-', '_');
    std::string modifier;
    if (const size_t at = name.find('@'); at != std::string::npos) {
        modifier = name.substr(at);
        name.erase(at);
    }
    name = name.substr(0, name.find('.'));
    const std::string language = name.substr(0, name.find('_'));
    for (const std::string& code : {name + modifier, name, language + modifier, language})
        if (code != modifier)
            if (std::string found = find(code); !found.empty()) return found;
    // Chinese by its script ("zh_HK" reads Traditional), a region by its tag ("pt-Latn-BR").
    return LanguageFor(asked, languages);
}

std::string ForLocale(const std::vector<std::string>& locales, const std::vector<std::string>& languages) {
    for (const std::string& locale : locales)
        if (std::string found = Matching(locale, languages); !found.empty()) return found;
    return std::find(languages.begin(), languages.end(), "en") != languages.end() ? "en" : std::string();
}

std::string ForLocale(const std::string& locale, const std::vector<std::string>& languages) {
    return ForLocale(std::vector<std::string>{locale}, languages);
}

}  // namespace Subtitles
