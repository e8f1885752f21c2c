#include "platform/ui/keys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <QKeySequence>
#include <QPointer>

#include "platform/scene/app.h"
#include "platform/scene/app_state.h"
#include "platform/ui/quick/item_ref.h"
#include "platform/ui/quick/keyboard.h"
#include "platform/ui/quick/pointer_item.h"
#include "platform/ui/quick/window.h"

namespace diraraz::ui {
namespace {

// Where a press is tried, as shares of the item's width and height: the middle first, then across
// its top, where a card in a fan shows the strip that its neighbour leaves free, and lower down.
constexpr int kProbeColumns = 8;
constexpr std::array kProbeRows{0.25, 0.5, 0.75};
// Controls whose middles lie closer than this, in canvas units, stand in one row.
constexpr double kRowTolerance = 20;

struct KeyState {
  Signal<Key> pressed;
  QPointer<QQuickItem> focus;
};

KeyState& State() { return AppState<KeyState>(); }

QQuickItem& Root() { return *Window::Current().contentItem(); }

bool Declares(const QQuickItem& item, const char* property) {
  return item.metaObject()->indexOfProperty(property) >= 0;
}

// The pane that the item stands in: an item above it whose `keyPane` is set, whose controls the
// ring walks through before it reads on.
const QQuickItem* PaneOf(const QQuickItem& item) {
  for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
    if (above->property("keyPane").toBool()) return above;
  }
  return nullptr;
}

bool IsControl(const QQuickItem& item) {
  return item.acceptedMouseButtons().testFlag(Qt::LeftButton);
}

std::optional<QPointF> WindowReachPoint(const QQuickItem& item) {
  const auto probe = [&](double across, double down) -> std::optional<QPointF> {
    const QPointF point = item.mapToScene({item.width() * across, item.height() * down});
    const QQuickItem* receiver = PointerItem::ReceiverAt(Root(), point);
    if (receiver && (receiver == &item || item.isAncestorOf(receiver))) return point;
    return std::nullopt;
  };
  if (const auto middle = probe(0.5, 0.5)) return middle;
  for (const double down : kProbeRows) {
    for (int column = 0; column < kProbeColumns; ++column) {
      if (const auto point = probe((column + 0.5) / kProbeColumns, down)) return point;
    }
  }
  return std::nullopt;
}

bool ClickItem(const QQuickItem& item) {
  const std::optional<QPointF> point = WindowReachPoint(item);
  if (point) Window::Current().ClickAt(*point);
  return point.has_value();
}

void CollectShown(QQuickItem& item, std::vector<QQuickItem*>& shown) {
  if (!item.isVisible() || !item.isEnabled()) return;
  shown.push_back(&item);
  for (QQuickItem* child : PaintOrder(item)) CollectShown(*child, shown);
}

// The shown and enabled items that declare `property`, topmost first.
std::vector<QQuickItem*> Declaring(const char* property) {
  FinishLayout(Root());
  std::vector<QQuickItem*> shown;
  CollectShown(Root(), shown);
  std::erase_if(shown, [&](const QQuickItem* item) { return !Declares(*item, property); });
  std::ranges::reverse(shown);
  return shown;
}

bool HasReachableFocus() {
  const QQuickItem* focus = State().focus;
  return focus && focus->isVisible() && IsControl(*focus) && WindowReachPoint(*focus);
}

void SetFocusItem(QQuickItem* item) {
  KeyState& state = State();
  if (state.focus == item) return;
  if (state.focus) state.focus->setProperty("keyFocus", false);
  state.focus = item;
  if (item) item->setProperty("keyFocus", true);
}

bool IsTextField(const QQuickItem& item) {
  return item.flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

// Reading order between two middles: by row, then across it.
bool ReadsBefore(QPointF a, QPointF b) {
  if (std::abs(a.y() - b.y()) > kRowTolerance) return a.y() < b.y();
  return a.x() < b.x();
}

// Where a control stands in reading order, in the coordinates of `frame`: where its pane begins,
// if it has one, and its middle within that.
struct ReadingPlace {
  QPointF pane;
  QPointF middle;

  bool operator<(const ReadingPlace& other) const {
    if (pane != other.pane) return ReadsBefore(pane, other.pane);
    return ReadsBefore(middle, other.middle);
  }
};

ReadingPlace ReadingPlaceIn(const QQuickItem& frame, const QQuickItem& item) {
  const QPointF middle = frame.mapFromItem(&item, item.boundingRect().center());
  const QQuickItem* pane = PaneOf(item);
  return {pane ? frame.mapFromItem(pane, {0, 0}) : middle, middle};
}

// The scrolling view that holds the item, if any.
QQuickItem* ScrollerOf(const QQuickItem& item) {
  for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
    if (above->inherits("QQuickFlickable")) return above;
  }
  return nullptr;
}

QQuickItem& ContentOf(const QQuickItem& scroller) {
  return *scroller.property("contentItem").value<QQuickItem*>();
}

// The scroller's first and last resting places, as `contentY` goes.
std::pair<double, double> ScrollRange(const QQuickItem& scroller) {
  const double origin = scroller.property("originY").toDouble();
  const double length = scroller.property("contentHeight").toDouble();
  return {origin, origin + std::max(0.0, length - scroller.height())};
}

void ScrollTo(QQuickItem& scroller, double contentY) {
  const auto [first, last] = ScrollRange(scroller);
  scroller.setProperty("contentY", std::clamp(contentY, first, last));
  FinishLayout(Root());
}

// The control of the scroller's content that comes next from `from` (in content coordinates), as
// far as the scroller has built its rows.
QQuickItem* NextInScroller(const QQuickItem& scroller, const ReadingPlace& from, bool forward) {
  QQuickItem& content = ContentOf(scroller);
  std::vector<QQuickItem*> shown;
  CollectShown(content, shown);
  QQuickItem* next = nullptr;
  ReadingPlace nextPlace;
  for (QQuickItem* item : shown) {
    if (!Declares(*item, "keyFocus") || !IsControl(*item)) continue;
    const ReadingPlace place = ReadingPlaceIn(content, *item);
    const bool beyond = forward ? from < place : place < from;
    const bool nearer = !next || (forward ? place < nextPlace : nextPlace < place);
    if (beyond && nearer) {
      next = item;
      nextPlace = place;
    }
  }
  return next;
}

// Within a scrolling view the ring walks on through the view's own controls before it leaves,
// scrolling each into sight as the wheel would; a list builds its rows only as they come into
// sight, so where none is built beyond the ringed one the view scrolls on to find one.
bool MoveWithinScroller(bool forward) {
  QQuickItem* current = State().focus;
  if (!HasReachableFocus()) return false;
  QQuickItem* scroller = ScrollerOf(*current);
  if (!scroller || !scroller->property("interactive").toBool()) return false;
  if (const auto [first, last] = ScrollRange(*scroller); first == last) return false;
  const ReadingPlace from = ReadingPlaceIn(ContentOf(*scroller), *current);
  const double start = scroller->property("contentY").toDouble();
  QQuickItem* next = NextInScroller(*scroller, from, forward);
  while (!next) {
    const double at = scroller->property("contentY").toDouble();
    ScrollTo(*scroller, at + (forward ? 0.5 : -0.5) * scroller->height());
    if (scroller->property("contentY").toDouble() == at) break;
    next = NextInScroller(*scroller, from, forward);
  }
  if (next) {
    const QRectF bounds = ContentOf(*scroller).mapRectFromItem(next, next->boundingRect());
    const double top = scroller->property("contentY").toDouble();
    if (bounds.top() < top) ScrollTo(*scroller, bounds.top());
    if (bounds.bottom() > top + scroller->height()) {
      ScrollTo(*scroller, bounds.bottom() - scroller->height());
    }
  }
  if (!next || !WindowReachPoint(*next)) {
    ScrollTo(*scroller, start);
    return false;
  }
  SetFocusItem(next);
  return true;
}

// Through the controls and the text fields that the pointer can reach, in reading order, and round
// again. A field takes Qt's focus in place of the ring.
void MoveFocus(bool forward) {
  QQuickItem* editing = Window::Current().activeFocusItem();
  if (!(editing && IsTextField(*editing)) && MoveWithinScroller(forward)) return;

  // A control in a pane reads where the pane begins, and after the others of the pane before it.
  struct Stop {
    QQuickItem* item;
    QPointF place;
    QPointF middle;
  };
  Window& window = Window::Current();
  const QQuickItem& canvas = window.LayerItem(Layer::Scene);
  std::vector<Stop> stops;
  FinishLayout(Root());
  std::vector<QQuickItem*> shown;
  CollectShown(Root(), shown);
  for (QQuickItem* item : shown) {
    const bool stopsHere = IsTextField(*item) || (Declares(*item, "keyFocus") && IsControl(*item));
    if (!stopsHere || !WindowReachPoint(*item)) continue;
    const QPointF middle = canvas.mapFromScene(item->mapToScene(item->boundingRect().center()));
    const QQuickItem* pane = PaneOf(*item);
    stops.push_back({item, pane ? canvas.mapFromScene(pane->mapToScene({0, 0})) : middle, middle});
  }
  if (stops.empty()) return;

  // Places, and middles within a place, whose rows lie close together share one row.
  const auto intoRows = [&stops](QPointF Stop::*point) {
    std::ranges::sort(stops, {}, [point](const Stop& stop) { return (stop.*point).y(); });
    double rowTop = (stops.front().*point).y();
    for (Stop& stop : stops) {
      if ((stop.*point).y() - rowTop > kRowTolerance) rowTop = (stop.*point).y();
      (stop.*point).setY(rowTop);
    }
  };
  intoRows(&Stop::middle);
  intoRows(&Stop::place);
  std::ranges::stable_sort(stops, [](const Stop& a, const Stop& b) {
    const auto reading = [](const Stop& stop) {
      return std::tuple(stop.place.y(), stop.place.x(), stop.middle.y(), stop.middle.x());
    };
    return reading(a) < reading(b);
  });

  QQuickItem* current = editing && IsTextField(*editing) ? editing : State().focus.data();
  const auto at = std::ranges::find(stops, current, &Stop::item);
  const auto count = static_cast<std::ptrdiff_t>(stops.size());
  std::ptrdiff_t next = forward ? 0 : count - 1;
  if (at != stops.end()) next = ((at - stops.begin()) + (forward ? 1 : count - 1)) % count;

  QQuickItem* target = stops[next].item;
  window.EndEditing();
  if (IsTextField(*target)) {
    SetFocusItem(nullptr);
    target->forceActiveFocus(Qt::TabFocusReason);
  } else {
    SetFocusItem(target);
  }
}

bool Matches(const QQuickItem& item, QKeyCombination pressed) {
  const QKeySequence shortcut(item.property("shortcut").toString());
  return !shortcut.isEmpty() && shortcut[0] == pressed;
}

void PressShortcut(QKeyCombination pressed) {
  for (const QQuickItem* item : Declaring("shortcut")) {
    if (Matches(*item, pressed) && ClickItem(*item)) return;
  }
}

}  // namespace

