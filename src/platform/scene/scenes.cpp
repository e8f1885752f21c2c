/*
 * Owns all components in two lists, one for the present scene and one for those that outlive it.
 * `Load` and `Destroy` only leave notes in the shared `World`; `CarryOutChanges` acts on them
 * later, ending the doomed components first and swapping the scene after that. `Adopt`, by
 * contrast, adds to a list at once.
 */
#include "platform/scene/scenes.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "base/log.h"

namespace diraraz {
namespace {

using ComponentList = std::vector<std::unique_ptr<Component>>;

struct World {
  std::map<std::string, Scenes::Builder> builders;
  std::string current;
  std::optional<std::string> requested;
  Signal<> changed;
  ComponentList persistent;
  ComponentList inScene;
  std::vector<Weak<Component>> doomed;
};

World& TheWorld() { return AppState<World>(); }

// Of the process, as the window is.
Scenes::Clearing clearing = nullptr;

// A component is off the list before its destructor runs, which may add or destroy others.
void DestroyOne(ComponentList& list, const Component* component) {
  const auto entry = std::ranges::find(list, component, &std::unique_ptr<Component>::get);
  if (entry == list.end()) return;
  const auto taken = std::move(*entry);
  list.erase(entry);
  taken->DropBound();
}

// Looks at the end of the list afresh each time, so a component that a destructor adds meanwhile
// is destroyed too.
void DestroyYoungestFirst(ComponentList& list) {
  while (!list.empty()) DestroyOne(list, list.back().get());
}

void Swap(World& world, std::string name) {
  DestroyYoungestFirst(world.inScene);
  if (clearing) clearing();
  world.current = std::move(name);
  // The name is already set, so the builder sees its own scene as `Current`. `at` finds an entry
  // because `Load` lets only registered names through and none are ever removed.
  Guarded(world.builders.at(world.current));
  Components::WakeNew();
  world.changed.Emit();
  Components::StartNew();
}

}  // namespace

void Scenes::Register(std::string name, Builder builder) {
  TheWorld().builders.insert_or_assign(std::move(name), std::move(builder));
}

void Scenes::SetClearing(Clearing action) { clearing = action; }

bool Scenes::IsRegistered(const std::string& name) { return TheWorld().builders.contains(name); }

void Scenes::Load(std::string name) {
  if (!IsRegistered(name)) return LogError("There is no scene named \"{}\"", name);
  TheWorld().requested = std::move(name);
}

const std::string& Scenes::Current() { return TheWorld().current; }

Signal<>& Scenes::Changed() { return TheWorld().changed; }

void Scenes::Destroy(Component& component) { TheWorld().doomed.emplace_back(&component); }

bool Scenes::CarryOutChanges() {
  World& world = TheWorld();
  // The list is taken out first: a destructor that dooms another component adds to a new list,
  // which waits for the next call.
  for (const auto& component : std::exchange(world.doomed, {})) {
    DestroyOne(world.inScene, component.Get());
    DestroyOne(world.persistent, component.Get());
  }
  // Cleared before the swap, so a `Load` made while the new scene is being built is kept for the
  // next call.
  auto name = std::exchange(world.requested, std::nullopt);
  if (name) Swap(world, std::move(*name));
  return name.has_value();
}

void Scenes::UnloadAll() {
  DestroyYoungestFirst(TheWorld().inScene);
  DestroyYoungestFirst(TheWorld().persistent);
}

Component& Scenes::Adopt(std::unique_ptr<Component> component, bool persistent) {
  return *(persistent ? TheWorld().persistent : TheWorld().inScene)
              .emplace_back(std::move(component));
}

}  // namespace diraraz
