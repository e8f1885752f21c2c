#include "platform/ui/quick/item_ref.h"

#include <algorithm>

#include <QQmlContext>
#include <QQmlEngine>
#include <fmt/core.h>

namespace diraraz::ui {

Node NodeOf(QQuickItem* item) { return Node(std::make_shared<ItemRef>(ItemRef{item})); }

QQuickItem& ItemOf(const Node& node) {
  if (!node) throw std::logic_error("A view handle was used without an item");
  return *node.Ref()->item;
}

std::logic_error ViewError(const QQuickItem& item, std::string_view problem) {
  const QQmlContext* context = qmlContext(&item);
  return std::logic_error(fmt::format(
      "{}: {} \"{}\" {}", context ? context->baseUrl().path().toStdString() : "(no file)",
      item.metaObject()->className(), item.objectName().toStdString(), problem));
}

void FinishLayout(QQuickItem& item) {
  // Widths are handed down before the children are laid out; heights come back up afterwards.
  item.ensurePolished();
  const QList<QQuickItem*> children = item.childItems();
  if (children.isEmpty()) return;
  for (const QPointer<QQuickItem>& child :
       QList<QPointer<QQuickItem>>(children.begin(), children.end())) {
    if (child && child->isVisible() == item.isVisible()) FinishLayout(*child);
  }
  item.ensurePolished();
}

QList<QQuickItem*> PaintOrder(const QQuickItem& item) {
  QList<QQuickItem*> children = item.childItems();
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  return children;
}

}  // namespace diraraz::ui
