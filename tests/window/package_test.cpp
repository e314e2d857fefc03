// The Debian package, made by CPack from this build's install rules: what it holds and
// declares, what lintian says of it, and a play through its installed link by a player who
// is not root, with the record in the player's own folder.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "ui/Unit1.h"
#include "window_xclient.h"

namespace fs = std::filesystem;

namespace {

// Builds the Debian package once for the whole test group, then examines it from outside by
// running the packaging tools and comparing their text output with fixed expectations. A helper
// runs each tool and returns its exit code with its merged output, so that a failing check can
// print what the tool said. The suite setup leaves the work folder, the build result and the
// package path in shared static members, and the setup of each test refuses to go on unless they
// are good. Two tests unpack the package below that folder, and the last one runs the unpacked
// program under another user.
struct Outcome {
    int code = -1;
    std::string out;
};

// Blocks until the tool ends or the timeout passes. The code stays -1 unless the tool exits
// normally, so a caller that expects 0 also fails on a crash or a kill.
Outcome run(const QString& program, const QStringList& args, int timeoutMs = 120000) {
    QProcess p;
    // Error text lands in the same stream as normal output, in the order written, so `out` alone
    // explains a failure.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Outcome r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        // The killed process must be reaped before `p` goes out of scope.
        p.waitForFinished();
        r.out = "timed out: " + program.toStdString();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAll().toStdString();
    return r;
}

// Binary mode keeps "\r\n" as it is in the file, which the check of the saved count relies on. A
// file that cannot be opened gives an empty string, not an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class DebianPackage : public ::testing::Test {
protected:
    // One package for the whole group: CPack stages, strips and compresses the program.
    static void SetUpTestSuite() {
        // mkdtemp replaces the six X characters in place, so `tmpl` holds the real folder name
        // afterwards. If it fails, `folder` stays empty and SetUp fails each test.
        std::string tmpl = (fs::temp_directory_path() / "poroneka-deb-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) return;
        folder = tmpl;
        // mkdtemp makes the folder for its owner only (0700). Opening it to 0755 lets the user
        // `nobody` walk down to the program that is unpacked below it later.
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        made = run(PORONEKA_CPACK_COMMAND, {"-G", "DEB", "--config", PORONEKA_BUILD_DIR "/CPackConfig.cmake", "-B",
                                            QString::fromStdString((folder / "out").string())});
        // The name CPack is expected to give the package. SetUp checks that such a file exists, so
        // a change in the naming shows up there with the CPack output.
        deb = folder / "out" / ("poroneka_" PORONEKA_VERSION "_amd64.deb");
    }
    static void TearDownTestSuite() {
        // With an error code, remove_all reports a failure instead of throwing out of the
        // teardown. The unpacked trees and the player's home lie below `folder` and go with it.
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
    // A fatal failure here keeps the test body from running, so the tests may use `deb` without
    // checking it again.
    void SetUp() override {
        ASSERT_FALSE(folder.empty());
        ASSERT_EQ(made.code, 0) << made.out;
        ASSERT_TRUE(fs::is_regular_file(deb)) << "no " << deb << " after cpack:\n" << made.out;
    }

    // Gives one control field without its trailing newline, so "amd64\n" compares equal to
    // "amd64". If dpkg-deb fails, its error text comes back as the value and the comparison prints
    // it.
    static std::string field(const char* name) {
        Outcome r = run("dpkg-deb", {"--field", QString::fromStdString(deb.string()), name});
        std::string v = r.out;
        while (!v.empty() && (v.back() == '\n' || v.back() == ' ')) v.pop_back();
        return v;
    }

    // Set once by SetUpTestSuite and shared by the tests, which only read them. Each test that
    // unpacks uses a subfolder of its own, so their order does not matter.
    static inline fs::path folder, deb;
    static inline Outcome made;
};

TEST_F(DebianPackage, DeclaresItselfAsAGameWithItsDependencies) {
    EXPECT_EQ(field("Package"), "poroneka");
    EXPECT_EQ(field("Version"), PORONEKA_VERSION);
    EXPECT_EQ(field("Architecture"), "amd64");
    EXPECT_EQ(field("Section"), "games");
    const std::string depends = field("Depends");
    // Named by us, and found by dpkg-shlibdeps from what the program links against.
    for (const char* want : {"fonts-ipafont-gothic", "fonts-noto-cjk", "fonts-dejavu-core", "qt6-wayland", "libqt6widgets6", "libqt6gui6", "libc6"})
        EXPECT_NE(depends.find(want), std::string::npos) << want << " missing from: " << depends;
}

TEST_F(DebianPackage, HoldsTheProgramItsFilesAndTheDesktopFiles) {
    const Outcome listing = run("dpkg-deb", {"--contents", QString::fromStdString(deb.string())});
    ASSERT_EQ(listing.code, 0) << listing.out;
    // "-rwxr-xr-x root/root 123 2026-01-01 00:00 ./usr/lib/poroneka/poroneka"
    std::map<std::string, std::string> entries;  // path -> mode and owner, and a link's target
    std::istringstream lines(listing.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream f(line);
        std::string mode, owner, size, date, time, path, arrow, target;
        // Only links have the last two words. For other entries `arrow` and `target` stay empty,
        // and the value ends after the owner.
        f >> mode >> owner >> size >> date >> time >> path >> arrow >> target;
        // The link's line becomes "lrwxrwxrwx root/root -> ../lib/poroneka/poroneka"; size and
        // time are dropped because they change from build to build.
        entries[path] = mode + " " + owner + (arrow == "->" ? " -> " + target : "");
    }
    const std::map<std::string, std::string> wanted = {
        {"./usr/games/poroneka", "lrwxrwxrwx root/root -> ../lib/poroneka/poroneka"},
        {"./usr/lib/poroneka/poroneka", "-rwxr-xr-x root/root"},
        {"./usr/lib/poroneka/cg/title.bmp", "-rw-r--r-- root/root"},
        {"./usr/lib/poroneka/cg/b5.bmp", "-rw-r--r-- root/root"},
        {"./usr/lib/poroneka/dat/name.dat", "-rw-r--r-- root/root"},
        {"./usr/lib/poroneka/dat/my.dat", "-rw-r--r-- root/root"},
        {"./usr/lib/poroneka/lang/en.po", "-rw-r--r-- root/root"},
        {"./usr/share/applications/poroneka.desktop", "-rw-r--r-- root/root"},
        {"./usr/share/icons/hicolor/32x32/apps/poroneka.png", "-rw-r--r-- root/root"},
        {"./usr/share/metainfo/poroneka.metainfo.xml", "-rw-r--r-- root/root"},
        {"./usr/share/man/man6/poroneka.6.gz", "-rw-r--r-- root/root"},
        {"./usr/share/doc/poroneka/copyright", "-rw-r--r-- root/root"},
        {"./usr/share/doc/poroneka/changelog.gz", "-rw-r--r-- root/root"},
        {"./usr/lib/poroneka/", "drwxr-xr-x root/root"},
    };
    for (const auto& [path, what] : wanted) {
        auto it = entries.find(path);
        // Fatal, because the next line dereferences `it`.
        ASSERT_NE(it, entries.end()) << path << " is not in the package:\n" << listing.out;
        EXPECT_EQ(it->second, what) << path;
    }
    // A game's command is in /usr/games only.
    EXPECT_EQ(entries.count("./usr/bin/poroneka"), 0u) << listing.out;
    // Directories are listed with a trailing slash, so this also catches an empty /usr/bin.
    EXPECT_EQ(entries.count("./usr/bin/"), 0u) << listing.out;
    for (const auto& [path, what] : entries) {
        // The mode is 10 characters long, positions 0 to 9, so the owner with its leading space
        // must be found at exactly 10.
        EXPECT_EQ(what.find(" root/root"), 10u) << path << " is not owned by root: " << what;
        // Nothing of the build tree or the tests comes along.
        EXPECT_EQ(path.find("test"), std::string::npos) << path;
    }
}

// Not an error, not a warning.
TEST_F(DebianPackage, LintianFindsNoErrorAndNoWarning) {
    // The option makes lintian's exit code nonzero for warnings as well as errors. The loop below
    // then names each offending line by its prefix.
    const Outcome r = run("lintian", {"--fail-on", "error,warning", QString::fromStdString(deb.string())}, 240000);
    EXPECT_EQ(r.code, 0) << r.out;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_NE(line.rfind("E: ", 0), 0u) << line;
        EXPECT_NE(line.rfind("W: ", 0), 0u) << line;
    }
}

// The launcher entry starts the link in /usr/games by its full path, so it works whatever
// PATH the desktop session has.
TEST_F(DebianPackage, LauncherEntryStartsTheGamesLink) {
    const fs::path root = folder / "entry";
    const Outcome unpacked = run("dpkg", {"-x", QString::fromStdString(deb.string()), QString::fromStdString(root.string())});
    ASSERT_EQ(unpacked.code, 0) << unpacked.out;
    const std::string entry = readFile(root / "usr/share/applications/poroneka.desktop");
    std::vector<std::string> execs;
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Exec=", 0) == 0) execs.push_back(line);
    // Compares the whole list in file order: the main entry first, then its three variants. An
    // added, missing or reordered Exec line fails.
    EXPECT_EQ(execs, (std::vector<std::string>{"Exec=/usr/games/poroneka", "Exec=/usr/games/poroneka --gentle",
                                               "Exec=/usr/games/poroneka --fullscreen",
                                               "Exec=/usr/games/poroneka --subtitles=en"}))
        << entry;
    // Reads the text of the link without following it. Being relative, it leads from usr/games to
    // usr/lib/poroneka/poroneka inside the unpacked root too, not to a copy installed on the
    // system.
    EXPECT_EQ(fs::read_symlink(root / "usr/games/poroneka"), "../lib/poroneka/poroneka");
}

// Unpacked into a throwaway root and played through its link by `nobody`, whose home is a
// folder of its own: the window appears, a close ends it, and the count is kept in the
// player's data folder, since the installed dat/ is not the player's to write.
TEST_F(DebianPackage, PlaysFromItsLinkForAPlayerWhoIsNotRoot) {
    if (!qEnvironmentVariableIsSet("PORONEKA_TEST_WINDOWS")) GTEST_SKIP() << "needs a display";
    XClient x;
    ASSERT_TRUE(x.ok()) << "cannot reach the X display";
    const passwd* nobody = getpwnam("nobody");
    const group* nogroup = getgrnam("nogroup");
    ASSERT_TRUE(nobody && nogroup) << "no user nobody or group nogroup";

    const fs::path root = folder / "root", home = folder / "home", data = home / "data";
    const Outcome unpacked = run("dpkg", {"-x", QString::fromStdString(deb.string()), QString::fromStdString(root.string())});
    ASSERT_EQ(unpacked.code, 0) << unpacked.out;
    // Taken before the program runs, to be compared with the same file at the end.
    const std::string installedRecord = readFile(root / "usr/lib/poroneka/dat/my.dat");
    // Creates `home` on the way, as `data` lies inside it.
    fs::create_directories(data);
    // The display's key, readable by the player.
    const QString xauthority = qEnvironmentVariable("XAUTHORITY");
    if (!xauthority.isEmpty()) fs::copy_file(xauthority.toStdString(), home / ".Xauthority");
    for (const fs::path& p : {home, data, home / ".Xauthority"}) {
        if (!fs::exists(p)) continue;
        // The folders were made by the user running the test. Without the change of owner the
        // player could not write a record there, and changing it takes root's rights.
        ASSERT_EQ(chown(p.c_str(), nobody->pw_uid, nogroup->gr_gid), 0) << p;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Forces the X11 platform even in a Wayland session, since the windows are looked for through
    // an X client.
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", QString::fromStdString(home.string()));
    env.insert("XDG_DATA_HOME", QString::fromStdString(data.string()));
    // The runtime folder belongs to the user running the test, not to the player, so it is not
    // passed on.
    env.remove("XDG_RUNTIME_DIR");
    env.remove("QT_SCALE_FACTOR");
    if (!xauthority.isEmpty()) env.insert("XAUTHORITY", QString::fromStdString((home / ".Xauthority").string()));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    // setpriv drops the user, group and extra groups, then replaces itself with the program. The
    // process id therefore stays the same, and the window searches below can use it.
    program.start("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--",
                              QString::fromStdString((root / "usr/games/poroneka").string())});
    ASSERT_TRUE(program.waitForStarted(10000));
    auto running = [&] { return program.state() == QProcess::Running; };
    // A failed ASSERT returns from the test at once; this guard then ends the program. It is
    // declared after `program`, so it is destroyed first, while the process object still exists.
    struct Stop {
        QProcess& p;
        ~Stop() {
            if (p.state() != QProcess::NotRunning) {
                p.kill();
                p.waitForFinished(5000);
            }
        }
    } stop{program};

    XWindowInfo main;
    ASSERT_TRUE(x.waitForWindow(program.processId(), WindowCaption, 30000, &main, running))
        << "the installed program never showed its window";
    EXPECT_EQ(x.waitForIconName(program.processId(), main.id, 5000), "ぽろねか");
    x.requestClose(main.id);
    XWindowInfo box;
    ASSERT_TRUE(x.waitForWindow(program.processId(), "ぽろねか", 20000, &box, running)) << "no closing message";
    // Enter answers each box; an error box after it would mean the save failed.
    int boxes = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        for (const XWindowInfo& w : x.windowsOf(program.processId()))
            if (w.title == "ぽろねか") {
                // Pressed again on each pass while a box is still there, so a key that came too
                // early is made up for by the next.
                x.pressKey(w.id, XK_Return);
                // `box` holds the last box seen. A window with another id counts once and then
                // becomes `box`, so it is not counted again on later passes.
                if (w.id != box.id) ++boxes, box = w;
            }
        // Also paces the loop: each pass waits up to 100 ms for the program to end.
        ended = program.waitForFinished(100);
    }
    ASSERT_TRUE(ended) << "the program did not end after the closing message";
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(boxes, 0) << "another box followed the closing message: the record could not be saved";
    // One play from an empty data folder gives the count 1. A missing file reads as "" and fails
    // here.
    EXPECT_EQ(readFile(data / "poroneka/my.dat"), "1\r\n") << "the count is not in the player's folder";
    EXPECT_EQ(readFile(root / "usr/lib/poroneka/dat/my.dat"), installedRecord) << "the installed record changed";
}

}  // namespace
