#pragma once
// Each language named in itself ("Deutsch", "中文（简体）"), for the subtitles' choice on every
// backend: the desktop's command line and the page's list ask this one rule.
#include <string>
#include <string_view>
#include <vector>

// The name of the language of a translation's code ("pt_BR", "fr_CA", "sr@latin"): a known
// language or language and region by its own name; else the language's own name with the
// rest of the code after it ("Français (CA)"); else the code as it is.
std::string LanguageName(std::string_view code);

// The order the choice lists languages in: by code, each once, codes no file may carry left
// out. The same on every backend and in every locale, so a language keeps its place.
std::vector<std::string> LanguagesInOrder(std::vector<std::string> codes);
