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
// A second line's faces: first those that suit the subtitles' language, then `families`.
std::vector<std::string> SubtitleFaces(const std::vector<std::string>& families);
// Whether a text (UTF-8) has kana, kanji, full-width forms or characters beyond the Basic
// Multilingual Plane, which want a Japanese face; the rest is set in the system's sans face.
bool WantsJapaneseFace(const std::string& text);
