#pragma once

#include <functional>

#include <QQuickItem>

#include "platform/scene/owner.h"

namespace diraraz::ui {

// Carries a signal that only QML declares to a function, for as long as the function's owner lives.
class Relay : public QObject {
  Q_OBJECT

 public:
  using RowAction = std::function<void(QQuickItem* row, int index)>;

  static void Connect(QQuickItem& sender, const char* signal, const Owner& owner,
                      std::function<void()> action);
  static void ConnectRow(QQuickItem& sender, const char* signal, const Owner& owner,
                         RowAction action);

 private:
  Relay(QQuickItem& sender, const char* signal, const char* slot, const Owner& owner,
        RowAction action);

  Q_SLOT void Fire() { FireRow(nullptr, 0); }
  Q_SLOT void FireRow(QQuickItem* row, int index);

  Lifetime owner_;
  RowAction action_;
};

}  // namespace diraraz::ui
