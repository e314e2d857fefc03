#include "platform/qt/FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstring>
#include <optional>
#include <vector>

#include "platform/Ewmh.h"

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

// The 32-bit values of a property of `window` of `type`, at most `length` of them; none where
// it is missing or holds values of another size.
std::vector<uint32_t> values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type, uint32_t length) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, length), nullptr);
    std::vector<uint32_t> found;
    if (reply && reply->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        found.assign(v, v + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return found;
}

// Whether the running window manager says it supports `feature`.
bool supported(xcb_connection_t* c, xcb_window_t root, xcb_atom_t feature) {
    return Ewmh::Supports(values(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096), feature);
}

// The X11 connection, none off X11; `root`, its first screen's root window, if it has one.
xcb_connection_t* x11Root(xcb_window_t& root) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return nullptr;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x11->connection()));
    root = screens.rem ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
    return x11->connection();
}

// The frame's widths, as the window manager tells them (_NET_REQUEST_FRAME_EXTENTS, answered
// in _NET_FRAME_EXTENTS). Nothing where no frame can be known: not on X11, no window manager,
// or none that answers in time (Ewmh::AwaitFrame).
std::optional<FrameMargins> frameExtentsBeforeMapping(QWidget* window) {
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_connection_t* c = x11Root(root);
    if (!c || root == XCB_WINDOW_NONE) return std::nullopt;
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t frame = atom(c, "_NET_FRAME_EXTENTS");
    if (frame == XCB_ATOM_NONE || !supported(c, root, request)) return std::nullopt;

    // The native window, with its type and hints, exists before it is shown.
    const xcb_window_t id = xcb_window_t(window->winId());
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    // The answer is a property on our window.
    return Ewmh::AwaitFrame([&] { return values(c, id, frame, XCB_ATOM_CARDINAL, 4); });
}

}  // namespace

bool FullScreenIsTaken() {
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_connection_t* c = x11Root(root);
    if (!c) return true;
    if (root == XCB_WINDOW_NONE) return false;
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    if (!Ewmh::ManagerRuns(root, [&](uint32_t window) { return values(c, window, check, XCB_ATOM_WINDOW, 1); })) return false;
    return supported(c, root, atom(c, "_NET_WM_STATE_FULLSCREEN"));
}

FrameMargins WindowFrame(QWidget* window, bool makeNative) {
    if (!window) return {};
    if (std::optional<FrameMargins> m = frameExtentsBeforeMapping(window)) return *m;
    // Elsewhere the platform knows: on Wayland Qt draws the title bar itself, and the native
    // window knows its margins once made.
    if (makeNative || OnWayland()) window->winId();
    return KnownFrame(window);
}

FrameMargins KnownFrame(const QWidget* window) {
    const QMargins m = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    return {m.left(), m.top(), m.right(), m.bottom()};
}

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
