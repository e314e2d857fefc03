// The program's messages in the page's language: Japanese when the browser's first preferred
// language is, looked up in the table the build makes from the translation file.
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

bool japaneseMessages = false;
}  // namespace

void RemoveTranslations() {
    SetTranslateHook(nullptr);
    japaneseMessages = false;
}

std::string MessagesLanguage() { return japaneseMessages ? "ja" : ""; }

// The folder is the page's table; a locale beginning with "ja" asks for Japanese, an empty
// one for the browser's own choice.
bool InstallTranslations(const std::string&, const std::string& locale) {
    RemoveTranslations();
    const bool japanese = locale.empty() ? pn_japanese() != 0 : locale.rfind("ja", 0) == 0;
    if (!japanese) return false;
    SetTranslateHook(translate);
    japaneseMessages = true;
    return true;
}
