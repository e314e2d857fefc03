/*
 * Wings are built as right-hand paths in a small unit system, optionally torn by subtracting
 * random polygons, then painted through a transform that mirrors, squashes, scales, turns and
 * moves them. The wing painters clip to the torn shape, so their bands, veins and spots may run
 * past the edge freely. Later layers cover earlier ones: hind wing, fore wing, then the body over
 * the wing roots. Tears come from a generator reseeded from the style for each side, so the
 * butterfly and its shadow get the same holes.
 */
#include "Butterfly.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Right-hand wings in wing units: the body runs down the y axis, the head points up (-y).
QPainterPath forewing()
{
    // The outline starts at the body and runs along the leading edge to the tip, down the outer
    // margin, and back. drawForewing() repeats the margin's control points and relies on the
    // leading edge being about 42% of the length, so a change here must be carried over there.
    QPainterPath p;
    p.moveTo(0.04, -0.10);
    p.cubicTo(0.22, -0.42, 0.55, -0.66, 0.95, -0.62);
    p.cubicTo(0.93, -0.42, 0.84, -0.20, 0.70, -0.02);
    p.cubicTo(0.48, 0.02, 0.22, 0.03, 0.05, 0.0);
    p.closeSubpath();
    return p;
}

// Evaluates a quadratic Bezier curve at t, giving the same points as a quadTo() with these three
// points. That lets scallops, veins and spots share the hind margin.
QPointF quadPoint(QPointF a, QPointF b, QPointF c, double t)
{
    const double u = 1 - t;
    return a * (u * u) + b * (2 * u * t) + c * (t * t);
}

const QPointF HindMarginStart(0.74, 0.05), HindMarginControl(0.72, 0.44), HindMarginEnd(0.41, 0.47);

QPainterPath hindwing()
{
    QPainterPath p;
    p.moveTo(0.05, -0.02);
    p.cubicTo(0.30, -0.08, 0.60, -0.07, HindMarginStart.x(), HindMarginStart.y());
    // A scalloped outer margin.
    const int scallops = 5;
    for (int i = 0; i < scallops; ++i) {
        const QPointF a = quadPoint(HindMarginStart, HindMarginControl, HindMarginEnd, double(i) / scallops);
        const QPointF b = quadPoint(HindMarginStart, HindMarginControl, HindMarginEnd, double(i + 1) / scallops);
        const QPointF d = b - a;
        // The margin runs down and towards the body, so this perpendicular points away from the
        // wing. A quadratic curve reaches half way to its control point, so the factor 0.45 gives
        // a bulge of about 0.225 of the chord.
        const QPointF normal(d.y(), -d.x());
        p.quadTo((a + b) / 2 + normal * 0.45, b);
    }
    // The tail.
    p.lineTo(0.41, 0.50);
    p.cubicTo(0.43, 0.59, 0.46, 0.66, 0.48, 0.72);
    p.cubicTo(0.46, 0.76, 0.42, 0.75, 0.41, 0.71);
    p.cubicTo(0.39, 0.63, 0.37, 0.55, 0.34, 0.50);
    // The lobe at the inner angle, then back along the body.
    p.quadTo(0.27, 0.53, 0.18, 0.48);
    p.cubicTo(0.10, 0.43, 0.06, 0.30, 0.05, 0.12);
    p.closeSubpath();
    return p;
}

// Jagged bites out of the outer edges.
QPainterPath tears(const QPainterPath& wing, double amount, Rng& rng, bool hind)
{
    QPainterPath cut;
    // Even a slight tear makes one bite: amount 0.1 gives 1, 0.5 gives 3 and 1 gives 5.
    const int bites = std::max(1, int(std::lround(amount * 5)));
    for (int i = 0; i < bites; ++i) {
        // The outer margin is the middle of the outline for both wings.
        const double at = rng.range(0.28, 0.62);
        const QPointF c = wing.pointAtPercent(at);
        const double radius = rng.range(0.09, 0.12 + 0.12 * amount);
        QPolygonF poly;
        const int points = 9;
        for (int k = 0; k < points; ++k) {
            // Nine corners lie 40 degrees apart and the jitter is about 11 degrees either way, so
            // they keep their order round the centre and the polygon does not cross itself.
            const double a = 2 * M_PI * k / points + rng.range(-0.2, 0.2);
            const double r = radius * rng.range(0.45, 1.15);
            poly << c + QPointF(std::cos(a) * r, std::sin(a) * r);
        }
        poly << poly.first();
        cut.addPolygon(poly);
    }
    // This polygon covers the tail and removes it whole. sideShapes() passes hind as true for the
    // left side alone, so at most one tail goes.
    if (hind && amount > 0.55) {
        QPolygonF tail;
        tail << QPointF(0.28, 0.55) << QPointF(0.47, 0.52) << QPointF(0.56, 0.92) << QPointF(0.30, 0.92);
        cut.addPolygon(tail);
    }
    // Bites may overlap. The default odd-even rule would leave the overlap uncut; with winding
    // fill it stays part of the hole, since all the polygons turn the same way.
    cut.setFillRule(Qt::WindingFill);
    return cut;
}

