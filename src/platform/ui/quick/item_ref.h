// Between handles and Qt's items.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <QPointer>
#include <QQuickItem>

#include "platform/ui/node.h"

namespace diraraz::ui {

struct ItemRef {
  QPointer<QQuickItem> item;
};

Node NodeOf(QQuickItem* item);
QQuickItem& ItemOf(const Node& node);

// A fault in a view, or in how its controller binds it. The text names the view's file.
std::logic_error ViewError(const QQuickItem& item, std::string_view problem);

// Does the layout that Qt would otherwise put off until it draws.
void FinishLayout(QQuickItem& item);

// The children, from the one drawn first to the one drawn on top.
QList<QQuickItem*> PaintOrder(const QQuickItem& item);

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

}  // namespace diraraz::ui
