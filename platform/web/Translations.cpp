// The program's messages in the page's language, looked up in the table the build makes from
// that language's translation file.
#include <cstdlib>
#include <map>
#include <string>

#include "platform/Messages.h"
#include "platform/Translations.h"
#include "platform/web/Page.h"

namespace {
std::string translate(const char* context, const char* text) {
    static std::map<std::string, std::string> known;
    const std::string key = std::string(context) + '\x04' + text;
    auto it = known.find(key);
    if (it != known.end()) return it->second;
    std::string out = text;
    if (char* found = pn_translate(context, text)) {
        out = found;
        std::free(found);
    }
    known.emplace(key, out);
    return out;
}

}  // namespace

void RemoveTranslations() {
    SetTranslateHook(nullptr);
}

// The page chose the language of its table (its head, by the browser's languages); nothing
// in the browser asks it of the program.
std::string MessagesLanguage() { return {}; }

// The folder is the page's table, in the page's language; a locale beginning with "ja" asks
// for Japanese, an empty one for the browser's own choice.
bool InstallTranslations(const std::string&, const std::string& locale) {
    RemoveTranslations();
    const bool translated = locale.empty() ? pn_translated() != 0 : locale.rfind("ja", 0) == 0;
    if (!translated) return false;
    SetTranslateHook(translate);
    return true;
}