Signal<Key>& Keys::Pressed() { return State().pressed; }

Node Keys::Focus() { return State().focus ? NodeOf(State().focus) : Node(); }

void Keys::SetFocus(const Node& item) {
  if (item && !Declares(ItemOf(item), "keyFocus")) {
    throw ViewError(ItemOf(item), "declares no keyFocus to show the ring with");
  }
  SetFocusItem(item ? &ItemOf(item) : nullptr);
}

std::optional<Vec2> Keys::ReachPoint(const Node& item) {
  const std::optional<QPointF> point = WindowReachPoint(ItemOf(item));
  if (!point) return std::nullopt;
  const QQuickItem& canvas = Window::Current().LayerItem(Layer::Scene);
  const QPointF offset = canvas.mapFromScene(*point) - canvas.boundingRect().center();
  return Vec2{static_cast<float>(offset.x()), static_cast<float>(-offset.y())};
}

bool Keys::Click(const Node& item) { return ClickItem(ItemOf(item)); }

void Keyboard::KeyPressed(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
  const bool repeat = event.isAutoRepeat();
  const auto tell = [](Key key) { State().pressed.Emit(key); };

  switch (event.key()) {
    case Qt::Key_Escape:
      if (!repeat) App::BackPressed().Emit();
      return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return MoveFocus(event.key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
    case Qt::Key_Left:
      return tell(Key::Left);
    case Qt::Key_Right:
      return tell(Key::Right);
    case Qt::Key_Space:
      if (repeat) return;
      if (HasReachableFocus()) return void(ClickItem(*State().focus));
      return tell(Key::Space);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (repeat) return;
      if (HasReachableFocus()) return void(ClickItem(*State().focus));
      return PressShortcut(QKeyCombination(Qt::Key_Return));
    default:
      if (!repeat) PressShortcut(QKeyCombination(modifiers, static_cast<Qt::Key>(event.key())));
  }
}

void Keyboard::PointerUsed() { SetFocusItem(nullptr); }

}  // namespace diraraz::ui
