#include "app/Options.h"

#include <charconv>
#include <iterator>

#include "platform/LanguageNames.h"
#include "platform/Messages.h"
#include "platform/Subtitles.h"
#include "platform/WindowChoice.h"

namespace {

enum class Id { Help, Version, Gentle, Scale, FullScreen, Subtitles, Seed, Qt };

constexpr unsigned FromCommandLine = 1u << static_cast<unsigned>(OptionsFrom::CommandLine);
constexpr unsigned FromPage = 1u << static_cast<unsigned>(OptionsFrom::Page);

struct Option {
    Id id;
    std::vector<const char*> names;
    const char* description;  // nullptr: hidden from the help
    const char* valueName;    // nullptr: takes no value
    unsigned from;
};

// Every option, in the help's order. Qt's own are taken on the command line so that they are
// not unknown, and left in the arguments for the application object.
const std::vector<Option>& options() {
    static const std::vector<Option> all = [] {
        std::vector<Option> o = {
            {Id::Help, {"h", "help", "?"}, TR_NOOP("CommandLine", "Show this help and exit."), nullptr, FromCommandLine},
            {Id::Version, {"v", "version"}, TR_NOOP("CommandLine", "Show the version and exit."), nullptr, FromCommandLine},
            {Id::Gentle, {"gentle"}, TR_NOOP("CommandLine", "Play without the flashing: no black or white fields."), nullptr,
             FromCommandLine | FromPage},
            {Id::Scale, {"scale"}, TR_NOOP("CommandLine", "Draw the window N times as large, N from 1 to %1."), "N",
             FromCommandLine},
            {Id::FullScreen, {"fullscreen"}, TR_NOOP("CommandLine", "Play in full screen; F11 toggles it."), nullptr,
             FromCommandLine},
            {Id::Subtitles, {"subtitles"}, TR_NOOP("CommandLine", "Subtitles in LANG (alone: your language)."), "LANG",
             FromCommandLine | FromPage},
            // The page's tests fix the random numbers by the page's address.
            {Id::Seed, {"seed"}, nullptr, "N", FromPage},
        };
        const std::pair<const char*, bool> qt[] = {
            {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
            {"qwindowgeometry", true}, {"geometry", true}, {"qwindowicon", true}, {"icon", true},
            {"qwindowtitle", true}, {"title", true}, {"display", true}, {"name", true}, {"session", true},
            {"style", true}, {"stylesheet", true}, {"reverse", false}, {"widgetcount", false},
            {"nograb", false}, {"dograb", false}, {"sync", false},
        };
        for (const auto& [name, takesValue] : qt)
            o.push_back({Id::Qt, {name}, nullptr, takesValue ? "value" : nullptr, FromCommandLine});
        return o;
    }();
    return all;
}

unsigned bit(OptionsFrom from) { return 1u << static_cast<unsigned>(from); }

const Option* named(const std::string& name, OptionsFrom from) {
    for (const Option& o : options())
        if (o.from & bit(from))
            for (const char* n : o.names)
                if (name == n) return &o;
    return nullptr;
}

// Qt's wording for what its own command-line parser finds wrong, which its translations
// carry: the program says these as every Qt program does.
const char* const QtParser = "QCommandLineParser";

std::string qtParserText(const char* text, const std::string& what) { return Fill(Tr(QtParser, text), {what}); }

// Reads one UTF-8 sequence at `at`; a broken one is taken byte by byte.
char32_t codePoint(const std::string& s, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(at);
    const int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (length == 1 || at + length > s.size()) {
        ++at;
        return b;
    }
    char32_t c = b & (0x7f >> length);
    for (int i = 1; i < length; ++i) c = (c << 6) | (byte(at + i) & 0x3f);
    at += length;
    return c;
}

// Blanks as Unicode has them: the C ones, and the separators of spaces, lines and paragraphs.
bool blank(char32_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0xa0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f ||
           c == 0x3000;
}

// On one line: every run of blanks one space, none at either end.
std::string oneLine(const std::string& text) {
    std::string out;
    bool gap = false;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        if (blank(codePoint(text, at))) {
            gap = !out.empty();
            continue;
        }
        if (gap) out += ' ';
        gap = false;
        out.append(text, start, at - start);
    }
    return out;
}

// "--subtitles" may stand alone on the command line (the player's language) or carry one
// ("--subtitles=en", "--subtitles en"); alone it is given the empty value.
std::vector<std::string> withSubtitleValue(const std::vector<std::string>& words) {
    std::vector<std::string> out;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--") {
            out.insert(out.end(), words.begin() + static_cast<std::ptrdiff_t>(i), words.end());
            break;
        }
        const bool valueFollows = i + 1 < words.size() && words[i + 1].rfind('-', 0) != 0;
        out.push_back((w == "--subtitles" || w == "-subtitles") && !valueFollows ? w + "=" : w);
    }
    return out;
}

