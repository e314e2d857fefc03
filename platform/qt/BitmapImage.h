#pragma once
// A bitmap's pixels seen by Qt: a QImage over the same memory, no copy made. It reads the
// pixels only while the bitmap keeps them (until it is resized, reloaded or destroyed).
#include <QImage>
#include <QRect>

#include "platform/BitmapData.h"
#include "platform/Graphics.h"

// A rectangle of the layer's as Qt takes it, and one of Qt's as the layer takes it.
inline QRect QtRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
inline TRect LayerRect(const QRect& r) { return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }

inline QImage BitmapImage(const BitmapData& data) {
    if (data.Empty()) return QImage();
    return QImage(reinterpret_cast<const uchar*>(data.Bits()), data.Width(), data.Height(),
                  qsizetype(data.Width()) * qsizetype(sizeof(uint32_t)), QImage::Format_RGB32);
}
