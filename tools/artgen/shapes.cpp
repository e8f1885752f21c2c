/*
 * Builds outlines by calculation, from simple discs and stars to line patterns that fill a
 * rectangle. Each pattern passes Tiled a function that draws one tile, and Tiled calls it across
 * the area with a shared Stencil, which cuts every line at the edges and gathers the rest into one
 * path. Polar places points by angle for stars, rays and arcs alike, so its convention of degrees
 * clockwise from the top holds throughout.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace diraraz::art {
namespace {

constexpr double kFullTurn = 360;

// Draws lines, and drops what of them lies outside an area.
class Stencil {
 public:
  explicit Stencil(const QRectF& area) : area_(area) {}

  // Treats the line as positions from 0 to 1 and narrows the stretch between `enter` and `leave`
  // by each axis in turn. In an area from 0 to 10, a line from x -5 to x 15 enters at 0.25 and
  // leaves at 0.75.
  void Line(QPointF from, QPointF to) {
    const QPointF run = to - from;
    double enter = 0;
    double leave = 1;
    const auto limit = [&](double start, double delta, double low, double high) {
      // A line parallel to these two edges would divide by zero. It is either between them, which
      // changes nothing, or outside, where `leave` at 0 discards it.
      if (qFuzzyIsNull(delta)) {
        if (start < low || start > high) leave = 0;
        return;
      }
      // The braces matter: this form of minmax returns copies, while the one with two arguments
      // would return references to temporaries.
      const auto [first, last] = std::minmax({(low - start) / delta, (high - start) / delta});
      enter = std::max(enter, first);
      leave = std::min(leave, last);
    };
    limit(from.x(), run.x(), area_.left(), area_.right());
    limit(from.y(), run.y(), area_.top(), area_.bottom());
    if (enter >= leave) return;

    // A line that starts where the last one ended continues it, so an arc becomes one joined
    // stroke and not a row of loose pieces.
    if (path_.currentPosition() != from + run * enter) path_.moveTo(from + run * enter);
    path_.lineTo(from + run * leave);
  }

  // An arc that reaches `reach` degrees to either side of the top.
  void Arc(QPointF center, double radius, double reach) {
    constexpr double kDegreesPerLine = 15;
    // Rounding up keeps each piece at 15 degrees or less: a reach of 60 gives 8 lines, and 53 also
    // gives 8, of 13.25 degrees each.
    const int lines = static_cast<int>(std::ceil(2 * reach / kDegreesPerLine));
    const auto point = [&](int i) { return center + Polar(radius, reach * (2.0 * i / lines - 1)); };
    for (int i = 0; i < lines; ++i) Line(point(i), point(i + 1));
  }

  const QPainterPath& Path() const { return path_; }

 private:
  QRectF area_;
  QPainterPath path_;
};

// Repeats a tile over `area`, from its centre outwards, every other row shifted by half a tile.
QPainterPath Tiled(const QRectF& area, QSizeF tile, auto drawTile) {
  Stencil stencil(area);
  const int columns = static_cast<int>(area.width() / tile.width() / 2) + 2;
  // The spare rows are needed because a tile draws beyond its own row. The crests in Waves rise
  // two rows above their centre, so rows below the area still show in it.
  const int rows = static_cast<int>(area.height() / tile.height() / 2) + 3;
  for (int row = -rows; row <= rows; ++row) {
    for (int column = -columns; column <= columns; ++column) {
      // The remainder is -1 for odd rows above the middle and 1 for those below. Either way the
      // row moves by half a tile, so the pattern stays regular.
      const double x = (column + (row % 2) / 2.0) * tile.width();
      drawTile(stencil, area.center() + QPointF(x, row * tile.height()));
    }
  }
  return stencil.Path();
}

}  // namespace

QPointF Polar(double radius, double angle) {
  const double radians = angle * 2 * std::numbers::pi / kFullTurn;
  // In a picture y grows downwards, so angle 0 gives (0, -radius), the top, and 90 gives (radius,
  // 0), the right.
  return {radius * std::sin(radians), -radius * std::cos(radians)};
}

QRectF Inset(const QRectF& area, double by) { return area.adjusted(by, by, -by, -by); }

QRectF Around(QPointF center, double width, double height) {
  return {center.x() - width / 2, center.y() - height / 2, width, height};
}

// Keeps the fraction of n times the golden ratio: 0, 0.618, 0.236 and so on. A negative n would
// give a negative result.
double Scatter(int n) { return std::fmod(n * std::numbers::phi, 1); }

QPainterPath Box(const QRectF& area, double radius) {
  QPainterPath path;
  path.addRoundedRect(area, radius, radius);
  return path;
}

QPainterPath Disc(QPointF center, double radius) {
  QPainterPath path;
  path.addEllipse(center, radius, radius);
  return path;
}

QPainterPath Polygon(const QPolygonF& corners) {
  QPainterPath path;
  path.addPolygon(corners);
  path.closeSubpath();
  return path;
}

QPainterPath Star(int points, double outer, double inner, double ragged) {
  const double step = kFullTurn / points;
  QPolygonF corners;
  for (int i = 0; i < points; ++i) {
    // The first point keeps its full length, since Scatter(0) is 0. With `ragged` 0.1 the second
    // loses about 6 percent; the inner corners stay regular.
    corners << Polar(outer * (1 - ragged * Scatter(i)), i * step) << Polar(inner, (i + 0.5) * step);
  }
  return Polygon(corners);
}

QPainterPath Rays(int count, double radius) {
  const double step = kFullTurn / count;
  QPainterPath path;
  for (int i = 0; i < count; ++i) {
    path.addPath(
        Polygon({QPointF(), Polar(radius, (i - 0.25) * step), Polar(radius, (i + 0.25) * step)}));
  }
  return path;
}

QPainterPath Lattice(const QRectF& area, double step) {
  const double rise = step * 0.7;
  // Each tile draws a V whose foot meets the tops of two Vs in the shifted row below, and together
  // they form diamonds.
  return Tiled(area, {step, rise}, [&](Stencil& stencil, QPointF at) {
    stencil.Line(at + QPointF(-step / 2, 0), at + QPointF(0, rise));
    stencil.Line(at + QPointF(0, rise), at + QPointF(step / 2, 0));
  });
}

QPainterPath LinkedRings(const QRectF& area, double radius) {
  return Tiled(area, {2 * radius, radius},
               [&](Stencil& stencil, QPointF at) { stencil.Arc(at, radius, kFullTurn / 2); });
}

QPainterPath Waves(const QRectF& area, double radius) {
  // Each crest ends where the row in front would hide it.
  return Tiled(area, {2 * radius, radius / 2}, [&](Stencil& stencil, QPointF at) {
    stencil.Arc(at, radius, 60);
    stencil.Arc(at, radius * 0.72, 55);
    stencil.Arc(at, radius * 0.44, 53);
  });
}

QPainterPath HempLeaves(const QRectF& area, double side) {
  // Twelve spokes: to the middles of the six edges that meet here and of the six triangles between.
  return Tiled(area, {side, side * std::numbers::sqrt3 / 2}, [&](Stencil& stencil, QPointF at) {
    // Each spoke stops halfway to, or at the meeting point with, the neighbouring corners, whose
    // own spokes complete the figure.
    for (int angle = 0; angle < kFullTurn; angle += 60) {
      stencil.Line(at, at + Polar(side / std::numbers::sqrt3, angle));
      stencil.Line(at, at + Polar(side / 2, angle + 30));
    }
  });
}

}  // namespace diraraz::art
