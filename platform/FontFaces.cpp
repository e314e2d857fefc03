#include "platform/FontFaces.h"

#include <algorithm>

#include "platform/Subtitles.h"

std::vector<std::string> JapaneseFaces(const std::string& face) {
    std::vector<std::string> faces;
    if (!face.empty()) faces.push_back(face);
    for (const char* name : {"IPAPGothic", "IPAGothic", "IPAexGothic", "VL PGothic", "VL Gothic", "TakaoPGothic",
                             "Noto Sans CJK JP", "Noto Sans JP", "Source Han Sans JP", "Droid Sans Japanese"})
        faces.push_back(name);
    return faces;
}

std::vector<std::string> InkFaces(const std::string& face) {
    return {face, "IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "TakaoPGothic", "VL PGothic", "Droid Sans Japanese"};
}

std::vector<std::string> SubtitleFaces(const std::vector<std::string>& families, const std::string& text,
                                       const std::string& sans) {
    // Han characters are drawn as each language writes them; Hangul needs a face that has it;
    // the Japanese faces have Cyrillic only at the width of a kanji. Latin is in them.
    const std::string language = Subtitles::Language();
    const std::string base = language.substr(0, language.find_first_of("_@"));
    std::vector<std::string> first;
    for (const char* cyrillic : {"be", "bg", "kk", "mk", "ru", "sr", "uk"})
        if (base == cyrillic && language != "sr@latin") first.insert(first.end(), {"DejaVu Sans", "Noto Sans", "Liberation Sans"});
    if (language == "zh_CN") first.insert(first.end(), {"Noto Sans CJK SC", "Source Han Sans SC"});
    if (language == "zh_TW") first.insert(first.end(), {"Noto Sans CJK TC", "Source Han Sans TC"});
    if (language == "ko") first.insert(first.end(), {"Noto Sans CJK KR", "Source Han Sans KR"});
    first.insert(first.end(), families.begin(), families.end());
    if (sans.empty() || WantsJapaneseFace(text)) return first;
    first.erase(std::remove(first.begin(), first.end(), sans), first.end());
    first.insert(first.begin(), sans);
    return first;
}

bool WantsJapaneseFace(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The length of the sequence and the bits its first byte holds; a stray byte is one
        // character of its own that no face is chosen for.
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (length == 1 || i + length > text.size()) {
            ++i;
            continue;
        }
        char32_t u = lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) u = (u << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF) || u > 0xFFFF) return true;
    }
    return false;
}

int TypeScale::Pixels(int pixels) const { return std::max(leastPixels, pixels * numerator / denominator + larger); }

double TypeScale::Points(double points) const { return std::max(leastPoints, points * numerator / denominator + larger); }
