// The piece on a real Wayland compositor (weston, headless) as the client sees it: what it
// asks of the compositor for its window and boxes, the frames it commits, and a close
// request from the compositor, ended through the closing box. The client's own protocol
// log (WAYLAND_DEBUG=1) is what is read; the close requests come through a go-between on
// the connection, since weston cannot be told to close a window from outside.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

#include "wayland_proxy.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const char* const Caption = "ＶＥＬＭ３";  // the start of the window's caption
const char* const BoxCaption = "ぽろねか";
constexpr uint16_t XdgToplevelClose = 1;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class WaylandSession : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "poroneka-wayland-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        folder = tmpl;  // mkdtemp makes it 0700, as a runtime folder must be
        runtime = folder / "run";
        prefix = folder / "prefix";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        weston.setProcessEnvironment(env);
        weston.setProcessChannelMode(QProcess::MergedChannels);
        weston.setStandardOutputFile(QString::fromStdString((folder / "weston.log").string()));
        weston.start("weston", {"--backend=headless-backend.so", "--socket=compositor", "--no-config",
                                QString("--width=%1").arg(outputWidth), QString("--height=%1").arg(outputHeight),
                                "--idle-time=0"});
        ASSERT_TRUE(weston.waitForStarted(10000)) << "weston (Debian package weston) cannot be started";
        const auto deadline = Clock::now() + std::chrono::seconds(15);
        while (!fs::exists(runtime / "compositor") && Clock::now() < deadline && weston.state() == QProcess::Running)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(fs::exists(runtime / "compositor")) << readFile(folder / "weston.log");

        proxy = std::make_unique<WaylandProxy>((runtime / "piece").string(), (runtime / "compositor").string());
        ASSERT_TRUE(proxy->ok());

        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(PORONEKA_CMAKE_COMMAND, {"--install", PORONEKA_BUILD_DIR, "--prefix", QString::fromStdString(prefix.string())});
        ASSERT_TRUE(cmake.waitForFinished(60000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();
    }

    void TearDown() override {
        for (QProcess* p : {&program, &weston})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        proxy.reset();
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }

    void start(const QStringList& arguments = {}) {
        log.clear();
        partial.clear();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
        env.insert("WAYLAND_DISPLAY", "piece");
        env.insert("QT_QPA_PLATFORM", "wayland");
        env.insert("WAYLAND_DEBUG", "1");
        // The piece draws in shared memory. Where the machine has libwayland-egl1, Qt also
        // loads its EGL buffer integration and unloads it again, and LeakSanitizer cannot
        // name what that leaves behind: leave it out of this sanitized run.
        if (shmOnly) {
            env.insert("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none");
        } else {
            // Qt draws its title bar only with its EGL buffer integration loaded.
            env.insert("ASAN_OPTIONS", "detect_leaks=0");
        }
        env.remove("DISPLAY");
        env.remove("QT_SCALE_FACTOR");
        program.setProcessEnvironment(env);
        program.start(QString::fromStdString((prefix / "bin/poroneka").string()), arguments);
        ASSERT_TRUE(program.waitForStarted(10000));
    }
    bool running() { return program.state() == QProcess::Running; }

    // Reads the client's protocol log for a while.
    void pump(int ms) {
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        do {
            program.waitForReadyRead(20);
            partial += program.readAllStandardError().toStdString();
            size_t nl;
            while ((nl = partial.find('\n')) != std::string::npos) {
                log.push_back(partial.substr(0, nl));
                partial.erase(0, nl + 1);
            }
        } while (Clock::now() < until && running());
    }
    // The first line from `from` on matching `pattern`, waiting up to `ms`; -1 if none.
    long waitFor(const std::string& pattern, size_t from, int ms, std::smatch* match = nullptr) {
        const std::regex re(pattern);
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        for (size_t i = from;; ) {
            for (; i < log.size(); ++i) {
                std::smatch m;
                if (std::regex_search(log[i], m, re)) {
                    if (match) *match = m;
                    return long(i);
                }
            }
            if (Clock::now() >= until || !running()) return -1;
            pump(50);
        }
    }
    size_t count(const std::string& pattern, size_t from, size_t to) const {
        const std::regex re(pattern);
        size_t n = 0;
        for (size_t i = from; i < to && i < log.size(); ++i) n += std::regex_search(log[i], re);
        return n;
    }
    // The size limits the client last asked for its toplevel `id` before line `before`.
    std::pair<std::string, std::string> sizeLimits(const std::string& id, size_t before) const {
        std::string min, max;
        const std::regex minRe("-> xdg_toplevel@" + id + "\\.set_min_size\\((\\d+, \\d+)\\)");
        const std::regex maxRe("-> xdg_toplevel@" + id + "\\.set_max_size\\((\\d+, \\d+)\\)");
        for (size_t i = 0; i < before && i < log.size(); ++i) {
            std::smatch m;
            if (std::regex_search(log[i], m, minRe)) min = m[1];
            if (std::regex_search(log[i], m, maxRe)) max = m[1];
        }
        return {min, max};
    }
    // The toplevel with the window's caption, once the compositor has configured it: its id
    // and the line of that first configure.
    std::pair<std::string, long> configuredWindow() {
        std::smatch m;
        const long title = waitFor(std::string("-> xdg_toplevel@(\\d+)\\.set_title\\(\"") + Caption, 0, 30000, &m);
        if (title < 0) return {"", -1};
        const std::string id = m[1];
        return {id, waitFor("xdg_toplevel@" + id + "\\.configure\\(", size_t(title), 10000)};
    }
    std::string lastLines() const {
        std::string s;
        for (size_t i = log.size() > 30 ? log.size() - 30 : 0; i < log.size(); ++i) s += log[i] + "\n";
        return s;
    }

    int outputWidth = 1280, outputHeight = 1024;
    bool shmOnly = true;
    fs::path folder, runtime, prefix;
    QProcess weston, program;
    std::unique_ptr<WaylandProxy> proxy;
    std::vector<std::string> log;
    std::string partial;
};

