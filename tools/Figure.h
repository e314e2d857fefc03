#pragma once
// 大空 as a small figure under his sky: a silhouette built from round-capped strokes.
#include <QColor>
#include <QPainter>
#include <QPointF>

namespace art {

enum class Pose { LookingUp, Standing, Hunched, Sitting, Floating };

// feet: the point between the feet (for Sitting, the seat); height: head to feet in pixels.
void drawFigure(QPainter& p, QPointF feet, double height, const QColor& colour, Pose pose);

}  // namespace art
