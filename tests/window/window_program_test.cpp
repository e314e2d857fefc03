// The real program, installed into a temporary prefix and started through its bin/ link on
// this test's display: it must find its files, close on the window system's request, count
// the play and exit cleanly; at twice the scale its pictures must stay sharp.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "support/AssetFolder.h"
#include "ui/Unit1.h"
#include "window_xclient.h"

namespace fs = std::filesystem;

namespace {

const char* const BoxCaption = "ぽろねか";

// Binary mode keeps the "\r\n" endings that the tests compare. A file that cannot be opened gives
// an empty string, which then fails the comparison.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole content. The stream closes when the function returns, so the bytes are
// written out before a test goes on to start the program.
void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Gives each test a fresh prefix of its own. The usual order is install(), then changes to the
// installed files, then start(), since the program should find those changes when it starts;
// closeAndAnswer() ends the run before the record is read back.
class InstalledProgram : public ::testing::Test {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("PORONEKA_TEST_WINDOWS")) GTEST_SKIP() << "needs a display";
        ASSERT_TRUE(x.ok()) << "cannot reach the X display";
        // mkdtemp replaces the six X in place and creates the directory, so it needs a writable
        // string. The prefix is set only once that worked, which is why TearDown tests it for
        // empty before deleting.
        std::string tmpl = (fs::temp_directory_path() / "poroneka-install-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        prefix = tmpl;
        home = prefix / "lib/poroneka";
    }
    void TearDown() override {
        // A test that failed midway can leave the program running. It is killed and waited for
        // first, so that it is not still using the directory removed next.
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
        // With an error code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ec;
        if (!prefix.empty()) fs::remove_all(prefix, ec);
    }