// A help option, by any of its names with one dash or two, before "--".
bool asksForHelp(const std::vector<std::string>& words, OptionsFrom from) {
    for (const std::string& w : words) {
        if (w == "--") break;
        const size_t dashes = w.rfind("--", 0) == 0 ? 2 : w.rfind('-', 0) == 0 ? 1 : 0;
        const Option* o = dashes ? named(w.substr(dashes), from) : nullptr;
        if (o && o->id == Id::Help) return true;
    }
    return false;
}

// Digits only (no sign, blanks, fraction or exponent), at most `atMost`.
std::optional<uint64_t> wholeNumber(const std::string& text, uint64_t atMost) {
    uint64_t n = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, n);
    if (text.empty() || text[0] < '0' || text[0] > '9' || stop != end || error != std::errc() || n > atMost) return std::nullopt;
    return n;
}

}  // namespace

OptionsRead ReadOptions(const std::vector<std::string>& given, OptionsFrom from) {
    OptionsRead read;
    // The page writes each option with its value as one word; only the command line has
    // "--subtitles" alone.
    const std::vector<std::string> words = from == OptionsFrom::CommandLine ? withSubtitleValue(given) : given;

    std::vector<std::string> positional, unknown;
    std::string valueError;  // the last option whose value was wrong or missing
    bool wrong = false;
    std::vector<const Option*> found;
    std::vector<std::pair<const Option*, std::string>> values;
    bool onlyPositional = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (onlyPositional) {
            positional.push_back(w);
            continue;
        }
        if (w == "--") {
            onlyPositional = true;
            continue;
        }
        if (w.size() < 2 || w[0] != '-') {  // "-" alone is an argument too, as for stdin
            positional.push_back(w);
            continue;
        }
        const size_t dashes = w[1] == '-' ? 2 : 1;
        const size_t assign = w.find('=');
        const std::string name = w.substr(dashes, assign == std::string::npos ? std::string::npos : assign - dashes);
        const Option* o = named(name, from);
        if (!o) {
            unknown.push_back(name);
            wrong = true;
            continue;
        }
        found.push_back(o);
        if (o->valueName && assign == std::string::npos) {
            if (i + 1 == words.size()) {
                valueError = qtParserText("Missing value after '%1'.", w);
                wrong = true;
                break;
            }
            values.emplace_back(o, words[++i]);
        } else if (o->valueName) {
            values.emplace_back(o, w.substr(assign + 1));
        } else if (assign != std::string::npos) {
            valueError = qtParserText("Unexpected value after '%1'.", w.substr(0, assign));
            wrong = true;
        }
    }
    auto isSet = [&](Id id) {
        for (const Option* o : found)
            if (o->id == id) return true;
        return false;
    };
    auto value = [&](Id id) {
        std::optional<std::string> last;
        for (const auto& [o, v] : values)
            if (o->id == id) last = v;
        return last;
    };

    if (asksForHelp(given, from)) {
        read.action = OptionsRead::Action::Help;
        return read;
    }
    std::string mistake;
    if (wrong) {
        if (!valueError.empty()) {
            mistake = valueError;
        } else if (unknown.size() == 1) {
            mistake = qtParserText("Unknown option '%1'.", unknown.front());
        } else {
            std::string names;
            for (const std::string& u : unknown) names += (names.empty() ? "" : ", ") + u;
            mistake = qtParserText("Unknown options: %1.", names);
        }
        mistake = oneLine(mistake);
    } else if (!positional.empty()) {
        mistake = Fill(Tr("CommandLine", "Unexpected argument '%1': the program takes options only."), {positional.front()});
    } else {
        if (const std::optional<std::string> scale = value(Id::Scale)) {
            const std::optional<uint64_t> n = scale->size() <= 9 ? wholeNumber(*scale, MaxWindowScale) : std::nullopt;
            if (n && *n >= 1)
                read.scale = static_cast<int>(*n);
            else
                mistake = Fill(Tr("CommandLine", "Invalid scale '%1': a whole number from 1 to %2 is expected."),
                               {*scale, std::to_string(MaxWindowScale)});
        }
        if (const std::optional<std::string> seed = value(Id::Seed); seed && mistake.empty()) {
            read.seed = wholeNumber(*seed, UINT64_MAX);
            if (!read.seed)
                mistake = Fill(Tr("CommandLine", "Invalid seed '%1': a whole number from 0 to %2 is expected."),
                               {*seed, std::to_string(UINT64_MAX)});
        }
    }
    if (!mistake.empty()) {
        read = OptionsRead{};
        read.action = OptionsRead::Action::Mistake;
        read.mistake = mistake;
        return read;
    }
    if (isSet(Id::Version)) {
        read.action = OptionsRead::Action::Version;
        return read;
    }
    read.gentle = isSet(Id::Gentle);
    read.fullScreen = isSet(Id::FullScreen);
    read.subtitles = value(Id::Subtitles);
    return read;
}

