// Under a window manager that frames its windows (openbox, on an X server of this test's
// own at 1280 x 800): the framed window, title bar included, is what is centred on the
// screen, and so is the framed closing box.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "ui/Unit1.h"

// Xlib's macros (Status, Bool, None) clash with Qt's names: after every Qt header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const int ScreenWidth = 1280, ScreenHeight = 800;

struct Frame {
    Window client = 0;
    int x = 0, y = 0, width = 0, height = 0;  // the outermost window around the client
};

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

std::string utf8Name(Display* d, Window w) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string s;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(d, "UTF8_STRING", False), &type, &format, &count, &after, &data) == Success &&
        data) {
        if (format == 8) s.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return s;
}

// The client window with this title, anywhere under the root, and the frame around it.
std::optional<Frame> framedWindow(Display* d, const std::string& title) {
    XSync(d, False);
    const Window root = DefaultRootWindow(d);
    Window r = 0, parent = 0, *tops = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, root, &r, &parent, &tops, &count)) return std::nullopt;
    std::optional<Frame> found;
    // Depth-first below each top-level window (a frame, or a bare client).
    for (unsigned i = 0; i < count && !found; ++i) {
        std::vector<Window> stack{tops[i]};
        while (!stack.empty() && !found) {
            const Window w = stack.back();
            stack.pop_back();
            XWindowAttributes a;
            if (utf8Name(d, w) == title && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) {
                XWindowAttributes top;
                if (XGetWindowAttributes(d, tops[i], &top))
                    found = Frame{w, top.x, top.y, top.width + 2 * top.border_width, top.height + 2 * top.border_width};
                break;
            }
            Window rr = 0, pp = 0, *children = nullptr;
            unsigned n = 0;
            if (XQueryTree(d, w, &rr, &pp, &children, &n)) {
                for (unsigned k = 0; k < n; ++k) stack.push_back(children[k]);
                if (children) XFree(children);
            }
        }
    }
    if (tops) XFree(tops);
    return found;
}

// Waits until the window is framed and has stopped moving.
std::optional<Frame> settledFrame(Display* d, const std::string& title, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::optional<Frame> last;
    int steady = 0;
    while (Clock::now() < deadline) {
        std::optional<Frame> now = framedWindow(d, title);
        if (now && last && now->x == last->x && now->y == last->y && now->width == last->width &&
            now->height == last->height && now->width > 0) {
            if (++steady >= 5) return now;
        } else {
            steady = 0;
        }
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return last;
}

class FramedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "poroneka-framed-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        folder = tmpl;
        // A display number nobody else uses.
        for (int n = 70; n < 200 && display.empty(); ++n)
            if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) && !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                display = ":" + std::to_string(n);
        ASSERT_FALSE(display.empty());
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start("Xvfb", {QString::fromStdString(display), "-screen", "0",
                              QString("%1x%2x24").arg(ScreenWidth).arg(ScreenHeight), "-nolisten", "tcp"});
        ASSERT_TRUE(server.waitForStarted(10000));
        XSetErrorHandler(ignoreErrors);
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!(x = XOpenDisplay(display.c_str())) && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_NE(x, nullptr) << "Xvfb did not start on " << display;

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromStdString(display));
        env.insert("HOME", QString::fromStdString(folder.string()));
        env.remove("XAUTHORITY");
        manager.setProcessEnvironment(env);
        manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        manager.start("openbox", {"--sm-disable"});
        ASSERT_TRUE(manager.waitForStarted(10000)) << "openbox did not start";
        const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
        bool ready = false;
        while (!ready && Clock::now() < deadline) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                   &after, &data) == Success && data) {
                ready = count == 1;
                XFree(data);
            }
            if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(ready) << "openbox never took the screen";

        // The program with its files, installed where the test may write.
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(PORONEKA_CMAKE_COMMAND, {"--install", PORONEKA_BUILD_DIR, "--prefix", QString::fromStdString((folder / "prefix").string())});
        ASSERT_TRUE(cmake.waitForFinished(60000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();

        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("QT_SCALE_FACTOR");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QString::fromStdString((folder / "prefix/bin/poroneka").string()), {});
        ASSERT_TRUE(program.waitForStarted(10000));
    }
    void TearDown() override {
        // Before the server goes: Xlib ends the process when its connection breaks.
        if (x) XCloseDisplay(x);
        x = nullptr;
        for (QProcess* p : {&program, &manager, &server})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }

    static void expectCentred(const Frame& f) {
        // No panel takes room here: the whole screen is the work area.
        EXPECT_NEAR(f.x + f.width / 2.0, ScreenWidth / 2.0, 1.0) << "frame " << f.x << "," << f.y << " " << f.width << "x" << f.height;
        EXPECT_NEAR(f.y + f.height / 2.0, ScreenHeight / 2.0, 1.0) << "frame " << f.x << "," << f.y << " " << f.width << "x" << f.height;
    }

    fs::path folder;
    std::string display;
    Display* x = nullptr;
    QProcess server, manager, program;
};

TEST_F(FramedWindow, TheWindowAndItsClosingBoxAreCentredWithTheirFrames) {
    const std::optional<Frame> main = settledFrame(x, WindowCaption, 30000);
    ASSERT_TRUE(main) << "no framed window";
    // It is framed: a title bar above the 300 x 270 client area.
    XWindowAttributes client;
    ASSERT_TRUE(XGetWindowAttributes(x, main->client, &client));
    EXPECT_EQ(client.width, 300);
    EXPECT_EQ(client.height, 270);
    EXPECT_GT(main->height, 270 + 10) << "openbox put no title bar on the window";
    expectCentred(*main);

    // The window system's close request opens the closing line in a box of its own.
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = main->client;
    e.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, main->client, False, NoEventMask, &e);
    XFlush(x);
    const std::optional<Frame> box = settledFrame(x, "ぽろねか", 20000);
    ASSERT_TRUE(box) << "no closing box";
    expectCentred(*box);
}

}  // namespace
