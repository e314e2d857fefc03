// The options as the one reader reads them, from the command line and from the page: what it
// says to do, the choices, and each mistake's one line, in English and in Japanese.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Options.h"
#include "platform/Translations.h"

namespace fs = std::filesystem;

namespace {

using Action = OptionsRead::Action;

struct Case {
    OptionsFrom from;
    std::vector<std::string> words;
    Action action;
    std::string mistake = {};
    bool gentle = false;
    int scale = 1;
    bool fullScreen = false;
    std::optional<std::string> subtitles = {};
    std::optional<uint64_t> seed = {};
};

std::string shown(const Case& c) {
    std::string s = c.from == OptionsFrom::Page ? "page:" : "command line:";
    for (const std::string& w : c.words) s += " [" + w + "]";
    return s;
}

void expectRead(const Case& c) {
    SCOPED_TRACE(shown(c));
    const OptionsRead r = ReadOptions(c.words, c.from);
    EXPECT_EQ(r.action, c.action);
    EXPECT_EQ(r.mistake, c.mistake);
    EXPECT_EQ(r.gentle, c.gentle);
    EXPECT_EQ(r.scale, c.scale);
    EXPECT_EQ(r.fullScreen, c.fullScreen);
    EXPECT_EQ(r.subtitles, c.subtitles);
    EXPECT_EQ(r.seed, c.seed);
}

constexpr OptionsFrom Line = OptionsFrom::CommandLine;
constexpr OptionsFrom Page = OptionsFrom::Page;

TEST(Options, TheCommandLineAsTheDesktopReadsIt) {
    const std::string badScale = "': a whole number from 1 to 8 is expected.";
    const Case cases[] = {
        {Line, {}, Action::Play},
        {Line, {"--gentle", "--fullscreen", "--scale=3"}, Action::Play, "", true, 3, true},
        // One dash is as good as two; Qt's own options are left for the application object.
        {Line, {"-gentle", "-scale", "8", "-platform", "offscreen", "-reverse", "-display", ":1"}, Action::Play, "", true, 8},
        {Line, {"--scale=8", "--scale", "03"}, Action::Play, "", false, 3},
        // --subtitles alone asks for the player's language, even before another option.
        {Line, {"--subtitles"}, Action::Play, "", false, 1, false, ""},
        {Line, {"--subtitles", "--gentle"}, Action::Play, "", true, 1, false, ""},
        {Line, {"-subtitles", "fr_CA"}, Action::Play, "", false, 1, false, "fr_CA"},
        {Line, {"--subtitles=en", "--subtitles="}, Action::Play, "", false, 1, false, ""},
        // Help wins over everything before "--", a mistake included; then the version.
        {Line, {"--bogus", "-h"}, Action::Help},
        {Line, {"--h"}, Action::Help},
        {Line, {"--scale", "-?"}, Action::Help},
        {Line, {"-v", "--gentle"}, Action::Version},
        {Line, {"--version", "--bogus"}, Action::Mistake, "Unknown option 'bogus'."},
        {Line, {"--", "--help"}, Action::Mistake, "Unexpected argument '--help': the program takes options only."},
        {Line, {"-"}, Action::Mistake, "Unexpected argument '-': the program takes options only."},
        {Line, {"--help=yes"}, Action::Mistake, "Unexpected value after '--help'."},
        // Every unknown option is named; a missing or unexpected value is said before them, the
        // last one found.
        {Line, {"--bogus", "-x=1", "---y"}, Action::Mistake, "Unknown options: bogus, x, -y."},
        {Line, {"--bogus", "--gentle=1", "--scale"}, Action::Mistake, "Missing value after '--scale'."},
        {Line, {"--fullscreen=no", "--bogus"}, Action::Mistake, "Unexpected value after '--fullscreen'."},
        // The line's blanks, the wide ones too, are one space.
        {Line, {"--bo \t gus\u3000 "}, Action::Mistake, "Unknown option 'bo gus '."},
        {Line, {"--scale=9"}, Action::Mistake, "Invalid scale '9" + badScale},
        {Line, {"--scale=0000000003"}, Action::Mistake, "Invalid scale '0000000003" + badScale},
        // What is put in the message is not read again for its places.
        {Line, {"--scale=%1"}, Action::Mistake, "Invalid scale '%1" + badScale},
        // The page's test seed is no option of the command line's.
        {Line, {"--seed=3"}, Action::Mistake, "Unknown option 'seed'."},
    };
    for (const Case& c : cases) expectRead(c);
}

TEST(Options, ThePageChoicesAsTheBrowserReadsThem) {
    const std::string badSeed = "': a whole number from 0 to 18446744073709551615 is expected.";
    const Case cases[] = {
        {Page, {}, Action::Play},
        {Page, {"--gentle", "--subtitles=pt_BR", "--seed=18446744073709551615"}, Action::Play, "", true, 1, false, "pt_BR",
         UINT64_MAX},
        {Page, {"--seed=0"}, Action::Play, "", false, 1, false, {}, 0},
        // The page names its language always: alone, the option takes the next word.
        {Page, {"--subtitles"}, Action::Mistake, "Missing value after '--subtitles'."},
        {Page, {"--seed=18446744073709551616"}, Action::Mistake, "Invalid seed '18446744073709551616" + badSeed},
        {Page, {"--seed=-1"}, Action::Mistake, "Invalid seed '-1" + badSeed},
        {Page, {"--seed="}, Action::Mistake, "Invalid seed '" + badSeed},
        // What the page does not hand is a mistake, said: the window's options, Qt's and help.
        {Page, {"--scale=2"}, Action::Mistake, "Unknown option 'scale'."},
        {Page, {"--help"}, Action::Mistake, "Unknown option 'help'."},
        {Page, {"-platform", "xcb"}, Action::Mistake, "Unknown option 'platform'."},
        {Page, {"gentle"}, Action::Mistake, "Unexpected argument 'gentle': the program takes options only."},
    };
    for (const Case& c : cases) expectRead(c);
}

TEST(Options, MistakesAreInThePlayersLanguage) {
    ASSERT_TRUE(InstallTranslations(PORONEKA_QM_DIR, "ja_JP"));
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "'bogus' は未知のオプションです。"},
        {{"--scale=0"}, "倍率 '0' は使えません: 1 から 8 までの整数を指定してください。"},
        {{"x"}, "余分な引数 'x': このプログラムはオプションしか受け付けません。"},
    };
    for (const auto& [words, mistake] : cases) EXPECT_EQ(ReadOptions(words, Line).mistake, mistake);
    EXPECT_NE(ReadOptions({"--seed=x"}, Page).mistake.find("乱数"), std::string::npos);
    RemoveTranslations();
    EXPECT_EQ(ReadOptions({"--bogus"}, Line).mistake, "Unknown option 'bogus'.");
}

