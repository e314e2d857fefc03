#pragma once
// A small X client of its own, to act on another program's windows the way a window manager
// and a user would: find its windows, ask one to close, press a key in it, read its pixels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct XWindowInfo {
    unsigned long id = 0;
    std::string title;  // _NET_WM_NAME, else WM_NAME
    std::string iconName;  // _NET_WM_ICON_NAME, else WM_ICON_NAME: the task bar's name
    int x = 0, y = 0, width = 0, height = 0;  // on the root window
    bool viewable = false;
};

// The same acts on a display of the caller's own.
// What the close box does: a WM_DELETE_WINDOW message.
void RequestCloseIn(struct _XDisplay* display, unsigned long window);
// A key press and release (an X keysym such as XK_F11) sent to the window.
void PressKeyIn(struct _XDisplay* display, unsigned long window, unsigned long keysym);
// A left click at (x, y) in the window, as the pointer's button press and release.
void ClickIn(struct _XDisplay* display, unsigned long window, int x, int y);
// The pixels of the rectangle of the window as 0xRRGGBB, row by row; empty when they
// cannot be read.
std::vector<uint32_t> GrabIn(struct _XDisplay* display, unsigned long window, int x, int y, int width, int height);

class XClient {
public:
    XClient();  // connects to $DISPLAY; ok() tells whether that worked
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;
    bool ok() const { return display_ != nullptr; }

    // Viewable top-level windows that belong to process pid (_NET_WM_PID).
    std::vector<XWindowInfo> windowsOf(int64_t pid);
    // Polls every 20 ms until a viewable window of pid has the title, or the time is up.
    bool waitForWindow(int64_t pid, const std::string& title, int timeoutMs, XWindowInfo* found,
                       const std::function<bool()>& keepWaiting = nullptr);

    // The task bar's name of a window of pid, once it has one (the program names it just after
    // the window is shown), or "" when the time is up.
    std::string waitForIconName(int64_t pid, unsigned long window, int timeoutMs);

    // What the close box does: a WM_DELETE_WINDOW message.
    void requestClose(unsigned long window);
    // A key press and release (an X keysym such as XK_Return) sent to the window.
    void pressKey(unsigned long window, unsigned long keysym);
    // The window's pixels as 0xRRGGBB, row by row; empty when it cannot be read.
    std::vector<uint32_t> grab(unsigned long window, int width, int height);
    int screenWidth() const;
    int screenHeight() const;

private:
    struct _XDisplay* display_ = nullptr;
};