std::string LanguageList(const std::vector<std::string>& languages) {
    std::string list;
    for (const std::string& l : languages) list += (list.empty() ? "" : ", ") + l + " (" + LanguageName(l) + ")";
    return list;
}

SubtitlesChoice ChooseSubtitles(const std::string& asked, const std::vector<std::string>& folders,
                                const std::vector<std::string>& playerLanguages) {
    const std::vector<std::string> languages = Subtitles::Languages(folders);
    SubtitlesChoice choice;
    choice.language = asked.empty() ? Subtitles::ForLocale(playerLanguages, languages) : Subtitles::Matching(asked, languages);
    if (!choice.language.empty()) return choice;
    const std::string there = languages.empty() ? Tr("CommandLine", "there are none")
                                                : Fill(Tr("CommandLine", "there are: %1"), {LanguageList(languages)});
    const Subtitles::UnusableFile unusable = Subtitles::Unusable(asked, folders);
    if (asked.empty())
        choice.mistake = Fill(Tr("CommandLine", "No subtitles for your language or in English; %1."), {there});
    else if (!unusable.path.empty())
        choice.mistake = Fill(Tr("CommandLine", "No subtitles in '%1': '%2' cannot be used, %3; %4."),
                              {asked, unusable.path, unusable.reason, there});
    else
        choice.mistake = Fill(Tr("CommandLine", "No subtitles in '%1'; %2."), {asked, there});
    return choice;
}

std::vector<OptionHelp> CommandLineOptions() {
    std::vector<OptionHelp> help;
    for (const Option& o : options()) {
        if (!(o.from & FromCommandLine)) continue;
        OptionHelp h;
        h.names.assign(o.names.begin(), o.names.end());
        if (o.description) h.description = Fill(Tr("CommandLine", o.description), {std::to_string(MaxWindowScale)});
        if (o.valueName) h.valueName = o.valueName;
        help.push_back(std::move(h));
    }
    return help;
}

std::string ProgramDescription() {
    return Tr("CommandLine", "ぽろねか (ＶＥＬＭ３): a small picture-and-dialogue piece.");
}

std::string QtOptionsNote() {
    return Tr("CommandLine", "Qt's own options, such as -platform, -display and -style, are accepted too.");
}
