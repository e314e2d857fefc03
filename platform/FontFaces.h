#pragma once
// The faces a desktop sets text in, by name, first to last: what the backend asks its font
// system for. Japanese text never shows as empty boxes, and a subtitle is set in a face that
// suits its language.
#include <string>
#include <vector>

// The face asked for first (none when empty), then Japanese faces a Linux desktop is likely
// to have: the window's and the boxes' texts.
std::vector<std::string> JapaneseFaces(const std::string& face);
// The faces the piece's text is inked in on the screen picture: the designed face, then the
// Japanese faces of this machine, in the order the piece's pictures were made with.
std::vector<std::string> InkFaces(const std::string& face);
// A second line's faces for `text`: first those that suit the subtitles' language, then
// `families`; a text that wants no Japanese face (WantsJapaneseFace: Latin, Cyrillic, Greek)
// is set in `sans`, the system's sans face ("" when not known), so that its quotes and
// apostrophes are proportional, with the others behind it for any other script.
std::vector<std::string> SubtitleFaces(const std::vector<std::string>& families, const std::string& text,
                                       const std::string& sans);
// Whether a text (UTF-8) has kana, kanji, full-width forms or characters beyond the Basic
// Multilingual Plane, which want a Japanese face; the rest is set in the system's sans face.
bool WantsJapaneseFace(const std::string& text);

// A font's size scaled by numerator / denominator and made `larger` more, in pixels or points
// as it is given, and never smaller than the least size; the font in bold where `bold`.
struct TypeScale {
    int numerator, denominator, leastPixels = 1;
    double leastPoints = 1;
    int larger = 0;
    bool bold = false;
    int Pixels(int pixels) const;
    double Points(double points) const;
};
// A subtitle's type: three quarters of the caption's on a button, nine tenths of the text's
// beneath a box's text or a window's title bar; at least 8 pixels.
constexpr TypeScale ButtonSubtitleType{3, 4, 8, 6.0};
constexpr TypeScale LineSubtitleType{9, 10, 8, 0.0};
// The type window managers often draw a title bar in: the window's, bold and a little larger.
constexpr TypeScale TitleBarType{1, 1, 1, 1.0, 1, true};
