#pragma once
// The frame a window manager puts around a top-level window, asked before the window is mapped.
#include <QMargins>
#include <QRect>
#include <optional>

class QWidget;

// The frame's left, top, right and bottom widths, as the window manager tells them
// (_NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS). Nothing where no frame can
// be known: not on X11, no window manager, or none that answers within waitMilliseconds.
std::optional<QMargins> FrameExtentsBeforeMapping(QWidget* window, int waitMilliseconds);

// Where the client area of `window` goes so that the whole window, frame and title bar
// included, is centred in `area`; without a known frame, the client area itself is centred.
// Given to QWidget::setGeometry, which places the client area itself whatever the frame.
QRect CentredClientArea(QWidget* window, const QRect& area);

// The frame around `window` as far as it can be known before it shows: the X11 window
// manager's answer, else the platform's own (on Wayland the decoration Qt draws itself);
// none where there is none. The native window is made for it on Wayland, or where asked.
QMargins WindowFrame(QWidget* window, bool makeNative);

// Whether something takes a window's request for full screen: on X11 a running window manager
// that says it supports it; elsewhere the compositor. Without one the window covers the
// screen itself.
bool FullScreenIsTaken();
