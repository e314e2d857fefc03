/*
 * Finds another process's windows by walking the root window's children and matching their process
 * id, and acts on them with synthetic events and image reads. The two waiting methods repeat that
 * walk until a deadline, so each look sees the current state and no window list is kept between
 * calls. The free functions do the sending and grabbing on whatever display they are given, and
 * the class passes them its own connection. Sending does not wait for the target to react, so a
 * caller has to watch for the effect.
 */
#include "window_xclient.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace {
// Windows come and go under us; a request on one that just went is not a failure.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Reads a property holding exactly one 32-bit number. On a missing property or another type or
// count it returns false and leaves *value alone.
bool cardinal(Display* d, Window w, Atom property, unsigned long* value) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
            Success ||
        !data)
        return false;
    const bool found = type == XA_CARDINAL && format == 32 && count == 1;
    // Xlib hands out 32-bit items as an array of long, even where long has 64 bits, so the data is
    // read as unsigned long.
    if (found) *value = *reinterpret_cast<unsigned long*>(data);
    XFree(data);
    return found;
}

// The length limit is counted in 4-byte units, so 4096 allows 16384 bytes. A property of another
// type than wanted gives "", which lets the caller try the older property.
std::string text(Display* d, Window w, Atom property, Atom wanted) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, property, 0, 4096, False, wanted, &type, &format, &count, &after, &data) !=
            Success ||
        !data)
        return std::string();
    std::string s = type == wanted && format == 8 ? std::string(reinterpret_cast<char*>(data), count) : std::string();
    XFree(data);
    return s;
}
}  // namespace

XClient::XClient() {
    // The handler applies to the whole process, not just this connection. Xlib's default one would
    // end the process on the first request to a vanished window.
    XSetErrorHandler(ignoreErrors);
    display_ = XOpenDisplay(nullptr);
}

XClient::~XClient() {
    if (display_) XCloseDisplay(display_);
}

std::vector<XWindowInfo> XClient::windowsOf(int64_t pid) {
    std::vector<XWindowInfo> result;
    if (!display_) return result;
    // Sends what is queued and waits until the server has handled it, so the walk sees the result
    // of earlier requests. False keeps pending events.
    XSync(display_, False);
    Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
    unsigned count = 0;
    // Gives only the direct children of the root. Under a window manager that wraps windows in
    // frames of its own, a program's window would sit one level deeper.
    if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return result;
    const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
    const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom netIconName = XInternAtom(display_, "_NET_WM_ICON_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        // A window may go between the listing and this call; it is then skipped like one that is
        // not mapped.
        if (!XGetWindowAttributes(display_, children[i], &a) || a.map_state != IsViewable) continue;
        unsigned long owner = 0;
        if (!cardinal(display_, children[i], pidAtom, &owner) || int64_t(owner) != pid) continue;
        XWindowInfo info;
        info.id = children[i];
        info.title = text(display_, children[i], netName, utf8);
        // The older property is used only when the UTF-8 one is missing or empty, and only if it
        // has type STRING.
        if (info.title.empty()) info.title = text(display_, children[i], XA_WM_NAME, XA_STRING);
        info.iconName = text(display_, children[i], netIconName, utf8);
        if (info.iconName.empty()) info.iconName = text(display_, children[i], XA_WM_ICON_NAME, XA_STRING);
        info.x = a.x;
        info.y = a.y;
        info.width = a.width;
        info.height = a.height;
        info.viewable = true;
        result.push_back(info);
    }
    if (children) XFree(children);
    return result;
}

// Looks before asking keepWaiting, so a window that is already there is found even if the callback
// would give up. False means either time ran out or the callback stopped the wait; *found is then
// unchanged.
bool XClient::waitForWindow(int64_t pid, const std::string& title, int timeoutMs, XWindowInfo* found,
                            const std::function<bool()>& keepWaiting) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const XWindowInfo& w : windowsOf(pid))
            if (w.title == title) {
                if (found) *found = w;
                return true;
            }
        if (keepWaiting && !keepWaiting()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::string XClient::waitForIconName(int64_t pid, unsigned long window, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const XWindowInfo& w : windowsOf(pid))
            if (w.id == window && !w.iconName.empty()) return w.iconName;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
}

// With an empty event mask the server delivers the event to the client that created the window.
// The flush is needed because no request that waits for a reply follows, and the event could
// otherwise stay in the buffer.
void RequestCloseIn(Display* display, unsigned long window) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &e);
    XFlush(display);
}

void XClient::requestClose(unsigned long window) { RequestCloseIn(display_, window); }

// Events carry a keycode, so the keysym is translated through the display's current key map. Press
// and release share one structure and differ only in type; state 0 means no modifier is held.
void PressKeyIn(Display* display, unsigned long window, unsigned long keysym) {
    XEvent e{};
    e.xkey.display = display;
    e.xkey.window = window;
    e.xkey.root = DefaultRootWindow(display);
    e.xkey.subwindow = None;
    e.xkey.time = CurrentTime;
    e.xkey.same_screen = True;
    e.xkey.keycode = XKeysymToKeycode(display, keysym);
    e.xkey.state = 0;
    e.xkey.type = KeyPress;
    XSendEvent(display, window, True, KeyPressMask, &e);
    e.xkey.type = KeyRelease;
    XSendEvent(display, window, True, KeyReleaseMask, &e);
    XFlush(display);
}

void ClickIn(Display* display, unsigned long window, int x, int y) {
    XEvent e{};
    e.xbutton.display = display;
    e.xbutton.window = window;
    e.xbutton.root = DefaultRootWindow(display);
    e.xbutton.subwindow = None;
    e.xbutton.time = CurrentTime;
    e.xbutton.x = x;
    e.xbutton.y = y;
    Window child = 0;
    // A button event also carries the position on the root window, so (x, y) is converted to
    // match.
    XTranslateCoordinates(display, window, e.xbutton.root, x, y, &e.xbutton.x_root, &e.xbutton.y_root, &child);
    e.xbutton.same_screen = True;
    e.xbutton.button = Button1;
    e.xbutton.type = ButtonPress;
    XSendEvent(display, window, True, ButtonPressMask, &e);
    e.xbutton.type = ButtonRelease;
    // The state describes the moment before the event: at the release, button 1 was still down.
    e.xbutton.state = Button1Mask;
    XSendEvent(display, window, True, ButtonReleaseMask, &e);
    XFlush(display);
}

std::vector<uint32_t> GrabIn(Display* display, unsigned long window, int x, int y, int width, int height) {
    std::vector<uint32_t> pixels;
    if (!display) return pixels;
    // Returns null when the rectangle cannot be read, for instance because the window has gone;
    // the result then stays empty, so callers check its size.
    XImage* image = XGetImage(display, window, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image) return pixels;
    pixels.reserve(size_t(width) * size_t(height));
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) pixels.push_back(uint32_t(XGetPixel(image, px, py)) & 0xFFFFFFu);
    XDestroyImage(image);
    return pixels;
}

void XClient::pressKey(unsigned long window, unsigned long keysym) { PressKeyIn(display_, window, keysym); }

std::vector<uint32_t> XClient::grab(unsigned long window, int width, int height) {
    return GrabIn(display_, window, 0, 0, width, height);
}

// Both sizes are 0 when the connection failed.
int XClient::screenWidth() const { return display_ ? DisplayWidth(display_, DefaultScreen(display_)) : 0; }
int XClient::screenHeight() const { return display_ ? DisplayHeight(display_, DefaultScreen(display_)) : 0; }
