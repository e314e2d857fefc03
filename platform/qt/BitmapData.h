#pragma once
// The pixels behind a TCanvas: a 32-bit Qt image (QImage::Format_RGB32).
// Shared by the canvas, the picture loader and the control that shows the picture.
#include <QImage>

class BitmapData {
public:
    QImage image;
};