    // Runs cmake's own install step on the build directory. The merged channels put error output
    // into the text shown on failure. It can be called again on the same prefix, as the reinstall
    // test does.
    void install() {
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(PORONEKA_CMAKE_COMMAND, {"--install", PORONEKA_BUILD_DIR, "--prefix", QString::fromStdString(prefix.string())});
        ASSERT_TRUE(cmake.waitForFinished(60000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();
    }

    // Builds the environment in three steps: the test's own, then the fixed settings, then extra,
    // which wins. An inherited QT_SCALE_FACTOR is dropped because it would change the 300 x 270
    // the tests expect; a test that wants scaling passes it in extra.
    void start(const QProcessEnvironment& extra = QProcessEnvironment()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("QT_SCALE_FACTOR");
        for (const QString& key : extra.keys()) env.insert(key, extra.value(key));
        program.setProcessEnvironment(env);
        // The program's error output goes straight to the test's own, so its messages appear in
        // the test log.
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QString::fromStdString((prefix / "bin/poroneka").string()), {});
        ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
    }
    bool running() { return program.state() == QProcess::Running; }

    // Waits for the main window; fails if an error box comes first or the program ends.
    void waitForMainWindow(XWindowInfo& main) {
        // Set by the callback below when a box turns up, so that the two reasons for giving up can
        // be told apart afterwards.
        std::string early;
        // waitForWindow calls this after each look that did not find the main window. Returning
        // false ends the wait at once instead of using up the 30 seconds.
        const bool shown = x.waitForWindow(program.processId(), WindowCaption, 30000, &main, [&] {
            for (const XWindowInfo& w : x.windowsOf(program.processId()))
                if (w.title == BoxCaption) early = w.title;
            return early.empty() && running();
        });
        // Checked before shown, because a box also leaves shown false and the box is the more
        // telling message.
        ASSERT_TRUE(early.empty()) << "a box opened before the main window: an error at start-up";
        ASSERT_TRUE(shown) << "the main window never showed";
    }

    // Presses Enter in the box until it goes: a box just mapped may not have the
    // keyboard focus yet, and then the key is lost.
    bool answer(const XWindowInfo& box) {
        // One limit for all the attempts together; each attempt is one key press and up to 15
        // looks, 20 ms apart, so Enter is repeated after roughly 300 ms.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline && running()) {
            x.pressKey(box.id, XK_Return);
            for (int i = 0; i < 15; ++i) {
                bool open = false;
                // The box is matched by its id, not its title, since another box could carry the
                // same title. It counts as gone once it is no longer among the viewable windows.
                for (const XWindowInfo& w : x.windowsOf(program.processId())) open = open || w.id == box.id;
                if (!open) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        // Reached when time ran out or the program ended. An ended program has no box left to
        // answer, so that counts as success.
        return !running();
    }

    // The window system's close request, the closing line answered with Enter, a clean exit.
    void closeAndAnswer(const XWindowInfo& main) {
        // The request only sends a message and returns; the program reacts in its own time, so the
        // closing box has to be waited for.
        x.requestClose(main.id);
        XWindowInfo box;
        ASSERT_TRUE(x.waitForWindow(program.processId(), BoxCaption, 20000, &box, [&] { return running(); }))
            << "no closing message appeared";
        ASSERT_TRUE(answer(box));
        ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not end after the closing message";
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    // A separate connection to the display, so the windows are seen from outside the program under
    // test.
    XClient x;
    QProcess program;
    fs::path prefix, home;
};

TEST_F(InstalledProgram, LaysOutItsFilesAndTheDesktopEntry) {
    install();
    EXPECT_TRUE(fs::is_regular_file(home / "poroneka"));
    EXPECT_NE(fs::status(home / "poroneka").permissions() & fs::perms::owner_exec, fs::perms::none);
    ASSERT_TRUE(fs::is_symlink(prefix / "bin/poroneka"));
    // The link is relative to bin/, so it still leads to the program when the whole prefix is
    // moved; the next check follows it to the same file.
    EXPECT_EQ(fs::read_symlink(prefix / "bin/poroneka"), fs::path("../lib/poroneka/poroneka"));
    EXPECT_TRUE(fs::equivalent(prefix / "bin/poroneka", home / "poroneka"));
    for (const char* name : {"title.bmp", "a1.bmp", "a2.bmp", "a3.bmp", "a4.bmp", "a5.bmp", "b1.bmp", "b2.bmp",
                             "b3.bmp", "b4.bmp", "b5.bmp"})
        EXPECT_TRUE(fs::is_regular_file(home / "cg" / name)) << name;
    EXPECT_TRUE(fs::is_regular_file(home / "dat/name.dat"));
    EXPECT_TRUE(fs::is_regular_file(home / "dat/my.dat"));
    EXPECT_TRUE(fs::is_regular_file(home / "lang/en.po"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/metainfo/poroneka.metainfo.xml"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/man/man6/poroneka.6.gz"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/doc/poroneka/copyright"));

    // A set of whole lines: count() is 1 for a line that occurs, however often, and 0 otherwise.
    // Order and section are not compared.
    std::set<std::string> lines;
    std::istringstream desktop(readFile(prefix / "share/applications/poroneka.desktop"));
    for (std::string line; std::getline(desktop, line);) lines.insert(line);
    for (const char* want : {"[Desktop Entry]", "Type=Application", "Name=ぽろねか", "Exec=poroneka", "Icon=poroneka",
                             "Categories=Game;", "StartupWMClass=poroneka", "Actions=play-gently;play-fullscreen;play-english-subtitles;",
                             "[Desktop Action play-gently]", "Name=Play gently", "Name[ja]=やさしく遊ぶ",
                             "Exec=poroneka --gentle", "[Desktop Action play-fullscreen]",
                             "Name=Play in full screen", "Name[ja]=全画面で遊ぶ", "Exec=poroneka --fullscreen",
                             "[Desktop Action play-english-subtitles]", "Name=Play with English subtitles",
                             "Exec=poroneka --subtitles=en"})
        EXPECT_EQ(lines.count(want), 1u) << want;

    // A PNG starts with an 8-byte signature whose bytes 1 to 3 spell "PNG". The header chunk
    // follows with 4 bytes of length and 4 of type, which puts the width at 16 and the height at
    // 20; hence at least 24 bytes.
    const std::string icon = readFile(prefix / "share/icons/hicolor/32x32/apps/poroneka.png");
    ASSERT_GE(icon.size(), 24u);
    EXPECT_EQ(icon.substr(1, 3), "PNG");
    // PNG numbers have the high byte first: 00 00 00 20 in hex gives 32. The step through uint8_t
    // keeps a byte above 127 from being sign-extended where char is signed.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(icon[at])) << 24) | (uint32_t(uint8_t(icon[at + 1])) << 16) |
               (uint32_t(uint8_t(icon[at + 2])) << 8) | uint32_t(uint8_t(icon[at + 3]));
    };
    EXPECT_EQ(be32(16), 32u) << "icon width";
    EXPECT_EQ(be32(20), 32u) << "icon height";
}

TEST_F(InstalledProgram, StartsFromItsLinkClosesOnRequestAndCountsThePlay) {
    install();
    // Going from 9 to 10 also makes the number one digit longer, so the rewritten file must grow
    // correctly.
    writeFile(home / "dat/my.dat", "9\r\n");
    start();
    XWindowInfo main;
    waitForMainWindow(main);
    EXPECT_EQ(main.width, 300);
    EXPECT_EQ(main.height, 270);
    // The task bar shows the application's title; the caption stays the window's own.
    EXPECT_EQ(x.waitForIconName(program.processId(), main.id, 5000), "ぽろねか");
    closeAndAnswer(main);
    EXPECT_EQ(readFile(home / "dat/my.dat"), "10\r\n");

    // A reinstall brings the pictures back but keeps the player's record.
    fs::remove(home / "cg/a1.bmp");
    install();
    EXPECT_TRUE(fs::exists(home / "cg/a1.bmp"));
    EXPECT_EQ(readFile(home / "dat/my.dat"), "10\r\n");
}

TEST_F(InstalledProgram, MissingTitlePictureIsReportedBeforeTheWindowThenItRuns) {
    install();
    // The first install lays down a complete set; the record is then set to a known 0 and one
    // picture taken away before the program looks for it.
    writeFile(home / "dat/my.dat", "0\r\n");
    fs::remove(home / "cg/title.bmp");
    start();
    XWindowInfo error;
    // Only the title identifies the box, so this takes the first window named BoxCaption. The loop
    // after it then checks that the main window is not up at the same time.
    ASSERT_TRUE(x.waitForWindow(program.processId(), BoxCaption, 30000, &error, [&] { return running(); }))
        << "no error box for the missing picture";
    for (const XWindowInfo& w : x.windowsOf(program.processId()))
        EXPECT_NE(w.title, WindowCaption) << "the main window showed before the error box was answered";
    ASSERT_TRUE(answer(error));

    XWindowInfo main;
    ASSERT_TRUE(x.waitForWindow(program.processId(), WindowCaption, 30000, &main, [&] { return running(); }))
        << "the main window never showed after the error box";
    closeAndAnswer(main);
    EXPECT_EQ(readFile(home / "dat/my.dat"), "1\r\n");
}

// At twice the scale every picture pixel becomes a 2 x 2 block: edges stay where they
// belong, one hard step between two colours, never a blend.
TEST_F(InstalledProgram, TwiceTheScaleDoublesTheWindowAndKeepsEdgesSharp) {
    install();
    const TColor red = RGBColor(230, 20, 20), blue = RGBColor(20, 20, 230), green = RGBColor(20, 200, 20),
                 yellow = RGBColor(230, 230, 20);
    // The callback passed to MakeBitmap24 captures nothing and receives the colours through its
    // void* argument, so q must live until that call returns.
    struct Quadrants {
        TColor tl, tr, bl, br;
    } q{red, blue, green, yellow};
    // A 150 x 200 picture split at x 75 and y 100, so that a row and a column each cross one hard
    // edge inside it.
    writeFile(home / "cg/title.bmp", MakeBitmap24(
                                         150, 200,
                                         [](int px, int py, void* c) {
                                             const Quadrants& k = *static_cast<Quadrants*>(c);
                                             return py < 100 ? (px < 75 ? k.tl : k.tr) : (px < 75 ? k.bl : k.br);
                                         },
                                         &q));
    QProcessEnvironment env;
    env.insert("QT_SCALE_FACTOR", "2");
    start(env);
    XWindowInfo main;
    waitForMainWindow(main);
    ASSERT_EQ(main.width, 600);
    ASSERT_EQ(main.height, 540);

    // Packs a colour as 0xRRGGBB, the form grab() returns: red (230, 20, 20) becomes 0xE61414.
    auto rgb = [](TColor c) { return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c); };
    const std::set<uint32_t> allowed = {rgb(red), rgb(blue), rgb(green), rgb(yellow), 0x000000u, 0xFFFFFFu};
    // A row through the upper quadrants (logical y 50) and a column through the left ones
    // (logical x 20): neither ever meets the credit line.
    const int row = 100, column = 40;
    // The title picture is expected twice side by side, each copy 300 pixels wide at this scale.
    // Pixel 149 is red, 150 is blue, and 300 is red again. Down the column the edge at y 100 lands
    // on pixel 200.
    auto plainRow = [&](int px) { return (px % 300) < 150 ? rgb(red) : rgb(blue); };
    auto plainColumn = [&](int py) { return py < 200 ? rgb(red) : rgb(green); };

    int grabs = 0, plainFrames = 0, blended = 0;
    std::string firstBlend;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Uneven pauses keep the grabs from falling at the same point of a regular repaint each time.
    // The count is raised before it is used, so the first pause is 19 ms.
    const int gaps[] = {7, 19, 11, 23, 13, 29, 17};
    // Three plain frames are enough; the limits on grabs and time end the loop when they never
    // come.
    while (plainFrames < 3 && grabs < 400 && std::chrono::steady_clock::now() < deadline && running()) {
        // Only the upper 400 of the 540 rows are read, the height of the doubled pictures.
        const std::vector<uint32_t> image = x.grab(main.id, 600, 400);
        ++grabs;
        // A failed grab comes back empty. It counts towards the 400 but is not judged.
        if (image.size() == 600u * 400u) {
            bool plain = true;
            for (int px = 0; px < 600; ++px) plain = plain && image[size_t(row) * 600 + px] == plainRow(px);
            for (int py = 0; py < 400; ++py) plain = plain && image[size_t(py) * 600 + column] == plainColumn(py);
            // Until the first picture frame, the window may still show its bare background.
            if (plain) ++plainFrames;
            // From the first plain frame on, each complete grab is checked, plain or not: a later
            // frame may differ from the expected layout but must still use only the allowed
            // colours.
            if (plainFrames > 0) {
                auto check = [&](int px, int py) {
                    const uint32_t p = image[size_t(py) * 600 + px];
                    if (!allowed.count(p)) {
                        // Only the first stray pixel is described; the rest are just counted,
                        // which keeps the message short.
                        if (blended++ == 0) {
                            std::ostringstream s;
                            s << "grab " << grabs << " (" << px << ", " << py << ") = " << std::hex << p;
                            firstBlend = s.str();
                        }
                    }
                };
                for (int px = 0; px < 600; ++px) check(px, row);
                for (int py = 0; py < 400; ++py) check(column, py);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(gaps[grabs % 7]));
    }
    EXPECT_GE(plainFrames, 3) << "in " << grabs << " grabs the title pictures never showed doubled and in place";
    EXPECT_EQ(blended, 0) << "blended pixels, first at " << firstBlend;
    closeAndAnswer(main);
}

}  // namespace
