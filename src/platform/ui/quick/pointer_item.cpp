/*
 * Finds the item under a point that would take a left press, and turns mouse events into signals.
 * Qt sends the moves of a drag to the item that took the press, so that item looks up what lies
 * under the pointer and emits `entered` on the other's behalf.
 */
#include "platform/ui/quick/pointer_item.h"

#include <QQuickWindow>

#include "platform/ui/quick/item_ref.h"

namespace diraraz::ui {

PointerItem::PointerItem() { setAcceptedMouseButtons(Qt::LeftButton); }

QQuickItem* PointerItem::ReceiverAt(QQuickItem& root, QPointF windowPoint) {
  if (!root.isVisible() || !root.isEnabled()) return nullptr;
  const auto isInside = [&] { return root.contains(root.mapFromScene(windowPoint)); };
  if (root.clip() && !isInside()) return nullptr;

  const QList<QQuickItem*> children = PaintOrder(root);
  // Walks the paint order backwards, so what is drawn last is asked first, and children are asked
  // before `root` itself.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (QQuickItem* receiver = ReceiverAt(**child, windowPoint)) return receiver;
  }
  // A text asks for presses only to look for links, and passes them on.
  const bool takesPresses =
      root.acceptedMouseButtons().testFlag(Qt::LeftButton) && !root.inherits("QQuickText");
  return takesPresses && isInside() ? &root : nullptr;
}

void PointerItem::mousePressEvent(QMouseEvent*) {
  under_ = this;
  Q_EMIT pressed();
}

void PointerItem::mouseMoveEvent(QMouseEvent* event) {
  QQuickItem* receiver = ReceiverAt(*window()->contentItem(), event->scenePosition());
  // Ten moves over one area emit `entered` once; the pressed area starts in `under_` and is not
  // entered by its press.
  if (std::exchange(under_, receiver) != receiver) {
    if (auto* area = qobject_cast<PointerItem*>(receiver)) Q_EMIT area->entered();
  }
  Q_EMIT dragged();
}

void PointerItem::mouseReleaseEvent(QMouseEvent*) { Q_EMIT released(); }

}  // namespace diraraz::ui
