// One scene is loaded at a time. Loads and destruction are only recorded when they are asked for
// and are carried out at the start of the next frame, so they are safe from inside any callback.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace diraraz {

class Scenes {
 public:
  // Builds a scene's components, through `Add`.
  using Builder = std::function<void()>;

  static void Register(std::string name, Builder builder);
  static bool IsRegistered(const std::string& name);

  // Of several requests in one frame the last one holds. The old scene is destroyed, the new one is
  // built and woken, `Changed` fires, and then its components start.
  static void Load(std::string name);

  // Empty until the first scene is loaded.
  static const std::string& Current();
  static Signal<>& Changed();

  // Makes a component that lives until the present scene ends.
  template <class T, class... Args>
  static T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), false));
  }

  // Makes a component that lives until the app ends.
  template <class T, class... Args>
  static T& AddPersistent(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), true));
  }

  // Ends a component that `Add` or `AddPersistent` made.
  static void Destroy(Component& component);

  // Runs after a scene has been destroyed and before the next one is built: the window's items go
  // only when it is told, and the next scene should take the place that they leave.
  using Clearing = void (*)();
  static void SetClearing(Clearing clearing);

  // For the frame loop only. True when a scene was loaded.
  static bool CarryOutChanges();
  static void UnloadAll();

 private:
  static Component& Adopt(std::unique_ptr<Component> component, bool persistent);
};

}  // namespace diraraz
