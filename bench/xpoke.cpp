// A small X client for bench/measure-running.sh: tells when a program's window first shows a
// picture, and presses the focused button of that window.
// Usage: bench_xpoke first-picture PID TIMEOUT_MS   prints the CLOCK_REALTIME nanoseconds at
//                                                   which the window's top-left 300 x 200 first
//                                                   held more than one colour
//        bench_xpoke press PID                      sends Space to the window of PID
//        bench_xpoke park-pointer                   moves the pointer to the screen's bottom-right
//                                                   corner, away from every window: Xvfb draws the
//                                                   pointer itself, and a window updated under it
//                                                   costs the server a cursor redraw every frame
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <thread>

#include "window/window_xclient.h"

namespace {
long long realtimeNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

bool showsPicture(XClient& x, const XWindowInfo& w) {
    const int width = w.width < 300 ? w.width : 300, height = w.height < 200 ? w.height : 200;
    if (width <= 0 || height <= 0) return false;
    const std::vector<uint32_t> pixels = x.grab(w.id, width, height);
    std::set<uint32_t> colours;
    for (size_t i = 0; i < pixels.size() && colours.size() < 3; i += 7) colours.insert(pixels[i]);
    return colours.size() > 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "park-pointer") == 0) {
        Display* display = XOpenDisplay(nullptr);
        if (!display) {
            std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
            return 1;
        }
        const int screen = DefaultScreen(display);
        XWarpPointer(display, None, RootWindow(display, screen), 0, 0, 0, 0, DisplayWidth(display, screen) - 1,
                     DisplayHeight(display, screen) - 1);
        XSync(display, False);
        XCloseDisplay(display);
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s first-picture PID TIMEOUT_MS | press PID | park-pointer\n", argv[0]);
        return 2;
    }
    XClient x;
    if (!x.ok()) {
        std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
        return 1;
    }
    const long long pid = std::atoll(argv[2]);
    if (std::strcmp(argv[1], "first-picture") == 0 && argc >= 4) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(argv[3]));
        while (std::chrono::steady_clock::now() < deadline) {
            for (const XWindowInfo& w : x.windowsOf(pid))
                if (showsPicture(x, w)) {
                    std::printf("%lld\n", realtimeNs());
                    return 0;
                }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::fprintf(stderr, "%s: no picture in a window of %lld in time\n", argv[0], pid);
        return 1;
    }
    if (std::strcmp(argv[1], "press") == 0) {
        const std::vector<XWindowInfo> windows = x.windowsOf(pid);
        if (windows.empty()) {
            std::fprintf(stderr, "%s: no window of %lld\n", argv[0], pid);
            return 1;
        }
        x.pressKey(windows.front().id, XK_space);
        return 0;
    }
    std::fprintf(stderr, "%s: unknown command %s\n", argv[0], argv[1]);
    return 2;
}
