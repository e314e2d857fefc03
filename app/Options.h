#pragma once
// The program's options, read the same way wherever they come from: the desktop's command line
// (argv without the program's name) or the page's choices ("--gentle --subtitles=en"). The
// reader gives back what to do: play with these choices, print the help or the version, or
// say a mistake in one line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Who hands the options. Each takes its own of them: the command line the window's and Qt's
// own options, help and version; the page a fixed seed for its tests. Both take --gentle and
// --subtitles.
enum class OptionsFrom { CommandLine, Page };

struct OptionsRead {
    enum class Action { Play, Help, Version, Mistake };
    Action action = Action::Play;
    std::string mistake;  // Action::Mistake: what is wrong, one line in the player's language

    bool gentle = false;
    int scale = 1;  // the window's whole-number scale, 1 to MaxWindowScale
    bool fullScreen = false;
    // The subtitles as asked: the language's code as given, "" for the player's language
    // (--subtitles alone on the command line); none when not asked.
    std::optional<std::string> subtitles;
    std::optional<uint64_t> seed;  // a fixed random seed (the page's tests)
};

// Reads the words. Single-dash long forms are taken as the double-dash ones ("-gentle",
// "-platform xcb"); "--" ends the options. Qt's own options (-platform, -display, -style, ...)
// are taken on the command line and left for the application object, which acts on them.
// A help option anywhere before "--" wins over everything else, a mistake included.
OptionsRead ReadOptions(const std::vector<std::string>& words, OptionsFrom from);

// The subtitles' language for what was asked (OptionsRead::subtitles) among the languages
// the folders hold: the one the code names, as a locale names it; for "" the first of the
// player's languages (their order) that has subtitles, else English. Or the mistake that says
// why there is none, naming those there are.
struct SubtitlesChoice {
    std::string language;  // "" when there is none: then `mistake` says why
    std::string mistake;
};
SubtitlesChoice ChooseSubtitles(const std::string& asked, const std::vector<std::string>& folders,
                                const std::vector<std::string>& playerLanguages);

// The options as the command line's help lists them, in its order, in the player's language.
struct OptionHelp {
    std::vector<std::string> names;  // "h", "help", "?"
    std::string description;         // "" for an option hidden from the help
    std::string valueName;           // "" for an option that takes no value
};
std::vector<OptionHelp> CommandLineOptions();
// What the help says of the program first, and of Qt's options after the list.
std::string ProgramDescription();
std::string QtOptionsNote();
// "fr (Français), ja (日本語)": each language by the code the option takes and its own name.
std::string LanguageList(const std::vector<std::string>& languages);
