// The built program's command line, run with no display at all: what it prints, where, and
// how it exits, in English and in Japanese; the help against the manual page.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

struct Result {
    int code = -1;
    std::string out, err;
};

// The player's environment less any display, with only the locale variables given.
Result runProgram(const QStringList& args, const std::map<QString, QString>& vars = {},
                  const QStringList& prefix = {}, const QString& program = PORONEKA_PROGRAM) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_ALL", "LC_MESSAGES",
                             "LANGUAGE", "XDG_DATA_HOME"})
        env.remove(name);
    for (const auto& [k, v] : vars) env.insert(k, v);
    QProcess p;
    p.setProcessEnvironment(env);
    if (prefix.isEmpty()) {
        p.start(program, args);
    } else {
        p.start(prefix.first(), prefix.mid(1) + QStringList{program} + args);
    }
    Result r;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        r.err = "timed out";
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const std::map<QString, QString> English = {{"LANG", "C"}};
const std::map<QString, QString> Japanese = {{"LANG", "ja_JP.UTF-8"}};
// The shipped subtitle languages as the program lists them: each by its code and its own
// name, in the order of their codes.
const std::string Shipped =
    "de (Deutsch), en (English), es (Español), fr (Français), ko (한국어), pt_BR (Português (Brasil)), "
    "ru (Русский), zh_CN (中文（简体）), zh_TW (中文（繁體）)";

// --help wins over everything else on the line, a mistake included.
TEST(CommandLine, HelpWinsAndExitsZeroWithTheUsageOnStdout) {
    const std::vector<QStringList> lines = {
        {"--help"}, {"-h"}, {"-?"}, {"--help", "--bogus"}, {"--bogus", "--help"}, {"--version", "-h"},
        {"-platform", "--help"}, {"stray", "--help"}, {"--gentle", "--help"}, {"--scale=99", "--help"},
    };
    for (const QStringList& args : lines) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Result r = runProgram(args, English);
        EXPECT_EQ(r.code, 0);
        EXPECT_NE(r.out.find("Usage:"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("--gentle"), std::string::npos);
        EXPECT_NE(r.out.find("Files:"), std::string::npos);
        EXPECT_EQ(r.err, "");
    }
}

