#pragma once
// The player's language for the program's own messages: loads the program's translations
// and Qt's own for the locale, installs them in the running application object and points
// the layer's message hook (Messages.h) at them. The piece's own texts are never looked up.
#include <string>

// folder: where poroneka_<language>.qm lies (the compiled-in ":/i18n" by default);
// locale: a name such as "ja_JP", or empty for the player's (LANG, LC_ALL, LC_MESSAGES).
// Needs an application object; call it again for each new one. Returns whether a
// translation of the program's messages was found (English needs none).
bool InstallTranslations(const std::string& folder = ":/i18n", const std::string& locale = "");
// The language the program's messages are in now ("ja", "zh_TW"); "" for English.
std::string MessagesLanguage();
// Back to the English texts.
void RemoveTranslations();
// The file of the program's messages in a language ("poroneka_ja.qm"), and the language a
// file of that name holds ("" for a file of another name).
std::string MessagesFile(const std::string& language);
std::string MessagesFileLanguage(const std::string& file);
