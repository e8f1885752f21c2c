/*
 * Carries out the control calls that need more than one plain property access. The handles keep no
 * state of their own: setters write to the item's properties, and listeners run through `On` or
 * `Relay` and read the item when its signal arrives. Several setters write in a fixed order,
 * because the item reacts to each write as it comes.
 */
#include "platform/ui/controls.h"

#include "platform/ui/quick/item_ref.h"
#include "platform/ui/quick/picture_item.h"
#include "platform/ui/quick/relay.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/stage.h"
#include "platform/ui/view.h"

namespace diraraz::ui {
namespace {

// The class is matched by its name, which also finds types derived from Flickable, such as
// ListView. A view comes before those nested in it.
void CollectScrollViews(QQuickItem& item, std::vector<ScrollView>& found) {
  if (item.inherits("QQuickFlickable")) found.emplace_back(NodeOf(&item));
  for (QQuickItem* child : item.childItems()) CollectScrollViews(*child, found);
}

}  // namespace

// The format changes only while no text that is meant to be plain is in the label.
void Label::SetText(std::string_view text) const {
  Set("textFormat", Qt::PlainText);
  Set("text", text);
}

void Label::SetTextInSight(std::string_view text) const {
  // The cheap comparison goes first, since `IsCovered` walks the tree. A text that is held back is
  // not stored, so the caller has to call again.
  if (Text() != text && !IsCovered()) SetText(text);
}

void Label::SetRichText(std::string_view text) const {
  // With the format set first, an old plain text such as "<b>Ann" would be read as markup for a
  // moment.
  Set("text", RichTextToHtml(text));
  Set("textFormat", Qt::RichText);
}

bool Image::Exists(std::string_view picture) { return PictureItem::Exists(ToQt(picture)); }

void Toggle::OnToggled(const Owner& owner, std::function<void(bool)> action) const {
  // The signal hands over no value, so the state is read when it fires, from a copy of the handle
  // that outlives this one.
  On("toggled", owner, [toggle = *this, action = std::move(action)] { action(toggle.IsOn()); });
}

void Dropdown::OnChosen(const Owner& owner, std::function<void(int)> action) const {
  On("activated", owner, [list = *this, action = std::move(action)] { action(list.Value()); });
}

// A field that wraps the item which takes the keys names it as its `input`.
void TextField::Focus() const {
  // An item without an `input` property yields a null pointer here, and then takes the focus
  // itself.
  auto* input = ItemOf(*this).property("input").value<QQuickItem*>();
  (input ? *input : ItemOf(*this)).forceActiveFocus();
}

void TextField::Paste() const { QMetaObject::invokeMethod(&ItemOf(*this), "paste"); }

void TextField::OnChanged(const Owner& owner,
                          std::function<void(const std::string&)> action) const {
  On("textChanged", owner, [field = *this, action = std::move(action)] { action(field.Text()); });
}

void TextField::OnEndEdit(const Owner& owner,
                          std::function<void(const std::string&)> action) const {
  On("editingFinished", owner,
     [field = *this, action = std::move(action)] { action(field.Text()); });
}

std::vector<ScrollView> ScrollView::AllIn(const Node& root) {
  std::vector<ScrollView> found;
  CollectScrollViews(ItemOf(root), found);
  return found;
}

void ScrollView::SetOffset(float offset) const {
  // A flick still under way would go on moving the content away from the new offset.
  QMetaObject::invokeMethod(&ItemOf(*this), "cancelFlick");
  Set("contentY", offset);
}

void RecyclingList::OnRowShown(const Owner& owner, std::function<void(View, int)> fill) const {
  // `On` passes no arguments, so the row and its index need a connection of their own.
  Relay::ConnectRow(
      ItemOf(*this), "rowShown", owner,
      [fill = std::move(fill)](QQuickItem* row, int index) { fill(View(NodeOf(row)), index); });
}

void RecyclingList::SetCount(int count) const {
  Set("model", 0);  // The rows in sight are filled anew even when the count stays the same.
  Set("model", count);
}

void PointerArea::OnPress(const Owner& owner, Action action) const {
  Listen("pressed", owner, std::move(action));
}

void PointerArea::OnDrag(const Owner& owner, Action action) const {
  Listen("dragged", owner, std::move(action));
}

void PointerArea::OnRelease(const Owner& owner, Action action) const {
  Listen("released", owner, std::move(action));
}

void PointerArea::OnEnter(const Owner& owner, Action action) const {
  Listen("entered", owner, std::move(action));
}

void PointerArea::Listen(const char* signal, const Owner& owner, Action action) const {
  On(signal, owner, [action = std::move(action)] {
    action({.position = Pointer::Position(), .pressPosition = Pointer::PressPosition()});
  });
}

}  // namespace diraraz::ui
