// Computed shapes and the repeating line patterns of the card backs. Angles are in degrees,
// clockwise from the top.
#pragma once

#include <QPainterPath>

namespace diraraz::art {

QPointF Polar(double radius, double angle);
QRectF Inset(const QRectF& area, double by);
QRectF Around(QPointF center, double width, double height);

// The n-th of a sequence that spreads evenly over 0..1 without visible order. It takes the place
// of chance, so that every build draws the same pictures.
double Scatter(int n);

QPainterPath Box(const QRectF& area, double radius = 0);
QPainterPath Disc(QPointF center, double radius);
QPainterPath Polygon(const QPolygonF& corners);
// A star around the origin whose points are shortened by up to the share `ragged`.
QPainterPath Star(int points, double outer, double inner, double ragged = 0);
// Wedges that fan out from the origin, with gaps as wide as themselves.
QPainterPath Rays(int count, double radius);

// Lines that cover `area` and end at its edges.
QPainterPath Lattice(const QRectF& area, double step);
QPainterPath LinkedRings(const QRectF& area, double radius);  // 七宝
QPainterPath Waves(const QRectF& area, double radius);        // 青海波
QPainterPath HempLeaves(const QRectF& area, double side);     // 麻の葉

}  // namespace diraraz::art