void drawForewing(QPainter& p, const QPainterPath& shape, const ButterflyStyle& s)
{
    const WingColours& c = s.colours;
    p.save();
    // The clip lasts until the matching restore(), so everything in between is confined to the
    // torn shape and to any clip the caller has set.
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(Qt::NoPen);

    QRadialGradient ground(QPointF(0.05, -0.05), 1.0);
    ground.setColorAt(0, qcolor(c.wingInner));
    ground.setColorAt(1, qcolor(c.wing));
    p.fillRect(QRectF(-0.1, -1, 1.2, 1.2), ground);

    // Dark base with pale streaks running out along the costa.
    QRadialGradient base(QPointF(0.04, -0.06), s.simple ? 0.22 : 0.36);
    base.setColorAt(0, qcolor(c.ink, 0.95));
    base.setColorAt(0.7, qcolor(c.ink, 0.8));
    base.setColorAt(1, qcolor(c.ink, 0));
    p.fillRect(QRectF(-0.1, -1, 1.2, 1.2), base);
    p.setPen(QPen(qcolor(c.wingInner, 0.9), 0.018, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < (s.simple ? 0 : 4); ++i) {
        const double k = i * 0.05;
        p.drawLine(QPointF(0.08 + k * 0.3, -0.07 - k * 0.2), QPointF(0.30 + k * 0.2, -0.14 - k * 1.2));
    }

    // Bars across the leading edge.
    p.setPen(Qt::NoPen);
    p.setBrush(qcolor(c.ink));
    // The bars are placed on the whole outline, not on shape, because tears change the path's
    // length and would shift them.
    const QPainterPath outline = forewing();
    for (double b : {0.30, 0.46, 0.60}) {
        // The leading edge is the first 42% of the outline.
        const QPointF top = outline.pointAtPercent(b * 0.42);
        QPolygonF bar;
        bar << top + QPointF(-0.05, -0.06) << top + QPointF(0.05, -0.08) << top + QPointF(0.07, 0.14)
            << top + QPointF(0.0, 0.15);
        p.drawPolygon(bar);
    }

    // Veins: from the base to the end of the cell, then fanning out to the margin.
    QPainterPath margin;
    // This is the outer margin of forewing() as an open path, so veins, band and spots keep their
    // places however torn the wing is.
    margin.moveTo(0.95, -0.62);
    margin.cubicTo(0.93, -0.42, 0.84, -0.20, 0.70, -0.02);
    if (!s.simple) {
        p.setPen(QPen(qcolor(c.ink), 0.011));
        const QPointF cellTop(0.36, -0.27), cellBottom(0.42, -0.08);
        p.drawLine(QPointF(0.07, -0.09), cellTop);
        p.drawLine(QPointF(0.07, -0.05), cellBottom);
        p.drawLine(cellTop, cellBottom);
        for (int i = 0; i <= 5; ++i) {
            const double t = i / 5.0;
            // The six veins start evenly along the end of the cell and finish between 8% and 92%
            // of the margin.
            p.drawLine(cellTop + (cellBottom - cellTop) * t, margin.pointAtPercent(0.08 + 0.84 * t));
        }
    }

    // The broad dark outer band with its row of spots.
    p.setPen(QPen(qcolor(c.ink), 0.34, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(margin);
    p.setPen(Qt::NoPen);
    p.setBrush(qcolor(c.spot));
    for (int i = 0; i < (s.simple ? 0 : 8); ++i) {
        const double t = (i + 0.5) / 8.0;
        const QPointF m = margin.pointAtPercent(t);
        const double angle = margin.angleAtPercent(t);
        p.save();
        p.translate(m);
        // angleAtPercent() counts counter-clockwise and rotate() turns clockwise, hence the minus
        // sign. Local x then follows the margin downwards and local y points into the wing, so the
        // next shift of 0.085 puts the spot mid-band.
        p.rotate(-angle);
        p.translate(0, 0.085);
        p.drawEllipse(QPointF(0, 0), 0.030, 0.022);
        p.restore();
    }
    p.restore();
}

void drawHindwing(QPainter& p, const QPainterPath& shape, const ButterflyStyle& s)
{
    const WingColours& c = s.colours;
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(Qt::NoPen);

    QRadialGradient ground(QPointF(0.05, 0.0), 0.75);
    ground.setColorAt(0, qcolor(c.wingInner));
    ground.setColorAt(1, qcolor(c.wing));
    p.fillRect(QRectF(-0.1, -0.2, 1.0, 1.2), ground);

    // Veins from the end of the cell.
    if (!s.simple) {
        p.setPen(QPen(qcolor(c.ink), 0.011));
        const QPointF cellTop(0.30, 0.02), cellBottom(0.24, 0.20);
        p.drawLine(QPointF(0.06, 0.0), cellTop);
        p.drawLine(QPointF(0.06, 0.04), cellBottom);
        p.drawLine(cellTop, cellBottom);
        for (int i = 0; i <= 5; ++i) {
            const double t = i / 5.0;
            const QPointF end = quadPoint(HindMarginStart, HindMarginControl, HindMarginEnd, 0.05 + 0.9 * t);
            // Stretching the end point by 4% from the origin carries the vein beyond the smooth
            // curve into the scallops.
            p.drawLine(cellTop + (cellBottom - cellTop) * t, end * 1.04);
        }
    }

    // Dark submarginal band, parallel to the margin, and the black tail.
    QPainterPath band;
    const QPointF inset(-0.09, -0.07);
    // The path first follows the margin from the inside, then turns across the inner angle towards
    // the body.
    band.moveTo(HindMarginStart + QPointF(-0.06, 0.02));
    band.quadTo(HindMarginControl + inset, HindMarginEnd + QPointF(-0.02, -0.08));
    band.quadTo(QPointF(0.26, 0.42), QPointF(0.10, 0.35));
    p.setPen(QPen(qcolor(c.ink), 0.20, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(band);
    p.setPen(QPen(qcolor(c.ink), 0.10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0.38, 0.47), QPointF(0.44, 0.75));
    QPainterPath edge;
    edge.moveTo(HindMarginStart);
    edge.quadTo(HindMarginControl, HindMarginEnd);
    p.setPen(QPen(qcolor(c.ink), 0.07));
    p.drawPath(edge);

    // Blue scales in the band, pale crescents at the margin.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < (s.simple ? 0 : 6); ++i) {
        const double t = (i + 0.5) / 6.0;
        // The factor 0.72 keeps the dots off the band's final stretch by the body: the sixth lands
        // at about 66% of its length.
        const QPointF b = band.pointAtPercent(t * 0.72);
        p.setBrush(qcolor(c.blue, 0.95));
        p.drawEllipse(b, 0.032, 0.026);
        const QPointF m = quadPoint(HindMarginStart, HindMarginControl, HindMarginEnd, t);
        p.setBrush(qcolor(c.spot));
        // The spot is moved 9% of the way towards a point inside the wing, so that the clip does
        // not cut it in half.
        p.drawEllipse(m + (QPointF(0.30, 0.15) - m) * 0.09, 0.030, 0.022);
    }

    // The eye spot at the inner angle.
    const QPointF eye(0.18, 0.43);
    p.setBrush(qcolor(c.red));
    p.drawEllipse(eye, 0.055, 0.05);
    p.setBrush(qcolor(c.ink));
    p.drawEllipse(eye + QPointF(0.005, 0.012), 0.024, 0.022);
    if (!s.simple) {
        p.setBrush(qcolor(c.blue));
        p.drawEllipse(eye + QPointF(0.02, -0.06), 0.03, 0.018);
    }

    // Dark hairs along the body.
    QLinearGradient hair(QPointF(0.04, 0), QPointF(0.16, 0));
    hair.setColorAt(0, qcolor(c.ink, 0.9));
    hair.setColorAt(1, qcolor(c.ink, 0));
    p.fillRect(QRectF(0, -0.1, 0.2, 0.6), hair);
    p.restore();
}

void drawBody(QPainter& p, const WingColours& c, bool bold)
{
    // At icon sizes a thin body vanishes between the wings.
    const double k = bold ? 1.6 : 1.0;
    p.setPen(Qt::NoPen);
    p.setBrush(qcolor(c.ink));
    // For abdomen and thorax k changes the width alone; the head grows in both directions.
    p.drawEllipse(QPointF(0, 0.20), 0.042 * k, 0.26);
    p.drawEllipse(QPointF(0, -0.05), 0.058 * k, 0.10);
    p.drawEllipse(QPointF(0, -0.165), 0.045 * k, 0.042 * k);
    // A pale stripe down the side of the abdomen.
    if (!bold) {
        p.setPen(QPen(qcolor(c.wingInner, 0.8), 0.012));
        p.drawLine(QPointF(0.022, 0.0), QPointF(0.012, 0.40));
        p.drawLine(QPointF(-0.022, 0.0), QPointF(-0.012, 0.40));
    }
    // Antennae with clubbed tips.
    p.setPen(QPen(qcolor(c.ink), 0.014 * k, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath a;
        a.moveTo(0.012 * side, -0.2);
        a.cubicTo(0.05 * side, -0.32, 0.12 * side, -0.44, 0.19 * side, -0.52);
        p.drawPath(a);
        // The antenna needs a pen without a brush, or its curve would be filled; the club needs
        // the reverse. The pen is set again afterwards for the second side.
        p.setPen(Qt::NoPen);
        p.setBrush(qcolor(c.ink));
        p.drawEllipse(QPointF(0.195 * side, -0.525), 0.022 * k, 0.026 * k);
        p.setPen(QPen(qcolor(c.ink), 0.014 * k, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
    }
}

struct Shapes {
    QPainterPath fore, hind;
};

Shapes sideShapes(const ButterflyStyle& s, int side)
{
    // side + 1 is 0 or 2, so the two sides tear differently, yet the same style and side repeat
    // exactly.
    Rng rng(s.seed * 7919u + uint32_t(side + 1));
    Shapes sh{forewing(), hindwing()};
    if (s.tear > 0) {
        // Both wings draw from one generator, fore wing first, so swapping these lines or changing
        // the number of draws in tears() alters the holes. The uneven factors make the right fore
        // wing and the left hind wing suffer most.
        sh.fore = sh.fore.subtracted(tears(sh.fore, s.tear * (side > 0 ? 1.0 : 0.7), rng, false));
        sh.hind = sh.hind.subtracted(tears(sh.hind, s.tear * (side > 0 ? 0.8 : 1.0), rng, side < 0));
    }
    return sh;
}

void placeSide(QPainter& p, QPointF centre, double size, double angle, const ButterflyStyle& s, int side,
               bool hind)
{
    // Points pass through these calls from last to first, so the squash and mirroring act along
    // the wing's own axis before the turn. With size 50, spread 0.8, side -1 and angle 0, the fore
    // wing tip (0.95, -0.62) lands at (-38, -31) from the centre.
    p.translate(centre);
    p.rotate(angle);
    p.scale(size, size);
    p.scale(side * s.spread * (hind ? s.hindSpread : 1.0), 1.0);
}

}  // namespace

void drawSwallowtail(QPainter& p, QPointF centre, double size, double angle, const ButterflyStyle& s)
{
    p.save();
    // Multiplying keeps any opacity the caller has already set. It acts on each drawing call, not
    // on the butterfly as a whole.
    p.setOpacity(p.opacity() * s.opacity);
    for (int side : {-1, 1}) {
        const Shapes sh = sideShapes(s, side);
        // Hind wing first: the fore wing overlaps it.
        p.save();
        placeSide(p, centre, size, angle, s, side, true);
        drawHindwing(p, sh.hind, s);
        // The wing painter has dropped its clip by now, so the outline is drawn at full width,
        // half of it outside the shape.
        if (s.outline > 0) {
            p.setPen(QPen(qcolor(s.colours.ink), s.outline));
            p.setBrush(Qt::NoBrush);
            p.drawPath(sh.hind);
        }
        p.restore();
        p.save();
        placeSide(p, centre, size, angle, s, side, false);
        drawForewing(p, sh.fore, s);
        if (s.outline > 0) {
            p.setPen(QPen(qcolor(s.colours.ink), s.outline));
            p.setBrush(Qt::NoBrush);
            p.drawPath(sh.fore);
        }
        p.restore();
    }
    p.save();
    // The spread is left out here, so the body keeps its width when the wings fold.
    p.translate(centre);
    p.rotate(angle);
    p.scale(size, size);
    drawBody(p, s.colours, s.simple);
    p.restore();
    p.restore();
}

void drawSwallowtailShadow(QPainter& p, QPointF centre, double size, double angle, const ButterflyStyle& s,
                           QPointF offset, const QColor& colour)
{
    // A cheap blur: the outline drawn a few times, slightly spread, at low opacity.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double spreads[] = {0.0, 0.015, 0.03, 0.045, 0.06, 0.075, 0.09};
    // Passes add up where they overlap, making the middle darker than the rim: a colour of 5%
    // opacity reaches about 30% where one wing's seven passes coincide. The style's own opacity
    // plays no part.
    for (double grow : spreads) {
        for (int side : {-1, 1}) {
            const Shapes sh = sideShapes(s, side);
            for (int hind = 0; hind < 2; ++hind) {
                p.save();
                placeSide(p, centre + offset, size * (1 + grow), angle, s, side, hind == 1);
                p.drawPath(hind ? sh.hind : sh.fore);
                p.restore();
            }
        }
    }
    p.restore();
}

}  // namespace art
