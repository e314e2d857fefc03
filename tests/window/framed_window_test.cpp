// Under a window manager that frames its windows (openbox, on an X server of this test's
// own): the framed window, title bar included, is what is centred on the screen, and so is
// the framed closing box; the window at a whole-number scale, and in full screen.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "support/AssetFolder.h"
#include "ui/Unit1.h"
#include "window_xclient.h"

// Xlib's macros (Status, Bool, None) clash with Qt's names: after every Qt header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Frame {
    Window client = 0;
    Window top = 0;  // the outermost window around the client: the frame, or the client
    int x = 0, y = 0, width = 0, height = 0;  // the outermost window's
    bool operator==(const Frame& o) const {
        return client == o.client && x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Whether no X server holds display n: no lock, or a lock left by one that has ended, which
// Xvfb takes over with its socket.
bool displayFree(int n) {
    std::ifstream lock("/tmp/.X" + std::to_string(n) + "-lock");
    if (!lock) return !fs::exists("/tmp/.X11-unix/X" + std::to_string(n));
    long pid = 0;
    lock >> pid;
    return pid > 0 && kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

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
                    found = Frame{w, tops[i], top.x, top.y, top.width + 2 * top.border_width, top.height + 2 * top.border_width};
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

// Waits until the window is framed as `wanted` says and stays so.
std::optional<Frame> frameWhen(Display* d, const std::string& title, const std::function<bool(const Frame&)>& wanted,
                               int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::optional<Frame> last;
    int steady = 0;
    while (Clock::now() < deadline) {
        std::optional<Frame> now = framedWindow(d, title);
        steady = now && wanted(*now) && last && *now == *last ? steady + 1 : 0;
        if (steady >= 5) return now;
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

std::string describe(const std::optional<Frame>& f) {
    if (!f) return "no window";
    std::ostringstream s;
    s << f->x << "," << f->y << " " << f->width << "x" << f->height;
    return s.str();
}

QSize clientSize(Display* d, Window client) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, client, &a)) return QSize();
    return QSize(a.width, a.height);
}

// Where each top-level window lies in the stacking order, the lowest first; -1 if not found.
int stackingPlace(Display* d, Window top) {
    const Window root = DefaultRootWindow(d);
    Window r = 0, parent = 0, *tops = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, root, &r, &parent, &tops, &count)) return -1;
    int place = -1;
    for (unsigned i = 0; i < count; ++i)
        if (tops[i] == top) place = int(i);
    if (tops) XFree(tops);
    return place;
}

uint32_t rgb(TColor c) { return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c); }

const TColor Red = RGBColor(230, 20, 20), Blue = RGBColor(20, 20, 230), Green = RGBColor(20, 200, 20),
             Yellow = RGBColor(230, 230, 20), Magenta = RGBColor(200, 30, 200), Cyan = RGBColor(30, 200, 200);

// The title picture in four quadrants of their own colour, on both halves of the screen;
// the left and right base pictures each in one colour, so a press shows by the pictures the
// screen turns to.
TColor titleColour(int x, int y) { return y < 100 ? (x % 150 < 75 ? Red : Blue) : (x % 150 < 75 ? Green : Yellow); }

// What the client area shows, grabbed over and over: how often the picture was seen in
// place, and the pixels of any other colour on the lines checked.
struct Seen {
    int grabs = 0, inPlace = 0, blended = 0;
    std::string firstBlend;
};

