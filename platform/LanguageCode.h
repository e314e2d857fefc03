#pragma once
// A language code as a translation's file name carries it: "en", "pt_BR", "sr@latin". One
// rule for the subtitles' lookup and for the player's own files, so that a file the piece
// takes is one it can use.
#include <string_view>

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
