#pragma once
// The frame a window manager puts around a top-level window, asked before the window is mapped.
#include <QMargins>
#include <QRect>

class QWidget;

// Where the client area of `window` goes so that the whole window is centred in `area`, its
// frame as WindowFrame knows it (CentredClientArea in WindowScale.h). Given to
// QWidget::setGeometry, which places the client area itself whatever the frame.
QRect CentredClientArea(QWidget* window, const QRect& area);

// The frame around `window` as far as it can be known before it shows: the X11 window
// manager's answer, else the platform's own (on Wayland the decoration Qt draws itself);
// none where there is none. The native window is made for it on Wayland, or where asked.
QMargins WindowFrame(QWidget* window, bool makeNative);

// Whether something takes a window's request for full screen: on X11 a running window manager
// that says it supports it; elsewhere the compositor. Without one the window covers the
// screen itself.
bool FullScreenIsTaken();
