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
  if (item.childItems().isEmpty()) return;
  // By index, since laying out one child may add or remove others.
  for (qsizetype i = 0; i < item.childItems().size(); ++i) {
    QQuickItem& child = *item.childItems().at(i);
    if (child.isVisible() == item.isVisible()) FinishLayout(child);
  }
  item.ensurePolished();
}

QList<QQuickItem*> PaintOrder(const QQuickItem& item) {
  QList<QQuickItem*> children = item.childItems();
  // Most lists are in order already, and then need no copy.
  const auto isBelow = [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); };
  if (!std::is_sorted(children.cbegin(), children.cend(), isBelow)) {
    std::stable_sort(children.begin(), children.end(), isBelow);
  }
  return children;
}

}  // namespace diraraz::ui
