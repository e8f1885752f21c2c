#pragma once

#include <QPointer>
#include <QQuickItem>

namespace diraraz::ui {

// The QML type `PointerArea`. See the handle of that name in ../controls.h.
class PointerItem : public QQuickItem {
  Q_OBJECT

 public:
  PointerItem();

  // The item that a press at a point of the window would go to.
  static QQuickItem* ReceiverAt(QQuickItem& root, QPointF windowPoint);

  Q_SIGNAL void pressed();
  Q_SIGNAL void dragged();
  Q_SIGNAL void released();
  Q_SIGNAL void entered();

 private:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  QPointer<QQuickItem> under_;
};

}  // namespace diraraz::ui
