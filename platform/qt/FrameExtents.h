#pragma once
// The frame a window manager puts around a top-level window, asked before the window is mapped.
#include "platform/WindowScale.h"

class QWidget;

// The frame around `window` as far as it can be known before it shows: the X11 window
// manager's answer, else the platform's own (on Wayland the decoration Qt draws itself);
// none where there is none. The native window is made for it on Wayland, or where asked.
FrameMargins WindowFrame(QWidget* window, bool makeNative);
// The frame the native window of `window` knows now; none before it is made.
FrameMargins KnownFrame(const QWidget* window);
// Whether Qt runs on Wayland, where it makes the title bar as the window shows.
bool OnWayland();

// Whether something takes a window's request for full screen: on X11 a running window manager
// that says it supports it; elsewhere the compositor. Without one the window covers the
// screen itself.
bool FullScreenIsTaken();
