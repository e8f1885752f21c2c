#pragma once

#include <QColor>

#include "platform/ui/quick/picture_item.h"

namespace diraraz::ui {

// The edge of a `Box`: drawn once it has a colour.
class BoxBorder : public QObject {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
  Q_PROPERTY(double width MEMBER width NOTIFY changed)

 public:
  using QObject::QObject;

  QColor color = Qt::transparent;
  double width = 1;

  Q_SIGNAL void changed();
};

// The QML type `Box`: a filled rectangle with rounded corners and an edge, drawn whole at the
// pixels at which it is shown, as a picture is. A rounded `Rectangle` is laid together from its
// corners and sides, which a scale that is not whole leaves a pixel apart.
class BoxItem : public PictureItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
  Q_PROPERTY(double radius MEMBER radius_ NOTIFY changed)
  Q_PROPERTY(diraraz::ui::BoxBorder* border READ Border CONSTANT)

 public:
  BoxItem();

  BoxBorder* Border() { return &border_; }

 protected:
  bool HasDrawing() const override;
  QString DrawingKey(QSize pixels) const override;
  QImage Draw(QSize pixels) const override;

 private:
  bool Edged() const { return border_.color.alpha() > 0 && border_.width > 0; }

  QColor color_ = Qt::white;
  double radius_ = 0;
  BoxBorder border_;
};

}  // namespace diraraz::ui