class FramedWindow : public ::testing::Test {
protected:
    explicit FramedWindow(int width = 1280, int height = 800, bool withManager = true)
        : ScreenWidth(width), ScreenHeight(height), WithManager(withManager) {}
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "poroneka-framed-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        folder = tmpl;
        // A display number nobody else uses.
        for (int n = 70; n < 200 && display.empty(); ++n)
            if (displayFree(n)) display = ":" + std::to_string(n);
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
        if (WithManager) manager.start("openbox", {"--sm-disable"});
        ASSERT_TRUE(!WithManager || manager.waitForStarted(10000)) << "openbox did not start";
        const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
        bool ready = !WithManager;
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
    }
    void start(const QStringList& arguments = {}) {
        program.start(QString::fromStdString((folder / "prefix/bin/poroneka").string()), arguments);
        ASSERT_TRUE(program.waitForStarted(10000));
    }
    void TearDown() override {
        // Before the server goes: Xlib ends the process when its connection breaks.
        if (x) XCloseDisplay(x);
        x = nullptr;
        for (QProcess* p : {&program, &manager, &server})
            if (p->state() != QProcess::NotRunning) {
                // The server is asked to end: one that is killed leaves its lock and socket behind.
                if (p == &server) p->terminate();
                if (p != &server || !p->waitForFinished(5000)) p->kill();
                p->waitForFinished(5000);
            }
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }

    void expectCentred(const Frame& f) const {
        // No panel takes room here: the whole screen is the work area.
        EXPECT_NEAR(f.x + f.width / 2.0, ScreenWidth / 2.0, 1.0) << "frame " << f.x << "," << f.y << " " << f.width << "x" << f.height;
        EXPECT_NEAR(f.y + f.height / 2.0, ScreenHeight / 2.0, 1.0) << "frame " << f.x << "," << f.y << " " << f.width << "x" << f.height;
    }

    const int ScreenWidth, ScreenHeight;
    bool WithManager;
    fs::path folder;
    std::string display;
    Display* x = nullptr;
    QProcess server, manager, program;
};

