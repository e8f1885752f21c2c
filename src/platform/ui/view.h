// A view is a QML item with all below it: layout and look, no game logic. Its controller binds the
// items once, by their `objectName`. A missing name throws at once, naming the file.
#pragma once

#include "platform/ui/animator.h"
#include "platform/ui/controls.h"
#include "platform/ui/stage.h"

namespace diraraz::ui {

class Template;

class View : public Control {
 public:
  using Control::Control;

  // Of several items with one name, the one declared in the outermost file is meant, and then the
  // one nearest to this view. So a view may reuse a name that a view nested in it has too.
  View Child(std::string_view name) const;
  bool Has(std::string_view name) const;

  ui::Label Label(std::string_view name) const { return ui::Label(Child(name)); }
  ui::Image Image(std::string_view name) const { return ui::Image(Child(name)); }
  ui::Button Button(std::string_view name) const { return ui::Button(Child(name)); }
  ui::Toggle Toggle(std::string_view name) const { return ui::Toggle(Child(name)); }
  ui::Dropdown Dropdown(std::string_view name) const { return ui::Dropdown(Child(name)); }
  ui::TextField TextField(std::string_view name) const { return ui::TextField(Child(name)); }
  ui::ScrollView ScrollView(std::string_view name) const { return ui::ScrollView(Child(name)); }
  ui::RecyclingList List(std::string_view name) const { return RecyclingList(Child(name)); }
  ui::PointerArea PointerArea(std::string_view name) const { return ui::PointerArea(Child(name)); }
  ui::Animator Animator(std::string_view name = "animator") const {
    return ui::Animator(Child(name));
  }
  ui::Template Template(std::string_view name) const;
};

// An item that a view declares but does not build: `Template { objectName: "row"; NewsRow {} }`.
class Template : public Control {
 public:
  using Control::Control;

  // The instance becomes the parent's last child, and ends with it.
  View Instantiate(const Node& parent) const;

  // The instance takes the place of the template among its siblings.
  View Instantiate() const;
};

// A view loaded from a file onto a layer, for as long as this object lives.
class Screen : public View {
 public:
  // The path is the file's below src/, such as "shell/title/TitleScene.qml".
  explicit Screen(std::string_view path, Layer layer = Layer::Scene);

  // Inside another view instead. A scene leaves an empty item for a screen that it loads late.
  Screen(std::string_view path, const Node& parent);

  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  ~Screen() { Destroy(); }
};

// A controller that is built, with its view, only when it is first used. Dialogs that most visits
// never open are held this way, which keeps a scene quick to load.
template <class T>
class Lazy {
 public:
  // `T` is constructed from an instance of the template, and copies of `args`.
  template <class... Args>
  requires std::is_constructible_v<T, View, const Args&...>
  explicit Lazy(ui::Template source, Args... args)
      : source_(std::move(source)),
        build_([args...](View view) { return std::make_unique<T>(view, args...); }) {}

  Lazy(ui::Template source, std::function<std::unique_ptr<T>(View)> build)
      : source_(std::move(source)), build_(std::move(build)) {}

  T* IfBuilt() const { return built_.get(); }
  T* operator->() { return &**this; }
  T& operator*() {
    if (!built_) built_ = build_(source_.Instantiate());
    return *built_;
  }

 private:
  ui::Template source_;
  std::function<std::unique_ptr<T>(View)> build_;
  std::unique_ptr<T> built_;
};

}  // namespace diraraz::ui