TEST_F(WaylandSession, WindowAndBoxesAsTheCompositorSeesThemAndACloseEndsThroughTheBox) {
    std::ofstream(prefix / "lib/poroneka/dat/my.dat", std::ios::binary | std::ios::trunc) << "4\r\n";
    start();

    // The window: its caption, and a size it cannot leave (the same least and greatest).
    std::smatch m;
    const long title = waitFor(std::string("-> xdg_toplevel@(\\d+)\\.set_title\\(\"") + Caption, 0, 30000, &m);
    ASSERT_GE(title, 0) << "no toplevel with the caption:\n" << lastLines();
    const std::string main = m[1];
    const long configured = waitFor("xdg_toplevel@" + main + "\\.configure\\(", size_t(title), 10000);
    ASSERT_GE(configured, 0) << "the compositor never configured the window";
    const auto [mainMin, mainMax] = sizeLimits(main, size_t(configured));
    EXPECT_EQ(mainMin, "300, 270");
    EXPECT_EQ(mainMax, "300, 270") << "the window can be resized";
    EXPECT_GE(waitFor("-> xdg_toplevel@" + main + "\\.set_app_id\\(\"poroneka\"\\)", 0, 10000), 0);

    // Frames: the flicker timer commits new pictures of the window's surface, all along.
    ASSERT_GE(waitFor("-> xdg_surface@(\\d+)\\.get_toplevel\\(new id xdg_toplevel@" + main + "\\)", 0, 10000, &m), 0);
    ASSERT_GE(waitFor("get_xdg_surface\\(new id xdg_surface@" + std::string(m[1]) + ", wl_surface@(\\d+)\\)", 0, 10000, &m), 0);
    const std::string surface = m[1];
    const std::string commit = "-> wl_surface@" + surface + "\\.commit\\(\\)";
    pump(500);
    size_t second = log.size();
    for (int s = 0; s < 3; ++s) {
        pump(1000);
        EXPECT_GE(count(commit, second, log.size()), 10u) << "fewer than 10 frames in second " << s + 1;
        second = log.size();
    }

    // The compositor's close request: the closing line opens in a box of its own, a
    // fixed-size toplevel whose parent is the window, so the compositor keeps it above
    // the window and may place it over it.
    const size_t beforeClose = log.size();
    proxy->sendEvent(std::stoul(main), XdgToplevelClose);
    const long boxTitle =
        waitFor(std::string("-> xdg_toplevel@(\\d+)\\.set_title\\(\"") + BoxCaption + "\"\\)", beforeClose, 20000, &m);
    ASSERT_GE(boxTitle, 0) << "no closing box after the close request:\n" << lastLines();
    const std::string box = m[1];
    EXPECT_GE(waitFor("-> xdg_toplevel@" + box + "\\.set_parent\\(xdg_toplevel@" + main + "\\)", beforeClose, 10000), 0)
        << "the box is not the window's child";
    const long boxConfigured = waitFor("xdg_toplevel@" + box + "\\.configure\\(", size_t(boxTitle), 10000);
    ASSERT_GE(boxConfigured, 0);
    const auto [boxMin, boxMax] = sizeLimits(box, size_t(boxConfigured));
    EXPECT_FALSE(boxMin.empty());
    EXPECT_EQ(boxMin, boxMax) << "the box can be resized";

    // Modal: while the box is open, another close request for the window does nothing.
    const size_t whileOpen = log.size();
    proxy->sendEvent(std::stoul(main), XdgToplevelClose);
    pump(1500);
    EXPECT_TRUE(running()) << "the program ended with its box still open";
    EXPECT_EQ(count(std::string("set_title\\(\"") + BoxCaption, whileOpen, log.size()), 0u)
        << "a second box opened while the first was open";
    EXPECT_EQ(count("-> xdg_toplevel@" + box + "\\.destroy\\(\\)", whileOpen, log.size()), 0u)
        << "the box went away without an answer";

    // Closing the box answers it; the play is counted and the program ends.
    proxy->sendEvent(std::stoul(box), XdgToplevelClose);
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (running() && Clock::now() < until) pump(100);
    ASSERT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(5000))
        << "the program did not end after its box:\n" << lastLines();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    pump(0);  // what the program said last
    EXPECT_EQ(program.exitCode(), 0) << lastLines();
    EXPECT_EQ(readFile(prefix / "lib/poroneka/dat/my.dat"), "5\r\n");
}

