#pragma once
// What the page's rule modules hand back and forth: texts of a line each, and answers the page
// frees (malloc'ed).
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The lines of `text` (none for null or "").
inline std::vector<std::string> PageLines(const char* text) {
    std::vector<std::string> out;
    const std::string all = text ? text : "";
    for (size_t from = 0; from < all.size();) {
        size_t end = all.find('\n', from);
        if (end == std::string::npos) end = all.size();
        out.push_back(all.substr(from, end - from));
        from = end + 1;
    }
    return out;
}

// `text` in memory the page frees.
inline char* PageAnswer(const std::string& text) {
    char* result = static_cast<char*>(std::malloc(text.size() + 1));
    if (result) std::memcpy(result, text.c_str(), text.size() + 1);
    return result;
}
