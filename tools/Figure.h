#pragma once
// 大空 as a small figure under his sky: a silhouette built from round-capped strokes.
#include <QColor>
#include <QPainter>
#include <QPointF>

namespace art {

enum class Pose { LookingUp, Standing, Hunched, Sitting, Floating };

struct Scarf {
    QColor colour;      // invalid: no scarf
    double wind = 1;    // how far and which way the loose end flies: + right, - left
    double lift = 0;    // + raises the loose end, - lets it hang
};

// feet: the point between the feet (for Sitting, the seat); height: head to feet in pixels.
void drawFigure(QPainter& p, QPointF feet, double height, const QColor& colour, Pose pose,
                const Scarf& scarf = {});

}  // namespace art
