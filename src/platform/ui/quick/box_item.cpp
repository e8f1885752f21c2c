/*
 * Draws a rounded box with an edge into an image, which the base class caches under DrawingKey and
 * shows. HasDrawing spares a box with neither fill nor edge that work. Key and drawing both turn
 * units into pixels by the height, so it must not be 0.
 */
#include "platform/ui/quick/box_item.h"

#include <algorithm>

#include <QPainter>

namespace diraraz::ui {

BoxItem::BoxItem() { connect(&border_, &BoxBorder::changed, this, &PictureItem::changed); }

bool BoxItem::HasDrawing() const { return color_.alpha() > 0 || Edged(); }

QString BoxItem::DrawingKey(QSize pixels) const {
  return QStringLiteral("box %1x%2 %3 %4 %5 %6")
      .arg(pixels.width())
      .arg(pixels.height())
      .arg(color_.rgba())
      .arg(radius_ * pixels.height() / height())
      .arg(Edged() ? border_.color.rgba() : 0)
      .arg(Edged() ? border_.width * pixels.height() / height() : 0);
}

// The edge lies inside the box, as a `Rectangle`'s does.
QImage BoxItem::Draw(QSize pixels) const {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const double perUnit = pixels.height() / height();
  const double edge = Edged() ? std::min(border_.width * perUnit, pixels.height() / 2.0) : 0;
  // A pen paints to both sides of its line, hence the inset by half: at 2 pixels a unit, a width
  // of 3 gives an edge of 6 and an inset of 3.
  const QRectF box = QRectF(image.rect()).adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
  const double radius =
      std::clamp(radius_ * perUnit - edge / 2, 0.0, std::min(box.width(), box.height()) / 2);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(edge > 0 ? QPen(border_.color, edge) : QPen(Qt::NoPen));
  painter.setBrush(color_);
  painter.drawRoundedRect(box, radius, radius);
  return image;
}

}  // namespace diraraz::ui
