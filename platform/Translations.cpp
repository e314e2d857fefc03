// The language of the program's own messages: the first of the player's languages the program
// has them in, by the rule the subtitles use too; the backend loads and looks them up.
#include "platform/Translations.h"

#include <string_view>

#include "platform/Backend.h"
#include "platform/LanguageCode.h"
#include "platform/Messages.h"

namespace {
std::string& messagesLanguage() {
    static std::string language;
    return language;
}

constexpr std::string_view filePrefix = "poroneka_", fileSuffix = ".qm";
}  // namespace

std::string MessagesFile(const std::string& language) {
    return std::string(filePrefix) + language + std::string(fileSuffix);
}

std::string MessagesFileLanguage(const std::string& file) {
    const std::string_view name(file);
    if (name.size() <= filePrefix.size() + fileSuffix.size() || !name.starts_with(filePrefix) || !name.ends_with(fileSuffix))
        return std::string();
    return std::string(name.substr(filePrefix.size(), name.size() - filePrefix.size() - fileSuffix.size()));
}

void RemoveTranslations() {
    ProgramBackend().UnloadMessages();
    messagesLanguage().clear();
    SetTranslateHook(nullptr);
}

std::string MessagesLanguage() { return messagesLanguage(); }

bool InstallTranslations(const std::string& folder, const std::string& locale) {
    RemoveTranslations();
    Backend& backend = ProgramBackend();
    // The player's languages in their order (on the desktop LANGUAGE, then LC_ALL,
    // LC_MESSAGES, LANG), unless one is asked for.
    const std::vector<std::string> preferred = locale.empty() ? backend.PlayerLanguages() : std::vector<std::string>{locale};
    // English is the messages' own language: a player who puts it first reads them as written.
    std::vector<std::string> there{"en"};
    for (const std::string& language : backend.MessageLanguages(folder)) there.push_back(language);
    std::string chosen = LanguageFor(preferred, there);
    if (chosen == "en") chosen.clear();
    // The toolkit's own texts (its standard buttons, its command line's errors) in the language
    // of the program's messages where they have one.
    if (!backend.LoadMessages(folder, chosen, chosen.empty() ? locale : chosen) || chosen.empty()) return false;
    SetTranslateHook([](const char* context, const char* text) { return ProgramBackend().Translate(context, text); });
    messagesLanguage() = chosen;
    return true;
}
