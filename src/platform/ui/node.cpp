/*
 * Reads and changes a Qt Quick item through a handle, in coordinates that differ from Qt's.
 * Positions here are measured between pivots, with y up and angles counter-clockwise, while Qt
 * places top left corners, with y down and angles clockwise. `Flipped` and `Normalised` translate
 * between the two, and canvas calls go through the Scene layer's item, whose pivot is the origin.
 * Named properties pass through `Read` and `Write`, which throw a `ViewError` for a name that the
 * item does not declare.
 */
#include "platform/ui/node.h"

#include <algorithm>
#include <cmath>

#include <QColor>
#include <QLineF>
#include <QMetaProperty>
#include <QRectF>
#include <fmt/core.h>

#include "platform/ui/quick/item_ref.h"
#include "platform/ui/quick/relay.h"
#include "platform/ui/stage.h"

namespace diraraz::ui {
namespace {

QPointF Flipped(Vec2 point) { return {point.x, -point.y}; }

Vec2 Flipped(QPointF point) {
  return {static_cast<float>(point.x()), static_cast<float>(-point.y())};
}

// Brings an angle into 0 up to, but not including, 360: -90 becomes 270, and 720 becomes 0. A tiny
// negative angle can round up to 360 as a float, which the last line turns into 0.
float Normalised(double degrees) {
  const auto turn = static_cast<float>(degrees - 360 * std::floor(degrees / 360));
  return turn < 360 ? turn : 0;
}

QPointF PivotInParent(const QQuickItem& item) {
  return item.position() + item.transformOriginPoint();
}

// A step of one unit to the right from `start` in `from`, as it lies in `to`.
QLineF UnitStep(const QQuickItem& from, QPointF start, const QQuickItem& to) {
  // The line's start is where the point lands, its length is the scale between the two items, and
  // its angle, counter-clockwise in Qt, is the turn between them.
  return {from.mapToItem(&to, start), from.mapToItem(&to, start + QPointF(1, 0))};
}

QQuickItem& Canvas() { return ItemOf(Stage::GetLayer(Layer::Scene)); }

// `QObject::setProperty` would quietly add an unknown name as a dynamic property, so a misspelt
// one is caught here instead.
QMetaProperty PropertyOf(const QQuickItem& item, const char* name) {
  const int index = item.metaObject()->indexOfProperty(name);
  if (index < 0) throw ViewError(item, fmt::format("has no property \"{}\"", name));
  return item.metaObject()->property(index);
}

void Write(const Node& node, const char* name, const QVariant& value) {
  QQuickItem& item = ItemOf(node);
  if (!PropertyOf(item, name).write(&item, value)) {
    throw ViewError(item, fmt::format("takes no {} for \"{}\"", value.typeName(), name));
  }
}

QVariant Read(const Node& node, const char* name) {
  const QQuickItem& item = ItemOf(node);
  return PropertyOf(item, name).read(&item);
}

// Qt tells only whether an item is shown, so its own flag is noted beside it for the times when a
// parent is hidden. An item that no controller has switched counts as active then.
constexpr const char* kActiveFlag = "activeFlag";

// Whether a settled page shows in the item or below it.
bool HoldsCovering(const QQuickItem& item) {
  // A hidden item hides all below it, so the search need not go deeper.
  if (!item.isVisible()) return false;
  if (item.property("covering").toBool()) return true;
  const QList<QQuickItem*> children = item.childItems();
  return std::ranges::any_of(children,
                             [](const QQuickItem* child) { return HoldsCovering(*child); });
}

}  // namespace

Node::operator bool() const { return item_ && item_->item; }

// Two handles are equal when they lead to the same item, or when both are empty.
bool Node::operator==(const Node& other) const {
  return *this && other ? item_->item == other.item_->item : !*this && !other;
}

// Under a shown parent, Qt's answer is the item's own. Under a hidden one Qt says false for every
// child, so the noted flag decides: after `SetActive(true)` there, this is true while `IsShown` is
// false.
bool Node::IsActive() const {
  const QQuickItem& item = ItemOf(*this);
  if (item.parentItem()->isVisible()) return item.isVisible();
  const QVariant flag = item.property(kActiveFlag);
  return !flag.isValid() || flag.toBool();
}

void Node::SetActive(bool active) const {
  QQuickItem& item = ItemOf(*this);
  item.setProperty(kActiveFlag, active);
  item.setVisible(active);
}

bool Node::IsShown() const { return ItemOf(*this).isVisible(); }

// Qt's visibility includes the ancestors, so this also fires when a parent is hidden or shown.
void Node::OnShownChanged(const Owner& owner, std::function<void(bool)> action) const {
  On("visibleChanged", owner,
     [node = *this, action = std::move(action)] { action(node.IsShown()); });
}

// Looks at each level, from the item up to the root, for siblings painted over it: those with a
// higher z, or with the same z and a later place. Among A, item, B of equal z only B is searched,
// because `above` turns true once the loop has passed the item.
bool Node::IsCovered() const {
  for (const QQuickItem* item = &ItemOf(*this); item->parentItem(); item = item->parentItem()) {
    bool above = false;
    for (const QQuickItem* sibling : item->parentItem()->childItems()) {
      if (sibling == item) {
        above = true;
      } else if ((sibling->z() > item->z() || (sibling->z() == item->z() && above)) &&
                 HoldsCovering(*sibling)) {
        return true;
      }
    }
  }
  return false;
}

bool Node::IsInteractable() const { return ItemOf(*this).isEnabled(); }

void Node::SetInteractable(bool interactable) const { ItemOf(*this).setEnabled(interactable); }

float Node::Alpha() const { return static_cast<float>(ItemOf(*this).opacity()); }

void Node::SetAlpha(float alpha) const { ItemOf(*this).setOpacity(alpha); }

// For example, an item of 50 by 40 at (200, 300) with a centred pivot has that pivot at (225,
// 320). In a parent whose pivot is (225, 400) the difference is (0, -80), so the position is (0,
// 80).
Vec2 Node::Position() const {
  const QQuickItem& item = ItemOf(*this);
  return Flipped(PivotInParent(item) - item.parentItem()->transformOriginPoint());
}

// The pivot's offset depends on the present size, so a later resize can move the pivot away from
// this position.
void Node::SetPosition(Vec2 position) const {
  QQuickItem& item = ItemOf(*this);
  item.setPosition(item.parentItem()->transformOriginPoint() + Flipped(position) -
                   item.transformOriginPoint());
}

// Angles come back normalised: after `SetRotation(-30)` this gives 330.
float Node::Rotation() const { return Normalised(-ItemOf(*this).rotation()); }

void Node::SetRotation(float degrees) const { ItemOf(*this).setRotation(-degrees); }

float Node::Scale() const { return static_cast<float>(ItemOf(*this).scale()); }

void Node::SetScale(float scale) const { ItemOf(*this).setScale(scale); }

Vec2 Node::Size() const {
  QQuickItem& item = ItemOf(*this);
  FinishLayout(item);
  return {static_cast<float>(item.width()), static_cast<float>(item.height())};
}

void Node::SetSize(Vec2 size) const { ItemOf(*this).setSize({size.x, size.y}); }

Vec2 Node::CanvasPosition() const {
  const QQuickItem& item = ItemOf(*this);
  return Flipped(item.mapToItem(&Canvas(), item.transformOriginPoint()) -
                 Canvas().transformOriginPoint());
}

// No sign is turned here, unlike in `Rotation`, because a `QLineF` already measures
// counter-clockwise.
float Node::CanvasRotation() const {
  return Normalised(UnitStep(ItemOf(*this), {}, Canvas()).angle());
}

// The result is relative to the item's own pivot, so its `CanvasPosition` maps to (0, 0).
Vec2 Node::ToLocal(Vec2 canvasPosition) const {
  const QQuickItem& item = ItemOf(*this);
  const QPointF onCanvas = Canvas().transformOriginPoint() + Flipped(canvasPosition);
  return Flipped(Canvas().mapToItem(&item, onCanvas) - item.transformOriginPoint());
}

// A turned item gets the upright box around it. With y down the bottom edge has the larger y, so
// the bottom left corner becomes `min` once flipped: edges at -100 and -60 give 60 to 100.
Rect Node::CanvasBounds() const {
  const QQuickItem& item = ItemOf(*this);
  const QRectF box = item.mapRectToItem(&Canvas(), item.boundingRect())
                         .translated(-Canvas().transformOriginPoint());
  return {Flipped(box.bottomLeft()), Flipped(box.topRight())};
}

void Node::SetParent(const Node& parent) const {
  QQuickItem& item = ItemOf(*this);
  QQuickItem& target = ItemOf(parent);
  if (item.parentItem() == &target) return BringToFront();

  // Measured before the move, while the old parent still defines where the item lies. Position,
  // turn and scale are then corrected so that it looks the same in the new parent: if that one is
  // drawn at half the size, the step is 2 long and the scale doubles.
  const QLineF step = UnitStep(*item.parentItem(), PivotInParent(item), target);
  item.setParentItem(&target);
  // The owner changes along with the visual parent, so the item is deleted with the new parent and
  // not with the old one.
  item.setParent(&target);
  item.setPosition(step.p1() - item.transformOriginPoint());
  item.setRotation(std::remainder(item.rotation() - step.angle(), 360));
  item.setScale(item.scale() * step.length());
}

Node Node::Parent() const { return NodeOf(ItemOf(*this).parentItem()); }

bool Node::ArrangesChildren() const {
  const QQuickItem& item = ItemOf(*this);
  return item.inherits("QQuickBasePositioner") || item.inherits("QQuickLayout");
}

// The index is clamped to the siblings there are. Moving A to 2 in A, B, C stacks it after C, and
// moving C to 0 stacks it before A, so the item ends at the index asked for either way.
void Node::SetSiblingIndex(int index) const {
  QQuickItem& item = ItemOf(*this);
  const QList<QQuickItem*> siblings = item.parentItem()->childItems();
  const qsizetype from = siblings.indexOf(&item);
  const qsizetype to = std::clamp<qsizetype>(index, 0, siblings.size() - 1);
  if (to < from) item.stackBefore(siblings[to]);
  if (to > from) item.stackAfter(siblings[to]);
}

void Node::BringToFront() const { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Node::Set(const char* property, bool value) const { Write(*this, property, value); }

void Node::Set(const char* property, int value) const { Write(*this, property, value); }

void Node::Set(const char* property, double value) const { Write(*this, property, value); }

void Node::SetArea(const char* property, Rect onCanvas) const {
  const QPointF origin = Canvas().transformOriginPoint();
  // Flipping puts `min` below `max`, which gives the box a negative height until `normalized`
  // swaps the edges.
  const QRectF box(Flipped(onCanvas.min) + origin, Flipped(onCanvas.max) + origin);
  Write(*this, property, Canvas().mapRectToItem(&ItemOf(*this), box.normalized()));
}

void Node::Set(const char* property, Color value) const {
  QColor color = QColor::fromRgb(value.rgb);
  // `fromRgb` ignores any alpha in the number and yields an opaque colour, so alpha has to be set
  // afterwards.
  color.setAlphaF(value.alpha);
  Write(*this, property, color);
}

void Node::Set(const char* property, std::string_view value) const {
  Write(*this, property, ToQt(value));
}

void Node::Set(const char* property, const std::vector<std::string>& values) const {
  QVariantList list;
  for (const std::string& value : values) list.append(ToQt(value));
  Write(*this, property, list);
}

void Node::Set(const char* property, const std::vector<int>& values) const {
  Write(*this, property, QVariantList(values.begin(), values.end()));
}

// The getters throw for an undeclared name, but a value that cannot be converted comes back as
// false, 0 or an empty text.
bool Node::GetBool(const char* property) const { return Read(*this, property).toBool(); }

int Node::GetInt(const char* property) const { return Read(*this, property).toInt(); }

float Node::GetFloat(const char* property) const { return Read(*this, property).toFloat(); }

std::string Node::GetText(const char* property) const {
  return Read(*this, property).toString().toStdString();
}

void Node::On(const char* signal, const Owner& owner, std::function<void()> action) const {
  Relay::Connect(ItemOf(*this), signal, owner, std::move(action));
}

void Node::Destroy() const {
  if (!*this) return;
  // Deletion waits for the event loop, so the item is hidden at once.
  SetActive(false);
  ItemOf(*this).deleteLater();
}

}  // namespace diraraz::ui