// A whole-number scale is the window's fixed size; full screen is Qt's own request to the
// compositor, which gives the window the output's size, and the closing box still opens as
// the window's child (kept above it), scaled as the window is.
TEST_F(WaylandSession, AtTwiceTheScaleTheWindowsFixedSizeIsDoubled) {
    start({"--scale=2"});
    const auto [main, configured] = configuredWindow();
    ASSERT_GE(configured, 0) << "the window was never configured:\n" << lastLines();
    const auto [min, max] = sizeLimits(main, size_t(configured));
    EXPECT_EQ(min, "600, 540");
    EXPECT_EQ(max, "600, 540");
}

TEST_F(WaylandSession, FullScreenIsAskedOfTheCompositorAndTheBoxOpensAboveAtItsScale) {
    start({"--fullscreen"});
    const auto [main, configured] = configuredWindow();
    ASSERT_GE(configured, 0) << "the window was never configured:\n" << lastLines();
    EXPECT_GE(waitFor("-> xdg_toplevel@" + main + "\\.set_fullscreen\\(", 0, 10000), 0) << "no full-screen request";
    // A fixed size would keep it from the output's size.
    const std::string fullMax = sizeLimits(main, size_t(configured)).second;
    EXPECT_TRUE(fullMax.empty() || fullMax == "0, 0") << fullMax;
    EXPECT_GE(waitFor("xdg_toplevel@" + main + "\\.configure\\(1280, 1024,", 0, 10000), 0)
        << "the compositor never gave the window the output's size:\n" << lastLines();
    // Its surface then shows frames of the whole output's size.
    EXPECT_GE(waitFor("create_buffer\\(new id wl_buffer@\\d+, \\d+, 1280, 1024,", 0, 10000), 0)
        << "no frame of the output's size:\n" << lastLines();

    const size_t beforeClose = log.size();
    proxy->sendEvent(std::stoul(main), XdgToplevelClose);
    std::smatch m;
    const long boxTitle =
        waitFor(std::string("-> xdg_toplevel@(\\d+)\\.set_title\\(\"") + BoxCaption + "\"\\)", beforeClose, 20000, &m);
    ASSERT_GE(boxTitle, 0) << "no closing box after the close request:\n" << lastLines();
    const std::string box = m[1];
    EXPECT_GE(waitFor("-> xdg_toplevel@" + box + "\\.set_parent\\(xdg_toplevel@" + main + "\\)", beforeClose, 10000), 0)
        << "the box is not the full-screen window's child";
    const long boxConfigured = waitFor("xdg_toplevel@" + box + "\\.configure\\(", size_t(boxTitle), 10000);
    ASSERT_GE(boxConfigured, 0);
    // Three times 300 x 270 fits the output: an OK button of at least 3 x 75 pixels with
    // 3 x 16 on either side.
    const std::string boxMin = sizeLimits(box, size_t(boxConfigured)).first;
    ASSERT_FALSE(boxMin.empty());
    EXPECT_GE(std::stoi(boxMin), 3 * (75 + 2 * 16)) << boxMin;
    proxy->sendEvent(std::stoul(box), XdgToplevelClose);
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (running() && Clock::now() < until) pump(100);
    EXPECT_FALSE(running()) << "the program did not end after its box";
    EXPECT_EQ(program.exitCode(), 0);
}

// The window's fit leaves room for the title bar Qt draws on Wayland: on an output 820 pixels
// high, three times 270 fits the client area alone but not with its title bar, so the window
// takes scale 2, and says so.
class ShortOutput : public WaylandSession {
protected:
    ShortOutput() {
        outputHeight = 820;
        shmOnly = false;
    }
};

TEST_F(ShortOutput, TheFitLeavesRoomForTheTitleBar) {
    start({"--scale=3"});
    const auto [main, configured] = configuredWindow();
    ASSERT_GE(configured, 0) << "the window was never configured:\n" << lastLines();
    // Qt knows its title bar once the window shows: the size may be set again then.
    EXPECT_GE(waitFor("-> xdg_toplevel@" + main + "\\.set_max_size\\(600, 540\\)", 0, 10000), 0) << lastLines();
    pump(500);
    const auto [min, max] = sizeLimits(main, log.size());
    EXPECT_EQ(min, "600, 540");
    EXPECT_EQ(max, "600, 540");
    EXPECT_GE(waitFor("poroneka: the window at scale 3 does not fit on the screen \\(1280 × 820\\); it is shown at scale 2", 0, 10000), 0)
        << lastLines();
}

}  // namespace
