#pragma once
// The swallowtail that stands for アゲハ: drawn from shapes, seen from above.
#include "Art.h"

#include <QPainterPath>

namespace art {

struct WingColours {
    Rgb wing = rgb(0xF4D03F);       // ground colour of the wings, at the outer parts
    Rgb wingInner = rgb(0xFBE77A);  // ground colour near the body
    Rgb ink = rgb(0x17130F);        // bands, veins, body
    Rgb spot = rgb(0xFBE77A);       // the row of spots in the dark margin
    Rgb blue = rgb(0x3E74D8);       // scales in the hind wing band
    Rgb red = rgb(0xE0502A);        // the eye spot
};

struct ButterflyStyle {
    WingColours colours;
    double tear = 0;        // 0: whole wings; 1: badly torn, one tail gone
    double spread = 1;      // horizontal squash of the wings, 1 = fully open
    double hindSpread = 1;  // extra squash of the hind wings
    double opacity = 1;
    double outline = 0.012; // width of the dark outline, in wing units
    bool simple = false;    // no veins or streaks: for very small sizes
    uint32_t seed = 1;
};

// centre: the thorax; size: half the wingspan in pixels; angle: degrees, clockwise.
void drawSwallowtail(QPainter& p, QPointF centre, double size, double angle, const ButterflyStyle& style);

// A soft shadow of the same outline, for a butterfly resting on a surface.
void drawSwallowtailShadow(QPainter& p, QPointF centre, double size, double angle, const ButterflyStyle& style,
                           QPointF offset, const QColor& colour);

}  // namespace art
