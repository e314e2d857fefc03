#pragma once
// The program's own messages, in the player's language. Each one is written in English in
// the code as a template whose varying parts are %1, %2, ...:
//
//     Fill(Tr("TextFiles", "Cannot read \"%1\": %2 (I/O error %3)."), {path, reason, code})
//
// Tr looks the template up through the hook InstallTranslations sets at start, which asks the
// backend (without one the English stays), and Fill puts the arguments in afterwards, so a
// file name or an error number is never translated. The translation tools find every
// Tr("context", "text") and TR_NOOP("context", "text").
#include <initializer_list>
#include <string>

std::string Tr(const char* context, const char* text);

// Marks a template that is chosen first and given to Tr later: the text itself, unchanged.
#define TR_NOOP(context, text) text

// Replaces %1 ... %9 by the arguments, in one pass: an argument that itself holds "%2"
// stays as it is. A place with no argument is left as written.
std::string Fill(const std::string& text, std::initializer_list<std::string> args);

using TranslateHook = std::string (*)(const char* context, const char* text);
// Set by InstallTranslations once a language is loaded; nullptr goes back to the English texts.
void SetTranslateHook(TranslateHook hook);