// The subtitles for what was asked, among the languages of the folders.
class SubtitlesAsked : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "poroneka-options-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        top = tmpl;
        fs::create_directories(top / "own/xx.po");
        fs::create_directories(top / "shipped");
        for (const char* po : {"shipped/en.po", "shipped/fr.po", "own/eo.po"}) std::ofstream(top / po) << "";
        folders = {(top / "own").string(), (top / "shipped").string()};
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(top, ec);
    }
    fs::path top;
    std::vector<std::string> folders;
};

TEST_F(SubtitlesAsked, FindTheLanguageOrSayWhyThereIsNone) {
    const std::string there = "there are: en (English), eo (Esperanto), fr (Français)";
    struct Case {
        std::string asked;
        std::vector<std::string> player;
        std::string language, mistake;
    };
    const Case cases[] = {
        {"", {"ja", "fr_FR.UTF-8"}, "fr", ""},
        {"", {"ja"}, "en", ""},
        {"EN-gb", {"fr"}, "en", ""},
        {"eo", {}, "eo", ""},
        {"zz", {}, "", "No subtitles in 'zz'; " + there + "."},
        {"XX", {}, "", "No subtitles in 'XX': '" + (top / "own/xx.po").string() + "' cannot be used, it is a folder; " + there + "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const SubtitlesChoice chosen = ChooseSubtitles(c.asked, folders, c.player);
        EXPECT_EQ(chosen.language, c.language);
        EXPECT_EQ(chosen.mistake, c.mistake);
    }
    const std::vector<std::string> none = {(top / "nowhere").string()};
    EXPECT_EQ(ChooseSubtitles("", none, {"ja"}).mistake, "No subtitles for your language or in English; there are none.");
}

}  // namespace
