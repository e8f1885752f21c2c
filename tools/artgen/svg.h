// A picture under construction. It holds only what SVG Tiny knows, which is all that Qt draws:
// no text, filters, masks or clip paths. Later calls paint over earlier ones.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include <QPainterPath>

#include "figures.h"

namespace diraraz::art {

// A colour or a gradient of the picture.
struct Paint {
  Paint(std::string value, double opacity = 1) : value(std::move(value)), opacity(opacity) {}
  Paint(Color color, double opacity = 1) : value(color), opacity(opacity) {}

  std::string value;
  double opacity;
};

struct Stop {
  double offset;
  Color color;
  double opacity = 1;
};

// Where something drawn around the origin goes. The angle is in degrees, clockwise.
struct Pose {
  QPointF at;
  double scale = 1;
  double angle = 0;
  double opacity = 1;
};

class Svg {
 public:
  explicit Svg(QSizeF size) : size_(size) {}

  Paint Linear(QPointF from, QPointF to, std::initializer_list<Stop> stops);
  Paint Radial(QPointF center, double radius, std::initializer_list<Stop> stops);
  // A gradient from the top of `area` to its bottom.
  Paint Vertical(const QRectF& area, std::initializer_list<Stop> stops);

  void Fill(const QPainterPath& shape, const Paint& paint, QPointF shift = {});
  void Stroke(const QPainterPath& shape, const Paint& paint, double width, QPointF shift = {});
  void Draw(std::string_view figure, const Pose& pose, const Inks& inks = {});

  // Puts all that `draw` paints into the pose.
  void Group(const Pose& pose, auto draw) {
    OpenGroup(pose);
    draw();
    body_ += "</g>\n";
  }

  std::string Text() const;

 private:
  void OpenGroup(const Pose& pose);
  void Use(const QPainterPath& shape, QPointF shift, std::string_view attributes);
  Paint Gradient(std::string_view kind, std::string_view geometry,
                 std::initializer_list<Stop> stops);

  QSizeF size_;
  std::string definitions_;
  std::string body_;
  // Outlined lettering paints one shape many times, so each shape is written once and referred to.
  std::map<std::string, int> shapeIds_;
  int gradientCount_ = 0;
};

// Finished pictures by name: the path below the picture folder, without ".svg".
using Pictures = std::map<std::string, Svg>;

}  // namespace diraraz::art
