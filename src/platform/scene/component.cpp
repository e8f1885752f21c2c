/*
 * Keeps a list of live components in order of construction and walks it for each callback. Each
 * component moves from built to awake to started, and a walk reaches only those at the stage it
 * asks for.
 */
#include "platform/scene/component.h"

#include <algorithm>
#include <vector>

#include "platform/scene/guarded.h"

namespace diraraz {
namespace {

// A destroyed component leaves a null behind, so a walk by index survives whatever a callback does.
struct Registry {
  std::vector<Component*> components;
};

std::vector<Component*>& All() { return AppState<Registry>().components; }

}  // namespace

Component::Component() { All().push_back(this); }

Component::~Component() {
  // Searched from the back, as members are destroyed in the reverse order of their construction.
  // It may find nothing once the registry itself has been reset.
  const auto entry = std::find(All().rbegin(), All().rend(), this);
  if (entry != All().rend()) *entry = nullptr;
}

template <class Call>
void Components::ForEachAt(Component::Stage stage, Call call) {
  const auto& all = All();
  // The size is read anew each turn, so a component built by a callback is reached in the same
  // walk if its stage fits.
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] && all[i]->stage_ == stage) Guarded([&] { call(*all[i]); });
  }
}

void Components::WakeNew() {
  ForEachAt(Component::Stage::Built, [](Component& component) {
    // Set before the call, so an Awake that throws is not repeated.
    component.stage_ = Component::Stage::Awake;
    component.Awake();
  });
}

void Components::StartNew() {
  ForEachAt(Component::Stage::Awake, [](Component& component) {
    component.stage_ = Component::Stage::Started;
    component.Start();
  });
}

void Components::Update() {
  // The nulls are cleared before the walk, as erasing during it would shift the indices.
  std::erase(All(), nullptr);
  ForEachAt(Component::Stage::Started, [](Component& component) {
    if (component.enabled_) component.Update();
  });
}

void Components::Pause(bool pause) {
  ForEachAt(Component::Stage::Started,
            [&](Component& component) { component.OnApplicationPause(pause); });
}

void Components::Focus(bool hasFocus) {
  ForEachAt(Component::Stage::Started,
            [&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Components::Quit() {
  ForEachAt(Component::Stage::Started, [](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace diraraz
