/*
 * Poses are drawn as thick strokes and ellipses in a unit space where the feet are at the origin,
 * up is negative y and the standing head tops out near -1. drawFigure() sets up that space, picks
 * the coordinates for the pose and draws the scarf after neck and head so that it lies on top. The
 * helpers share the painter and leave their pen and brush behind, so each shape sets what it
 * needs.
 */
#include "Figure.h"

#include <QPainterPath>

namespace art {
namespace {

void stroke(QPainter& p, const QPointF& a, const QPointF& b, double width, const QColor& colour)
{
    // Round caps add half the width beyond both ends, so a leg ending at y = -0.02 reaches about
    // 0.02 below the feet point.
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void strokeBent(QPainter& p, const QPointF& a, const QPointF& joint, const QPointF& b, double width,
                const QColor& colour)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(joint);
    path.lineTo(b);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this, a brush left on the painter would fill the inside of the bend.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void drawScarf(QPainter& p, QPointF neck, const Scarf& scarf)
{
    // A default-constructed Scarf has an invalid colour, so leaving out the argument draws none.
    if (!scarf.colour.isValid())
        return;
    p.setPen(QPen(scarf.colour, 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(neck + QPointF(-0.07, 0), neck + QPointF(0.07, 0));
    // The loose end: a ribbon that waves once along its length.
    const double w = scarf.wind;
    // wind scales x alone, so a negative value flips the ribbon and zero makes it run straight up
    // and down. lift acts more strongly towards the tip: wind 1 and lift 0.5 put it at (0.34,
    // -0.16) from the neck.
    QPainterPath end;
    end.moveTo(neck + QPointF(w * 0.04, 0.01));
    end.cubicTo(neck + QPointF(w * 0.14, -0.06 - scarf.lift * 0.1), neck + QPointF(w * 0.22, 0.06 - scarf.lift * 0.2),
                neck + QPointF(w * 0.34, -0.01 - scarf.lift * 0.3));
    p.setPen(QPen(scarf.colour, 0.055, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(end);
}

}  // namespace

void drawFigure(QPainter& p, QPointF feet, double h, const QColor& colour, Pose pose, const Scarf& scarf)
{
    p.save();
    p.translate(feet);
    p.scale(h, h);
    const double head = 0.105, torso = 0.2, leg = 0.085, arm = 0.065;
    auto headAt = [&](QPointF c) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(c, head, head * 1.05);
    };
    switch (pose) {
    case Pose::LookingUp:
    case Pose::Standing: {
        // The two poses differ in the head alone, which moves 0.02 sideways and 0.01 up.
        const bool up = pose == Pose::LookingUp;
        stroke(p, {0.04, -0.46}, {0.075, -0.02}, leg, colour);
        stroke(p, {-0.04, -0.46}, {-0.075, -0.02}, leg, colour);
        stroke(p, {0, -0.74}, {0, -0.47}, torso, colour);
        strokeBent(p, {0.08, -0.73}, {0.12, -0.58}, {0.13, -0.44}, arm, colour);
        strokeBent(p, {-0.08, -0.73}, {-0.12, -0.58}, {-0.13, -0.44}, arm, colour);
        stroke(p, {0, -0.82}, {0, -0.74}, 0.07, colour);
        headAt(up ? QPointF(0.02, -0.91) : QPointF(0, -0.9));
        drawScarf(p, {0, -0.79}, scarf);
        break;
    }
    case Pose::Hunched: {
        stroke(p, {0.03, -0.42}, {0.07, -0.02}, leg, colour);
        stroke(p, {-0.04, -0.42}, {-0.06, -0.02}, leg, colour);
        // The torso bends forward to the right, and head and scarf shift with it to stay on its
        // upper end.
        strokeBent(p, {0.0, -0.43}, {0.03, -0.58}, {0.09, -0.68}, torso, colour);
        strokeBent(p, {0.12, -0.66}, {0.16, -0.52}, {0.07, -0.45}, arm, colour);
        strokeBent(p, {0.04, -0.66}, {0.01, -0.52}, {0.08, -0.46}, arm, colour);
        headAt({0.16, -0.76});
        drawScarf(p, {0.11, -0.69}, scarf);
        break;
    }
    case Pose::Sitting: {
        // Knees drawn up and held.
        strokeBent(p, {0.0, -0.08}, {0.20, -0.36}, {0.26, -0.03}, leg * 1.1, colour);
        strokeBent(p, {0.0, -0.06}, {0.04, -0.30}, {0.06, -0.52}, torso, colour);
        strokeBent(p, {0.08, -0.50}, {0.17, -0.40}, {0.21, -0.30}, arm, colour);
        // The head tops out near -0.73, so a sitting figure fills about three quarters of h.
        headAt({0.13, -0.62});
        drawScarf(p, {0.08, -0.53}, scarf);
        // The scarf may have changed pen and brush, so both are set again for this ellipse, which
        // rounds off the seat.
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(0.05, -0.07), 0.11, 0.07);
        break;
    }
    case Pose::Floating: {
        strokeBent(p, {0.04, -0.46}, {0.10, -0.24}, {0.14, -0.04}, leg, colour);
        strokeBent(p, {-0.04, -0.46}, {-0.06, -0.24}, {-0.13, -0.06}, leg, colour);
        stroke(p, {0, -0.74}, {0, -0.47}, torso, colour);
        // The raised hands end level with the head's centre, and the feet at slightly different
        // heights.
        strokeBent(p, {0.08, -0.72}, {0.22, -0.80}, {0.34, -0.92}, arm, colour);
        strokeBent(p, {-0.08, -0.72}, {-0.22, -0.80}, {-0.34, -0.92}, arm, colour);
        stroke(p, {0, -0.82}, {0, -0.74}, 0.07, colour);
        headAt({0, -0.92});
        drawScarf(p, {0, -0.80}, scarf);
        break;
    }
    }
    p.restore();
}

}  // namespace art
