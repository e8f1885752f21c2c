// A handle to one item of a view. Handles are cheap to copy and own nothing.
//
// Positions count from the parent's pivot to the item's own, x right and y up; a pivot is the
// item's `transformOrigin`, its centre unless the view says otherwise. Angles are degrees,
// counter-clockwise. This class alone converts to what Qt counts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/owner.h"
#include "platform/ui/geometry.h"

namespace diraraz::ui {

struct ItemRef;

class Node {
 public:
  Node() = default;
  explicit Node(std::shared_ptr<const ItemRef> item) : item_(std::move(item)) {}

  // False for a default handle and once the item is gone. Any other use then throws.
  explicit operator bool() const;
  bool operator==(const Node& other) const;

  // The item's own flag, whatever its parents say. Under a hidden parent it is known only once
  // `SetActive` has been called, and reads true before that.
  bool IsActive() const;
  void SetActive(bool active) const;

  // Whether the item and all its parents are active.
  bool IsShown() const;
  void OnShownChanged(const Owner& owner, std::function<void(bool shown)> action) const;

  // Whether a page that has settled above the item hides it (a view's `covering`). Nothing of a
  // covered item is drawn, yet each change to it still has the window drawn anew, so what changes
  // it often waits until it is in sight again.
  bool IsCovered() const;

  // A disabled item and all below it take no input, and controls look so.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) const;

  float Alpha() const;
  void SetAlpha(float alpha) const;

  Vec2 Position() const;
  void SetPosition(Vec2 position) const;
  float Rotation() const;  // From 0 up to 360.
  void SetRotation(float degrees) const;
  float Scale() const;
  void SetScale(float scale) const;
  Vec2 Size() const;  // With pending layout done.
  void SetSize(Vec2 size) const;

  // The pose on screen. Canvas positions count from the canvas's centre.
  Vec2 CanvasPosition() const;
  float CanvasRotation() const;

  // Where a canvas position lies for a child of this item.
  Vec2 ToLocal(Vec2 canvasPosition) const;

  // The upright box round the item's own area as it is drawn, on the canvas.
  Rect CanvasBounds() const;

  // Keeps the pose on screen, and puts the item above its new siblings.
  void SetParent(const Node& parent) const;
  Node Parent() const;

  // Whether the item is a row, a column or another layout, which places its children itself.
  bool ArrangesChildren() const;

  // Later siblings are drawn on top, and come later in a row or column.
  void SetSiblingIndex(int index) const;
  void BringToFront() const;

  // Writes or reads a property that the view declares. An unknown name throws.
  void Set(const char* property, bool value) const;
  void Set(const char* property, int value) const;
  void Set(const char* property, double value) const;
  void Set(const char* property, Color value) const;
  void Set(const char* property, std::string_view value) const;
  void Set(const char* property, const char* value) const {
    Set(property, std::string_view(value));
  }
  void Set(const char* property, const std::vector<std::string>& values) const;
  void Set(const char* property, const std::vector<int>& values) const;
  // A rect property, given as an area of the canvas: the view reads it as this item's children
  // count, from its top left corner.
  void SetArea(const char* property, Rect onCanvas) const;
  bool GetBool(const char* property) const;
  int GetInt(const char* property) const;
  float GetFloat(const char* property) const;
  std::string GetText(const char* property) const;

  // Listens to a signal that the view declares, ignoring its arguments. An unknown name throws.
  void On(const char* signal, const Owner& owner, std::function<void()> action) const;

  // Hides the item at once and destroys it at the end of the frame.
  void Destroy() const;

  const ItemRef* Ref() const { return item_.get(); }

 private:
  std::shared_ptr<const ItemRef> item_;
};

}  // namespace diraraz::ui
