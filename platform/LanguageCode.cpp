#include "platform/LanguageCode.h"

#include <algorithm>

std::string LanguageFor(std::string_view preferred, const std::vector<std::string>& there) {
    auto has = [&](const std::string& code) { return std::find(there.begin(), there.end(), code) != there.end(); };
    // "zh-Hant-HK.UTF-8" -> language "zh", script "Hant", region "HK".
    preferred = preferred.substr(0, preferred.find_first_of(".@"));
    std::vector<std::string> parts;
    for (size_t start = 0; start <= preferred.size();) {
        size_t end = preferred.find_first_of("-_", start);
        if (end == std::string_view::npos) end = preferred.size();
        parts.emplace_back(preferred.substr(start, end - start));
        start = end + 1;
    }
    const std::string language = parts[0];
    if (language.empty()) return {};
    std::string script, region;
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4 && script.empty() && region.empty()) script = parts[i];
        else if (parts[i].size() == 2 || parts[i].size() == 3) region = parts[i];
    }
    if (!region.empty() && has(language + "_" + region)) return language + "_" + region;
    if (language == "zh") {
        const bool traditional = script == "Hant" || (script.empty() && (region == "TW" || region == "HK" || region == "MO"));
        const std::string code = traditional ? "zh_TW" : "zh_CN";
        if (has(code)) return code;
    }
    return has(language) ? language : std::string();
}

std::string LanguageFor(const std::vector<std::string>& preferred, const std::vector<std::string>& there) {
    for (const std::string& p : preferred) {
        std::string found = LanguageFor(p, there);
        if (!found.empty()) return found;
    }
    return {};
}
