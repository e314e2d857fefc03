// The program's messages in the page's language, looked up in the table the build makes from
// that language's translation file.
#include <cstdlib>
#include <map>
#include <string>

#include "platform/web/Page.h"
#include "platform/web/WebBackend.h"

std::string WebBackend::Translate(const char* context, const char* text) {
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

void WebBackend::UnloadMessages() {}

// The page chose the language of its table (its head, by the browser's languages): Japanese
// where it has one, else English; a locale beginning with "ja" asks for Japanese.
std::vector<std::string> WebBackend::PlayerLanguages() { return {pn_translated() ? "ja" : "en"}; }

std::vector<std::string> WebBackend::MessageLanguages(const std::string&) { return {"ja"}; }

bool WebBackend::LoadMessages(const std::string&, const std::string& language, const std::string&) { return !language.empty(); }
