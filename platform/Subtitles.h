#pragma once
// Subtitles: the player's language beneath the piece's own texts. The texts stay exactly as
// the game code gives them; the layer looks each one up by the text itself, as a translation
// catalogue does, and each backend lays out what it finds as a second line.
#include <map>
#include <string>
#include <vector>

namespace Subtitles {

// The subtitle of a text the piece shows: "" while none is chosen, for a text with no
// translation, and where the translation is the text itself. Always plain text.
std::string Of(const std::string& text);
// The subtitle of a button's caption, as it is shown: without the access key's mark. The key
// is the caption's (はい(&Y) answers Alt+Y), so a translation's "&Ja" or "是(&Y)" shows as
// "Ja" or "是(Y)", and "&&" as one "&".
std::string OfButton(const std::string& caption);
bool On();
// Turns subtitles on with these translations (msgid -> msgstr) in the language `code`
// ("zh_TW"; "" when it is not known); control characters other than line ends are dropped,
// and so are line ends at either end.
void Use(const std::map<std::string, std::string>& strings, const std::string& code = "");
// The language of the subtitles on now; "" while they are off.
std::string Language();
// A subtitle as read out or shown where no key can be pressed: an "&" that marks an access key
// left out, "&&" a plain "&" (as in the captions "はい(&Y)").
std::string WithoutAccessKey(const std::string& subtitle);
// A subtitle on a line of its own (a title bar, the line beneath it): a line end is a blank there.
std::string OnOneLine(std::string subtitle);
// What a title bar shows for a caption and its subtitle ("" for none): the caption, then
// " — " and the subtitle on one line.
std::string Titled(const std::string& caption, const std::string& subtitle);
// The colour of a second line (0xRRGGBB): the text's, part way to the background's, three
// fifths of the one and two of the other.
unsigned LineColor(unsigned text, unsigned background);
// The colour of the caption's subtitle's line in full screen, where it stands on black.
constexpr unsigned FullScreenLineColor = 0xB0B0B0;
void Off();

// Where translations lie, the player's own first: $XDG_DATA_HOME/poroneka/lang (or
// ~/.local/share/poroneka/lang), then lang/ in the program's folder.
std::vector<std::string> Folders(const std::string& programFolder);
// The languages there are: every LANG.po in the folders that is a regular file (or a link to
// one), in the choice's order (LanguageNames.h).
std::vector<std::string> Languages(const std::vector<std::string>& folders);
// The file of a language: the first folder's that has one; "" when there is none.
std::string FileOf(const std::string& language, const std::vector<std::string>& folders);
// The one of `languages` that `asked` names, matched as a locale names its language: without
// regard to case, "-" for "_", the encoding left out ("EN", "en-GB", "pt_br", "de_DE.UTF-8"),
// then by its language alone ("en_US" finds "en"); "" when none matches.
std::string Matching(const std::string& asked, const std::vector<std::string>& languages);
// The language for a player whose messages are in `locale` ("ja_JP.UTF-8", "pt_BR", "C"):
// the one Matching finds, else English; "" when there is neither.
std::string ForLocale(const std::string& locale, const std::vector<std::string>& languages);
// The same for a player's languages in their order: the first that Matching finds.
std::string ForLocale(const std::vector<std::string>& locales, const std::vector<std::string>& languages);
// Where `asked` names no language because its LANG.po is there but is no regular file (a
// folder, a pipe, a link to nothing): that file and the reason, in the player's language.
struct UnusableFile {
    std::string path;    // "" when there is no such file
    std::string reason;
};
UnusableFile Unusable(const std::string& asked, const std::vector<std::string>& folders);
// Reads the language's file and turns subtitles on. A file that cannot be used is reported in
// the error box (file, line, reason), and the piece goes on without subtitles: returns false.
bool Load(const std::string& language, const std::vector<std::string>& folders);

}  // namespace Subtitles
