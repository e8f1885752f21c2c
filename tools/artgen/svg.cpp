/*
 * Builds an SVG document in two growing strings, definitions and drawing elements, which are
 * joined only when the text is asked for. Painting a path stores its outline once under a number
 * and adds a reference, so painting it again costs only another reference. Gradient calls write
 * their definition at once and return a paint that names it, so that paint works only in the
 * picture that made it. Elements paint in call order, and a group stays open until the header's
 * template closes it.
 */
#include "svg.h"

#include <cmath>

#include <fmt/core.h>

namespace diraraz::art {
namespace {

// These give no gradientUnits, so SVG stretches them over the bounding box of each shape they
// paint. Text writes them into every picture, where a paint names them as url(#gold) or
// url(#steel).
constexpr std::string_view kMetals = R"(<linearGradient id="gold" x1="0" y1="0" x2=".3" y2="1">
<stop offset="0" stop-color="#fff3c4"/><stop offset=".45" stop-color="#ffc94d"/>
<stop offset="1" stop-color="#d58f22"/></linearGradient>
<linearGradient id="steel" x1="0" y1="0" x2=".3" y2="1"><stop offset="0" stop-color="#ffffff"/>
<stop offset=".5" stop-color="#d5deec"/><stop offset="1" stop-color="#8d9bb8"/></linearGradient>
)";

double Rounded(double value) { return std::round(value * 100) / 100; }

// The result is also the key by which Use finds repeated shapes, so outlines that round to the
// same two decimals share one definition.
std::string PathData(const QPainterPath& shape) {
  std::string data;
  for (int i = 0; i < shape.elementCount(); ++i) {
    const QPainterPath::Element element = shape.elementAt(i);
    // Qt stores a cubic curve as one curve element and two data elements; the space lets their
    // points run on, as in C1 2 3 4 5 6.
    const char command = element.isMoveTo()    ? 'M'
                         : element.isLineTo()  ? 'L'
                         : element.isCurveTo() ? 'C'
                                               : ' ';
    data += fmt::format("{}{} {}", command, Rounded(element.x), Rounded(element.y));
  }
  return data;
}

}  // namespace

Paint Svg::Linear(QPointF from, QPointF to, std::initializer_list<Stop> stops) {
  return Gradient(
      "linear",
      fmt::format(R"(x1="{:g}" y1="{:g}" x2="{:g}" y2="{:g}")", from.x(), from.y(), to.x(), to.y()),
      stops);
}

Paint Svg::Radial(QPointF center, double radius, std::initializer_list<Stop> stops) {
  return Gradient("radial",
                  fmt::format(R"(cx="{:g}" cy="{:g}" r="{:g}")", center.x(), center.y(), radius),
                  stops);
}

Paint Svg::Vertical(const QRectF& area, std::initializer_list<Stop> stops) {
  return Linear(area.topLeft(), area.bottomLeft(), stops);
}

void Svg::Fill(const QPainterPath& shape, const Paint& paint, QPointF shift) {
  Use(shape, shift, fmt::format(R"(fill="{}" fill-opacity="{:g}")", paint.value, paint.opacity));
}

void Svg::Stroke(const QPainterPath& shape, const Paint& paint, double width, QPointF shift) {
  Use(shape, shift,
      fmt::format(R"(fill="none" stroke="{}" stroke-opacity="{:g}" stroke-width="{:g}")",
                  paint.value, paint.opacity, width));
}

void Svg::Draw(std::string_view figure, const Pose& pose, const Inks& inks) {
  Group(pose, [&] { body_ += FigureMarkup(figure, inks); });
}

std::string Svg::Text() const {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(viewBox="0 0 {} {}">)"
      "\n<defs>\n{}{}</defs>\n"
      R"(<g stroke-linejoin="round" stroke-linecap="round" fill-rule="nonzero">)"
      "\n{}</g>\n</svg>\n",
      size_.width(), size_.height(), kMetals, definitions_, body_);
}

void Svg::OpenGroup(const Pose& pose) {
  // SVG applies the rightmost transform first: with scale 2, angle 90 and at (100, 50), the point
  // (10, 0) goes to (20, 0), (0, 20) and then (100, 70).
  body_ += fmt::format(R"svg(<g transform="translate({:g} {:g}) rotate({:g}) scale({:g})")svg",
                       pose.at.x(), pose.at.y(), pose.angle, pose.scale);
  body_ += pose.opacity < 1 ? fmt::format(R"( opacity="{:g}">)", pose.opacity) : ">";
}

void Svg::Use(const QPainterPath& shape, QPointF shift, std::string_view attributes) {
  // The size is taken before the insertion, so new shapes get 0, 1, 2 and so on; a known shape
  // keeps its old number.
  const auto [entry, isNew] = shapeIds_.try_emplace(PathData(shape), shapeIds_.size());
  const auto& [data, id] = *entry;
  if (isNew) definitions_ += fmt::format("<path id=\"s{}\" d=\"{}\"/>\n", id, data);
  body_ += fmt::format("<use xlink:href=\"#s{}\" x=\"{:g}\" y=\"{:g}\" {}/>\n", id, shift.x(),
                       shift.y(), attributes);
}

Paint Svg::Gradient(std::string_view kind, std::string_view geometry,
                    std::initializer_list<Stop> stops) {
  const int id = gradientCount_++;
  // With userSpaceOnUse the coordinates are those of the group where the paint is used, not
  // fractions of the shape's box.
  definitions_ +=
      fmt::format(R"(<{}Gradient id="g{}" gradientUnits="userSpaceOnUse" {}>)", kind, id, geometry);
  for (const Stop& stop : stops) {
    definitions_ += fmt::format(R"(<stop offset="{:g}" stop-color="{}" stop-opacity="{:g}"/>)",
                                stop.offset, stop.color, stop.opacity);
  }
  definitions_ += fmt::format("</{}Gradient>\n", kind);
  return fmt::format("url(#g{})", id);
}

}  // namespace diraraz::art