TEST_F(FramedWindow, TheWindowAndItsClosingBoxAreCentredWithTheirFrames) {
    start();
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

// A screen large enough for three times the window, frame and all.
class LargerScreen : public FramedWindow {
protected:
    LargerScreen() : FramedWindow(1280, 1024) {}

    void writePictures() {
        const fs::path cg = folder / "prefix/lib/poroneka/cg";
        auto write = [&](const char* name, TColor (*pixel)(int, int, void*), void* context) {
            std::ofstream(cg / name, std::ios::binary | std::ios::trunc) << MakeBitmap24(150, 200, pixel, context);
        };
        write("title.bmp", [](int px, int py, void*) { return titleColour(px, py); }, nullptr);
        TColor a1 = Magenta, b1 = Cyan;
        write("a1.bmp", [](int, int, void* c) { return *static_cast<TColor*>(c); }, &a1);
        write("b1.bmp", [](int, int, void* c) { return *static_cast<TColor*>(c); }, &b1);
    }

    // Grabs the client area (its top-left corner at `origin` in the window, drawn at
    // `scale`) until `expected` (in the picture's own pixels) was seen in place `times`
    // times on a row and a column of the picture that the credit line never meets: every
    // one of their pixels an N x N block of its colour. From the first time on, a pixel of
    // a colour outside `allowed` on those lines is a blend.
    Seen watch(Window client, QPoint origin, int scale, const std::function<TColor(int, int)>& expected, int times,
               const std::set<uint32_t>& allowed) {
        const int row = 50, column = 20, width = 300 * scale, height = 200 * scale;
        Seen seen;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        const int gaps[] = {7, 19, 11, 23, 13, 29, 17};
        while (seen.inPlace < times && seen.grabs < 400 && Clock::now() < deadline &&
               program.state() == QProcess::Running) {
            const std::vector<uint32_t> image = GrabIn(x, client, origin.x(), origin.y(), width, height);
            ++seen.grabs;
            if (image.size() == size_t(width) * size_t(height)) {
                auto at = [&](int px, int py) { return image[size_t(py) * size_t(width) + size_t(px)]; };
                bool inPlace = true;
                for (int j = 0; j < scale; ++j) {
                    for (int px = 0; px < width && inPlace; ++px)
                        inPlace = at(px, row * scale + j) == rgb(expected(px / scale, row));
                    for (int py = 0; py < height && inPlace; ++py)
                        inPlace = at(column * scale + j, py) == rgb(expected(column, py / scale));
                }
                if (inPlace) ++seen.inPlace;
                if (seen.inPlace > 0 && !allowed.empty()) {
                    auto check = [&](int px, int py) {
                        if (allowed.count(at(px, py)) || seen.blended++) return;
                        std::ostringstream s;
                        s << "grab " << seen.grabs << " (" << px << ", " << py << ") = " << std::hex << at(px, py);
                        seen.firstBlend = s.str();
                    };
                    for (int px = 0; px < width; ++px) check(px, row * scale);
                    for (int py = 0; py < height; ++py) check(column * scale, py);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(gaps[seen.grabs % 7]));
        }
        return seen;
    }

    // The title picture, doubled or tripled in place and crisp.
    void expectTitleAt(Window client, QPoint origin, int scale) {
        const std::set<uint32_t> allowed = {rgb(Red), rgb(Blue), rgb(Green), rgb(Yellow), 0x000000u, 0xFFFFFFu};
        const Seen seen = watch(client, origin, scale, titleColour, 3, allowed);
        EXPECT_GE(seen.inPlace, 3) << "in " << seen.grabs << " grabs the title pictures never showed in place at scale " << scale;
        EXPECT_EQ(seen.blended, 0) << "blended pixels, first at " << seen.firstBlend;
    }

    // The window system's close request; gives the closing box once it is framed.
    std::optional<Frame> askToClose(Window client) {
        RequestCloseIn(x, client);
        return settledFrame(x, "ぽろねか", 20000);
    }
    // The closing box answered with Enter, then a clean exit.
    void answer(const Frame& box) {
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (program.state() == QProcess::Running && Clock::now() < deadline) {
            PressKeyIn(x, box.client, XK_Return);
            program.waitForFinished(300);
        }
        EXPECT_EQ(program.state(), QProcess::NotRunning) << "the program did not end after its closing box";
        EXPECT_EQ(program.exitCode(), 0);
    }
    void closeThroughTheBox(Window client) {
        const std::optional<Frame> box = askToClose(client);
        ASSERT_TRUE(box) << "no closing box";
        answer(*box);
    }
};

// At N times the scale: the client area N times as large, the pictures in N x N blocks, and
// a button pressed where only its scaled self lies.
TEST_F(LargerScreen, AtTwiceAndThreeTimesTheScaleTheWindowPicturesAndButtonsAreScaled) {
    writePictures();
    for (int n : {2, 3}) {
        SCOPED_TRACE("--scale=" + std::to_string(n));
        start({QString("--scale=%1").arg(n)});
        const std::optional<Frame> main = settledFrame(x, WindowCaption, 30000);
        ASSERT_TRUE(main) << "no framed window";
        EXPECT_EQ(clientSize(x, main->client), QSize(300 * n, 270 * n));
        expectCentred(*main);
        expectTitleAt(main->client, QPoint(0, 0), n);

        // Where the right "与える" (152, 236, 145 x 33) lies at scale 1, now the picture:
        // nothing is pressed.
        ClickIn(x, main->client, 224, 252);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        expectTitleAt(main->client, QPoint(0, 0), n);
        // The button itself, N times as far and as large.
        ClickIn(x, main->client, 224 * n, 252 * n);
        const Seen pressed = watch(main->client, QPoint(0, 0), n,
                                   [](int px, int) { return px < 150 ? Magenta : Cyan; }, 1, {});
        EXPECT_GE(pressed.inPlace, 1) << "the press never brought the base pictures";
        closeThroughTheBox(main->client);
    }
}

// Full screen: the window covers the screen, the client area centred at the largest
// whole-number scale on black, and the closing box above it, centred and scaled too.
TEST_F(LargerScreen, FullScreenCentresTheWindowOnBlackWithItsBoxesAbove) {
    writePictures();
    start({"--fullscreen"});
    const std::optional<Frame> main = frameWhen(
        x, WindowCaption, [&](const Frame& f) { return f.width == ScreenWidth && f.height == ScreenHeight; }, 30000);
    ASSERT_TRUE(main) << "the window never covered the screen: " << describe(framedWindow(x, WindowCaption));
    EXPECT_EQ(main->x, 0);
    EXPECT_EQ(main->y, 0);
    EXPECT_EQ(clientSize(x, main->client), QSize(ScreenWidth, ScreenHeight)) << "a frame around the full screen";

    // 1280 x 1024: three times 300 x 270 fits, four times does not.
    const int n = 3;
    const QRect area((ScreenWidth - 900) / 2, (ScreenHeight - 810) / 2, 900, 810);
    expectTitleAt(main->client, area.topLeft(), n);
    const std::vector<uint32_t> above = GrabIn(x, main->client, 0, area.top() - 1, ScreenWidth, 1);
    const std::vector<uint32_t> below = GrabIn(x, main->client, 0, area.bottom() + 1, ScreenWidth, 1);
    const std::vector<uint32_t> left = GrabIn(x, main->client, area.left() - 1, 0, 1, ScreenHeight);
    const std::vector<uint32_t> right = GrabIn(x, main->client, area.right() + 1, 0, 1, ScreenHeight);
    for (const std::vector<uint32_t>* line : {&above, &below, &left, &right}) {
        ASSERT_FALSE(line->empty());
        EXPECT_EQ(std::set<uint32_t>(line->begin(), line->end()), std::set<uint32_t>{0x000000u})
            << "not black around the client area";
    }

    const std::optional<Frame> box = askToClose(main->client);
    ASSERT_TRUE(box) << "no closing box";
    expectCentred(*box);
    // Its OK button is at least 75 pixels wide at scale 1, with 16 on each side of it.
    EXPECT_GE(clientSize(x, box->client).width(), n * (75 + 2 * 16)) << "the box is not scaled";
    const std::optional<Frame> behind = framedWindow(x, WindowCaption);
    ASSERT_TRUE(behind);
    EXPECT_EQ(behind->width, ScreenWidth) << "the window left full screen for its box";
    EXPECT_GT(stackingPlace(x, box->top), stackingPlace(x, behind->top)) << "the box is under the full-screen window";
    answer(*box);
}

// F11 makes the framed window full screen, and F11 again gives it back at its size and in
// the place the player had moved it to; in gentle mode as well.
TEST_F(LargerScreen, F11TogglesFullScreenAndBackToTheFramedWindowInItsPlace) {
    start({"--scale=2", "--gentle"});
    const std::optional<Frame> centred = settledFrame(x, WindowCaption, 30000);
    ASSERT_TRUE(centred) << "no framed window";
    XMoveWindow(x, centred->client, 40, 30);
    XFlush(x);
    const std::optional<Frame> moved =
        frameWhen(x, WindowCaption, [&](const Frame& f) { return f.x != centred->x || f.y != centred->y; }, 10000);
    ASSERT_TRUE(moved) << "openbox did not move the window";

    PressKeyIn(x, moved->client, XK_F11);
    const std::optional<Frame> full = frameWhen(
        x, WindowCaption, [&](const Frame& f) { return f.width == ScreenWidth && f.height == ScreenHeight; }, 20000);
    ASSERT_TRUE(full) << "F11 did not make the window full screen: " << describe(framedWindow(x, WindowCaption));
    EXPECT_EQ(clientSize(x, full->client), QSize(ScreenWidth, ScreenHeight));

    PressKeyIn(x, full->client, XK_F11);
    const std::optional<Frame> back =
        frameWhen(x, WindowCaption, [&](const Frame& f) { return f.width < ScreenWidth; }, 20000);
    ASSERT_TRUE(back) << "F11 again did not end full screen";
    EXPECT_EQ(describe(back), describe(moved)) << "not back at its size and in its place";
    EXPECT_EQ(clientSize(x, back->client), QSize(600, 540));
    closeThroughTheBox(back->client);
}

// No window manager at all (a kiosk, a bare X session): nothing takes the request for full
// screen, so the window covers the screen itself, and F11 leaves and enters it the same way.
class BareScreen : public LargerScreen {
protected:
    BareScreen() { WithManager = false; }
};

TEST_F(BareScreen, FullScreenCoversTheScreenWithoutAWindowManagerAndF11LeavesIt) {
    writePictures();
    start({"--fullscreen"});
    const std::optional<Frame> full = frameWhen(
        x, WindowCaption, [&](const Frame& f) { return f.width == ScreenWidth && f.height == ScreenHeight; }, 30000);
    ASSERT_TRUE(full) << "the window never covered the screen: " << describe(framedWindow(x, WindowCaption));
    EXPECT_EQ(full->x, 0);
    EXPECT_EQ(full->y, 0);
    const int n = 3;
    expectTitleAt(full->client, QPoint((ScreenWidth - 900) / 2, (ScreenHeight - 810) / 2), n);

    PressKeyIn(x, full->client, XK_F11);
    const std::optional<Frame> framed =
        frameWhen(x, WindowCaption, [&](const Frame& f) { return f.width < ScreenWidth; }, 20000);
    ASSERT_TRUE(framed) << "F11 did not end full screen";
    EXPECT_EQ(clientSize(x, framed->client), QSize(300, 270));
    expectCentred(*framed);

    PressKeyIn(x, framed->client, XK_F11);
    const std::optional<Frame> again = frameWhen(
        x, WindowCaption, [&](const Frame& f) { return f.width == ScreenWidth && f.height == ScreenHeight; }, 20000);
    ASSERT_TRUE(again) << "F11 did not make the window full screen again";
    EXPECT_EQ(again->x, 0);
    EXPECT_EQ(again->y, 0);
}

}  // namespace
