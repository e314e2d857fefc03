#include "platform/LanguageNames.h"

#include <algorithm>
#include <utility>

#include "platform/LanguageCode.h"

namespace {

// Names as each language writes itself, capitalised as a list of languages shows them.
constexpr std::pair<std::string_view, std::string_view> Names[] = {
    {"ar", "العربية"},
    {"bg", "Български"},
    {"ca", "Català"},
    {"cs", "Čeština"},
    {"da", "Dansk"},
    {"de", "Deutsch"},
    {"el", "Ελληνικά"},
    {"en", "English"},
    {"eo", "Esperanto"},
    {"es", "Español"},
    {"et", "Eesti"},
    {"eu", "Euskara"},
    {"fa", "فارسی"},
    {"fi", "Suomi"},
    {"fr", "Français"},
    {"gl", "Galego"},
    {"he", "עברית"},
    {"hi", "हिन्दी"},
    {"hr", "Hrvatski"},
    {"hu", "Magyar"},
    {"id", "Bahasa Indonesia"},
    {"it", "Italiano"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"lt", "Lietuvių"},
    {"lv", "Latviešu"},
    {"ms", "Bahasa Melayu"},
    {"nb", "Norsk bokmål"},
    {"nl", "Nederlands"},
    {"nn", "Norsk nynorsk"},
    {"pl", "Polski"},
    {"pt", "Português"},
    {"pt_BR", "Português (Brasil)"},
    {"pt_PT", "Português (Portugal)"},
    {"ro", "Română"},
    {"ru", "Русский"},
    {"sk", "Slovenčina"},
    {"sl", "Slovenščina"},
    {"sr", "Српски"},
    {"sr@latin", "Srpski"},
    {"sv", "Svenska"},
    {"th", "ไทย"},
    {"tr", "Türkçe"},
    {"uk", "Українська"},
    {"vi", "Tiếng Việt"},
    {"zh", "中文"},
    {"zh_CN", "中文（简体）"},
    {"zh_Hans", "中文（简体）"},
    {"zh_Hant", "中文（繁體）"},
    {"zh_TW", "中文（繁體）"},
};

std::string_view known(std::string_view code) {
    for (const auto& [c, name] : Names)
        if (c == code) return name;
    return {};
}

}  // namespace

std::string LanguageName(std::string_view code) {
    if (const std::string_view name = known(code); !name.empty()) return std::string(name);
    if (!ValidLanguageCode(code)) return std::string(code);
    const size_t end = code.find_first_of("_@");
    const std::string_view language = known(code.substr(0, end));
    if (language.empty() || end == std::string_view::npos) return std::string(code);
    // "fr_CA" is Français (CA); "ca@valencia" is Català (valencia).
    std::string rest(code.substr(end + 1));
    std::replace(rest.begin(), rest.end(), '@', ' ');
    return std::string(language) + " (" + rest + ")";
}

std::vector<std::string> LanguagesInOrder(std::vector<std::string> codes) {
    codes.erase(std::remove_if(codes.begin(), codes.end(), [](const std::string& c) { return !ValidLanguageCode(c); }),
                codes.end());
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}