TEST(CommandLine, VersionPrintsTheProjectVersion) {
    for (const QStringList& args : std::vector<QStringList>{{"--version"}, {"-v"}, {"-platform", "offscreen", "-v"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        for (const auto& language : {English, Japanese}) {
            const Result r = runProgram(args, language);
            EXPECT_EQ(r.code, 0);
            EXPECT_EQ(r.out, "poroneka " PORONEKA_VERSION "\n");
            EXPECT_EQ(r.err, "");
        }
    }
}

// A bad command line: one line saying what is wrong, one hint, nothing on stdout, exit 2.
TEST(CommandLine, MistakesAreOneLineAndAHintWithExitTwo) {
    struct Case {
        QStringList args;
        const char* english;
        const char* japanese;
    };
    const Case cases[] = {
        {{"--bogus"}, "poroneka: Unknown option 'bogus'.", "poroneka: 'bogus' は未知のオプションです。"},
        {{"-x"}, "poroneka: Unknown option 'x'.", "poroneka: 'x' は未知のオプションです。"},
        {{"-platform"}, "poroneka: Missing value after '-platform'.", "poroneka: '-platform' の後の値が欠けています。"},
        {{"--gentle=yes"}, "poroneka: Unexpected value after '--gentle'.", nullptr},
        {{"stray"}, "poroneka: Unexpected argument 'stray': the program takes options only.",
         "poroneka: 余分な引数 'stray': このプログラムはオプションしか受け付けません。"},
        {{"--gentle", "-bogus"}, "poroneka: Unknown option 'bogus'.", "poroneka: 'bogus' は未知のオプションです。"},
        {{"--fullscreen=yes"}, "poroneka: Unexpected value after '--fullscreen'.", nullptr},
        {{"--scale"}, "poroneka: Missing value after '--scale'.", "poroneka: '--scale' の後の値が欠けています。"},
        {{"--scale=0"}, "poroneka: Invalid scale '0': a whole number from 1 to 8 is expected.",
         "poroneka: 倍率 '0' は使えません: 1 から 8 までの整数を指定してください。"},
        {{"--scale=9"}, "poroneka: Invalid scale '9': a whole number from 1 to 8 is expected.", nullptr},
        {{"--scale", "2.5"}, "poroneka: Invalid scale '2.5': a whole number from 1 to 8 is expected.", nullptr},
        {{"--scale=2.0"}, "poroneka: Invalid scale '2.0': a whole number from 1 to 8 is expected.", nullptr},
        {{"--scale=+2"}, "poroneka: Invalid scale '+2': a whole number from 1 to 8 is expected.", nullptr},
        {{"--scale=-1"}, "poroneka: Invalid scale '-1': a whole number from 1 to 8 is expected.", nullptr},
        {{"--scale= 2"}, "poroneka: Invalid scale ' 2': a whole number from 1 to 8 is expected.", nullptr},
        {{"--scale=two"}, "poroneka: Invalid scale 'two': a whole number from 1 to 8 is expected.", nullptr},
        {{"--scale="}, "poroneka: Invalid scale '': a whole number from 1 to 8 is expected.", nullptr},
        // Far past what an int holds.
        {{"--scale=4294967298"}, "poroneka: Invalid scale '4294967298': a whole number from 1 to 8 is expected.", nullptr},
        {{"--fullscreen", "--scale=3x"}, "poroneka: Invalid scale '3x': a whole number from 1 to 8 is expected.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        Result r = runProgram(c.args, English);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string(c.english) + "\nTry 'poroneka --help' for more information.\n");
        r = runProgram(c.args, Japanese);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        ASSERT_EQ(linesOf(r.err).size(), 2u) << r.err;
        if (c.japanese) {
            EXPECT_EQ(linesOf(r.err)[0], c.japanese);
        }
        EXPECT_EQ(linesOf(r.err)[1], "詳しくは 'poroneka --help' を実行してください。");
    }
}

// The languages there are: the shipped ones beside the program, and the player's own in
// $XDG_DATA_HOME/poroneka/lang. Any other is a mistake on the command line, with the hint.
TEST(CommandLine, SubtitlesInALanguageThereIsNotAreAMistakeNamingThoseThereAre) {
    std::string tmpl = (fs::temp_directory_path() / "poroneka-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path data = tmpl;
    fs::create_directories(data / "poroneka/lang");
    std::ofstream(data / "poroneka/lang/eo.po") << "msgid \"求める\"\nmsgstr \"Serĉi\"\n";
    std::ofstream(data / "poroneka/lang/not a language.po") << "";
    const QString home = QString::fromStdString(data.string());
    const std::string hint = "\nTry 'poroneka --help' for more information.\n";
    const std::string withOwn =
        "de (Deutsch), en (English), eo (Esperanto), es (Español), fr (Français), ko (한국어), "
        "pt_BR (Português (Brasil)), ru (Русский), zh_CN (中文（简体）), zh_TW (中文（繁體）)";

    for (const QStringList& args : std::vector<QStringList>{{"--subtitles=xx"}, {"--subtitles", "xx"}, {"--subtitles=../en"},
                                                            {"--subtitles=e"}, {"--subtitles=english"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        Result r = runProgram(args, English);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "poroneka: No subtitles in '" + args.join('=').mid(12).toStdString() + "'; there are: " +
                             Shipped + "." + hint);
        r = runProgram(args, {{"LANG", "C"}, {"XDG_DATA_HOME", home}});
        EXPECT_EQ(r.err, "poroneka: No subtitles in '" + args.join('=').mid(12).toStdString() + "'; there are: " +
                             withOwn + "." + hint);
        r = runProgram(args, Japanese);
        EXPECT_EQ(r.code, 2);
        ASSERT_EQ(linesOf(r.err).size(), 2u) << r.err;
        EXPECT_NE(r.err.find("en"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("No subtitles"), std::string::npos) << "not in Japanese: " << r.err;
        EXPECT_EQ(linesOf(r.err)[1], "詳しくは 'poroneka --help' を実行してください。");
    }
    // A language there is, alone or named as a locale names it, goes on to open the window
    // (and says in French that there is none).
    for (const QStringList& args : std::vector<QStringList>{{"--subtitles"}, {"--subtitles=en"}, {"--subtitles", "en"},
                                                            {"--subtitles", "--gentle"}, {"--subtitles=eo"}, {"--subtitles=EN"},
                                                            {"--subtitles=en_US"}, {"--subtitles=en-GB"}, {"--subtitles=FR_ca.UTF-8"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Result r = runProgram(args, {{"LANG", "fr_FR.UTF-8"}, {"XDG_DATA_HOME", home}});
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_EQ(r.err, "poroneka: aucun écran où ouvrir la fenêtre\n");
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

// A LANG.po that is there but is no regular file is named, with the reason.
TEST(CommandLine, SubtitlesWhoseFileIsNoRegularFileNameItAndWhy) {
    std::string tmpl = (fs::temp_directory_path() / "poroneka-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path data = tmpl;
    const fs::path lang = data / "poroneka/lang";
    fs::create_directories(lang / "xx.po");
    ASSERT_EQ(mkfifo((lang / "yy.po").c_str(), 0600), 0);
    fs::create_symlink(data / "nowhere", lang / "zz.po");
    const QString home = QString::fromStdString(data.string());
    const std::string hint = "\nTry 'poroneka --help' for more information.\n";
    const std::pair<const char*, std::string> cases[] = {
        {"xx", "'" + (lang / "xx.po").string() + "' cannot be used, it is a folder"},
        {"XX", "'" + (lang / "xx.po").string() + "' cannot be used, it is a folder"},
        {"yy", "'" + (lang / "yy.po").string() + "' cannot be used, it is not a regular file"},
        {"zz_ZZ", "'" + (lang / "zz.po").string() + "' cannot be used, it is not a regular file"},
    };
    for (const auto& [asked, why] : cases) {
        SCOPED_TRACE(asked);
        const Result r = runProgram({QStringLiteral("--subtitles=") + asked}, {{"LANG", "C"}, {"XDG_DATA_HOME", home}});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, std::string("poroneka: No subtitles in '") + asked + "': " + why + "; there are: " + Shipped + "." + hint);
    }
    // --help does not list them either.
    const Result help = runProgram({"--help"}, {{"LANG", "C"}, {"XDG_DATA_HOME", home}});
    EXPECT_NE(help.out.find("Subtitle languages: " + Shipped + "\n"), std::string::npos) << help.out;
    std::error_code ec;
    fs::remove_all(data, ec);
}

TEST(CommandLine, AGoodCommandLineWithoutADisplaySaysSoAndExitsOne) {
    for (const QStringList& args :
         std::vector<QStringList>{{}, {"--gentle"}, {"--scale=8", "--fullscreen"}, {"--scale", "1"}, {"--scale=03"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        Result r = runProgram(args, English);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "poroneka: no display to open the window on\n");
        r = runProgram(args, Japanese);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "poroneka: ウィンドウを開くディスプレイがありません\n");
    }
}

// The messages' language is the locale's for messages, as the C library reads it (LC_ALL over
// LC_MESSAGES over LANG, and the list in LANGUAGE first), wherever there are messages in it:
// region and script told apart for Chinese, Brazilian Portuguese its own.
TEST(CommandLine, HelpIsInThePlayersLanguage) {
    struct Case {
        std::map<QString, QString> vars;
        const char* says;  // the "--gentle" line in that language
    };
    const char* english = "Play without the flashing";
    const Case cases[] = {
        {{{"LANG", "C"}}, english},
        {{{"LANG", "en_GB.UTF-8"}}, english},
        {{{"LANG", "ja_JP.UTF-8"}}, "点滅なしで遊ぶ"},
        {{{"LANG", "C"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "点滅なしで遊ぶ"},
        {{{"LANG", "C"}, {"LC_ALL", "ja_JP.UTF-8"}}, "点滅なしで遊ぶ"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", "C"}}, english},
        {{{"LANG", "fr_FR.UTF-8"}}, "Jouer sans le clignotement"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de:fr"}}, "Ohne das Blinken spielen"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "en:fr"}}, english},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "it:fr"}}, "Jouer sans le clignotement"},
        {{{"LANG", "es_MX.UTF-8"}}, "Jugar sin el parpadeo"},
        {{{"LANG", "pt_BR.UTF-8"}}, "Jogar sem o pisca-pisca"},
        {{{"LANG", "pt_PT.UTF-8"}}, english},
        {{{"LANG", "ru_RU.UTF-8"}}, "Играть без мигания"},
        {{{"LANG", "ko_KR.UTF-8"}}, "깜박임 없이 플레이"},
        {{{"LANG", "zh_CN.UTF-8"}}, "不闪烁地游玩"},
        {{{"LANG", "zh_TW.UTF-8"}}, "不閃爍地遊玩"},
        {{{"LANG", "zh_HK.UTF-8"}}, "不閃爍地遊玩"},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const auto& [k, v] : c.vars) name += (k + "=" + v + " ").toStdString();
        SCOPED_TRACE(name);
        const Result r = runProgram({"--help"}, c.vars);
        ASSERT_EQ(r.code, 0);
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        if (c.says != english) {
            EXPECT_EQ(r.out.find(english), std::string::npos) << r.out;
        }
        // The piece's own title is the same in every language.
        EXPECT_NE(r.out.find("ぽろねか (ＶＥＬＭ３)"), std::string::npos);
    }
}

// Every option on one line of its own, and each documented in the manual page.
TEST(CommandLine, HelpListsEachOptionOnOneLineAndTheManualPageHasThemAll) {
    std::ifstream in(PORONEKA_SOURCE_DIR "/desktop/poroneka.6");
    std::stringstream manual;
    manual << in.rdbuf();
    for (const auto& language : {English, Japanese}) {
        const Result r = runProgram({"--help"}, language);
        const std::vector<std::string> lines = linesOf(r.out);
        size_t options = 0;
        auto heading = [](const std::string& l) { return !l.empty() && l.find(':') == l.size() - 1; };
        while (options < lines.size() && !heading(lines[options])) ++options;
        ASSERT_LT(options + 1, lines.size()) << r.out;
        // The block after "Options:" runs to the first empty line.
        std::vector<std::string> names;
        for (size_t i = options + 1; i < lines.size() && !lines[i].empty(); ++i) {
            EXPECT_EQ(lines[i].rfind("  -", 0), 0u) << "not an option line of its own: " << lines[i];
            const std::regex name("--([a-z-]+)");
            for (auto m = std::sregex_iterator(lines[i].begin(), lines[i].end(), name); m != std::sregex_iterator(); ++m)
                names.push_back((*m)[1]);
        }
        EXPECT_EQ(names, (std::vector<std::string>{"help", "version", "gentle", "scale", "fullscreen", "subtitles"}));
        for (const std::string& n : names)
            EXPECT_NE(manual.str().find("\\-\\-" + n), std::string::npos) << "--" << n << " is not in the manual page";
    }
    EXPECT_NE(manual.str().find("\"poroneka " PORONEKA_VERSION "\""), std::string::npos);
}

// man's own check of the page: every item stands apart and nothing is left for it to guess.
TEST(CommandLine, TheManualPageGivesManNoWarning) {
    QProcess man;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MANWIDTH", "80");
    env.insert("LANG", "C.UTF-8");
    man.setProcessEnvironment(env);
    man.start("man", {"--warnings", "-l", PORONEKA_SOURCE_DIR "/desktop/poroneka.6"});
    ASSERT_TRUE(man.waitForFinished(30000));
    ASSERT_EQ(man.exitCode(), 0);
    EXPECT_EQ(man.readAllStandardError().toStdString(), "");
    const std::string page = man.readAllStandardOutput().toStdString();
    // Each option is an item of its own: its name starts a line, its text indented below.
    for (const char* option : {"--gentle", "--scale=N", "--fullscreen", "--subtitles[=LANG]", "-h, --help", "-v, --version"})
        EXPECT_NE(page.find(std::string("\n       ") + option + "\n"), std::string::npos) << option << "\n" << page;
}

// The help names the real places: the data beside the program, and the record beside it
// while its folder can be written, else in the player's data folder.
TEST(CommandLine, HelpNamesTheRealPlacesOfTheFiles) {
    const std::string folder = fs::path(PORONEKA_PROGRAM).parent_path().string();
    std::string tmpl = (fs::temp_directory_path() / "poroneka-home-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path home = tmpl;
    struct Cleanup {
        fs::path p;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(p, ec);
        }
    } cleanup{home};

    struct Case {
        std::map<QString, QString> vars;
        std::string own;
    };
    const Case cases[] = {
        {{{"HOME", QString::fromStdString(home.string())}}, home.string() + "/.local/share/poroneka/my.dat"},
        {{{"HOME", QString::fromStdString(home.string())}, {"XDG_DATA_HOME", "/srv/games"}}, "/srv/games/poroneka/my.dat"},
        // A relative XDG_DATA_HOME is not valid and is ignored.
        {{{"HOME", QString::fromStdString(home.string())}, {"XDG_DATA_HOME", "rel/data"}},
         home.string() + "/.local/share/poroneka/my.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        const Result r = runProgram({"--help"}, c.vars);
        EXPECT_NE(r.out.find("    " + folder + "/cg/\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("    " + folder + "/dat/\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("    " + folder + "/dat/my.dat\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("    " + c.own + "\n"), std::string::npos) << r.out;
        // This test runs as root, who can write beside the program.
        EXPECT_NE(r.out.find("In use now: " + folder + "/dat/my.dat\n"), std::string::npos) << r.out;
        // Where a player's own subtitles go, and the languages there are.
        const std::string own = fs::path(c.own).parent_path().string() + "/lang/";
        const size_t ownAt = r.out.find("    " + own + "\n"), shippedAt = r.out.find("    " + folder + "/lang/\n");
        EXPECT_NE(ownAt, std::string::npos) << r.out;
        EXPECT_NE(shippedAt, std::string::npos) << r.out;
        EXPECT_LT(ownAt, shippedAt) << "the player's own folder comes first";
        EXPECT_NE(r.out.find("Subtitle languages: " + Shipped + "\n"), std::string::npos) << r.out;
    }

    // A player who cannot write the program's dat/ keeps the record in their own folder.
    // The build tree may sit in a folder only its owner can enter: the player runs a copy of
    // the program with its files, in a folder everyone can reach.
    std::string reachable = (fs::temp_directory_path() / "poroneka-copy-XXXXXX").string();
    ASSERT_NE(mkdtemp(reachable.data()), nullptr);
    const Cleanup copyCleanup{reachable};
    fs::permissions(reachable, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    const fs::path copy = fs::path(reachable) / "poroneka";
    fs::copy_file(PORONEKA_PROGRAM, copy);
    for (const char* sub : {"cg", "dat"}) fs::copy(fs::path(folder) / sub, fs::path(reachable) / sub, fs::copy_options::recursive);
    const Result r = runProgram({"--help"}, {{"HOME", QString::fromStdString(home.string())}, {"LANG", "C"}},
                                {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"},
                                QString::fromStdString(copy.string()));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("    " + reachable + "/dat/my.dat\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("In use now: " + home.string() + "/.local/share/poroneka/my.dat\n"), std::string::npos)
        << r.out;
}

}  // namespace
