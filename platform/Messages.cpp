#include "platform/Messages.h"

#include <vector>

namespace {
TranslateHook translateHook = nullptr;
}

void SetTranslateHook(TranslateHook hook) { translateHook = hook; }

std::string Tr(const char* context, const char* text) {
    return translateHook ? translateHook(context, text) : std::string(text);
}

std::string Fill(const std::string& text, std::initializer_list<std::string> args) {
    const std::vector<std::string> values(args);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t n = size_t(text[i + 1] - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
