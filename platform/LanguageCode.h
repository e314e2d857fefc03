#pragma once
// A language code as a translation's file name carries it: "en", "pt_BR", "sr@latin". One
// rule for the subtitles' lookup and for the player's own files, so that a file the piece
// takes is one it can use.
#include <string>
#include <string_view>
#include <vector>

// ll or lll in lower case, then _CC or a script or region part, then @modifier, each of 2 to
// 8 letters and digits.
inline bool ValidLanguageCode(std::string_view code) {
    size_t i = 0;
    while (i < code.size() && code[i] >= 'a' && code[i] <= 'z') ++i;
    if (i < 2 || i > 3) return false;
    auto alnum = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    for (char sep : {'_', '@'}) {
        if (i < code.size() && code[i] == sep) {
            size_t n = 0;
            for (++i; i < code.size() && alnum(code[i]); ++i) ++n;
            if (n < 2 || n > 8) return false;
        }
    }
    return i == code.size();
}

// Of the languages there are, the one for a player who reads `preferred`, a locale or a
// browser's language tag ("pt_BR.UTF-8", "zh-Hant-HK", "fr"): the same language and region,
// then for Chinese the same script (Traditional for Taiwan, Hong Kong and Macau, Simplified
// otherwise), then the language alone; "" when none fits. Another region of a language with
// regions (pt_PT for pt_BR) is not taken for it.
std::string LanguageFor(std::string_view preferred, const std::vector<std::string>& there);
// The first of the player's languages, in their order, that one of those there are fits.
std::string LanguageFor(const std::vector<std::string>& preferred, const std::vector<std::string>& there);
