/*
 * Finds a signal by name in the sender's meta-object and connects it to a slot that runs a stored
 * function. Both kinds of action end in `FireRow`; one without arguments is wrapped so that it
 * ignores the row and the index.
 */
#include "platform/ui/quick/relay.h"

#include <QMetaMethod>
#include <fmt/core.h>

#include "platform/scene/guarded.h"
#include "platform/ui/quick/item_ref.h"

namespace diraraz::ui {
namespace {

QMetaMethod FindSignal(const QQuickItem& item, const char* name) {
  const QMetaObject& type = *item.metaObject();
  // Methods of derived types come last, so of several signals with one name the most derived wins.
  for (int i = type.methodCount() - 1; i >= 0; --i) {
    const QMetaMethod method = type.method(i);
    if (method.methodType() == QMetaMethod::Signal && method.name() == name) return method;
  }
  throw ViewError(item, fmt::format("has no signal \"{}\"", name));
}

}  // namespace

void Relay::Connect(QQuickItem& sender, const char* signal, const Owner& owner,
                    std::function<void()> action) {
  new Relay(sender, signal, "Fire()", owner,
            [action = std::move(action)](QQuickItem*, int) { action(); });
}

void Relay::ConnectRow(QQuickItem& sender, const char* signal, const Owner& owner,
                       RowAction action) {
  // `indexOfSlot` compares normalised signatures, so this text must match the slot's exactly,
  // without a space.
  new Relay(sender, signal, "FireRow(QQuickItem*,int)", owner, std::move(action));
}

Relay::Relay(QQuickItem& sender, const char* signal, const char* slot, const Owner& owner,
             RowAction action)
    : QObject(&sender), owner_(owner.GetLifetime()), action_(std::move(action)) {
  connect(&sender, FindSignal(sender, signal), this,
          staticMetaObject.method(staticMetaObject.indexOfSlot(slot)));
}

void Relay::FireRow(QQuickItem* row, int index) {
  // An owner's end is noticed at the next signal, which deletes the relay instead of calling the
  // action.
  if (!owner_.Alive()) return deleteLater();
  Guarded([&] { action_(row, index); });
}

}  // namespace diraraz::ui
