// Typed handles to the controls of a view. Each works on any item that declares the properties and
// signals it uses. Listeners hear what the player does, not what a setter does.
#pragma once

#include "platform/ui/node.h"

namespace diraraz::ui {

class View;

// Lets a handle be made empty, or from any handle to the same item: `ui::Button(row)`.
class Control : public Node {
 public:
  Control() = default;
  explicit Control(const Node& node) : Node(node) {}
};

class Label : public Control {
 public:
  using Control::Control;

  // Shown as it stands. Names and all else that other players write go through here.
  void SetText(std::string_view text) const;
  void SetRichText(std::string_view text) const;  // See rich_text.h.
  // For a text that changes by itself, such as a clock: while a page covers the label, the text
  // waits, and comes with the first call once it is in sight again.
  void SetTextInSight(std::string_view text) const;
  std::string Text() const { return GetText("text"); }
  void SetColor(Color color) const { Set("color", color); }
};

class Image : public Control {
 public:
  using Control::Control;

  // A picture's name is its path below the pictures, without ".svg". An empty one shows nothing.
  static bool Exists(std::string_view picture);

  void SetPicture(std::string_view picture) const { Set("name", picture); }
  std::string Picture() const { return GetText("name"); }
  void SetTint(Color color) const { Set("tint", color); }
  void SetFill(float share) const { Set("fill", share); }
  float Fill() const { return GetFloat("fill"); }
};

class Button : public Control {
 public:
  using Control::Control;

  void OnClick(const Owner& owner, std::function<void()> action) const {
    On("clicked", owner, std::move(action));
  }
  void SetText(std::string_view text) const { Set("text", text); }
  void SetSkin(std::string_view skin) const { Set("skin", skin); }
};

class Toggle : public Control {
 public:
  using Control::Control;

  bool IsOn() const { return GetBool("checked"); }
  void SetOn(bool on) const { Set("checked", on); }
  void OnToggled(const Owner& owner, std::function<void(bool on)> action) const;
};

// A drop-down or a tab bar.
class Dropdown : public Control {
 public:
  using Control::Control;

  void SetOptions(const std::vector<std::string>& options) const { Set("model", options); }
  int Value() const { return GetInt("currentIndex"); }
  void SetValue(int index) const { Set("currentIndex", index); }
  void SetSkin(std::string_view skin) const { Set("skin", skin); }
  void OnChosen(const Owner& owner, std::function<void(int index)> action) const;
};

class TextField : public Control {
 public:
  using Control::Control;

  // Without what the input method is still composing.
  std::string Text() const { return GetText("text"); }
  void SetText(std::string_view text) const { Set("text", text); }
  void SetMaximumLength(int utf16Units) const { Set("maximumLength", utf16Units); }
  void Focus() const;
  void Paste() const;

  // Unlike the others, this listener hears `SetText` too.
  void OnChanged(const Owner& owner, std::function<void(const std::string&)> action) const;
  void OnEndEdit(const Owner& owner, std::function<void(const std::string&)> action) const;
  void OnSubmit(const Owner& owner, std::function<void()> action) const {
    On("accepted", owner, std::move(action));
  }
};

class ScrollView : public Control {
 public:
  using Control::Control;

  // The scroll views at or below `root`.
  static std::vector<ScrollView> AllIn(const Node& root);

  // How far the content has moved up from its top.
  float Offset() const { return GetFloat("contentY"); }
  void SetOffset(float offset) const;
  void ScrollToTop() const { SetOffset(0); }
  void SetScrollable(bool scrollable) const { Set("interactive", scrollable); }
};

// A long list that makes only the rows in sight, and uses them again as it scrolls.
class RecyclingList : public ScrollView {
 public:
  using ScrollView::ScrollView;

  // `fill` is called each time a row is about to show an entry.
  void OnRowShown(const Owner& owner, std::function<void(View row, int index)> fill) const;
  void SetCount(int count) const;
};

struct PointerEvent {
  Vec2 position;       // On the canvas.
  Vec2 pressPosition;  // Where the button went down.
};

// Raw pointer input, tested against the item's turned shape. Drags and the release go to the area
// that took the press, wherever the pointer is by then.
class PointerArea : public Control {
 public:
  using Control::Control;
  using Action = std::function<void(const PointerEvent&)>;

  void OnPress(const Owner& owner, Action action) const;
  void OnDrag(const Owner& owner, Action action) const;
  void OnRelease(const Owner& owner, Action action) const;

  // The pointer slides onto this area, topmost there, while it holds another one pressed.
  void OnEnter(const Owner& owner, Action action) const;

 private:
  void Listen(const char* signal, const Owner& owner, Action action) const;
};

}  // namespace diraraz::ui
