// A place on one of the game's screens for the developers' own controls.
//
// The screen leaves an empty item there and hands it to `Fill` with itself as it is built. A build
// with the tools registers what goes into each kind of screen as the app starts; a build without
// them registers nothing, so the place stays empty and hidden, and the screen carries none of
// their captions or handlers. The controls act through the screen's public operations.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "foundation/widgets/debug_object.h"
#include "platform/scene/app_state.h"
#include "platform/scene/owner.h"
#include "platform/ui/node.h"

namespace diraraz {

// What the tools put into one place. It lives as long as its screen.
class DebugControls : public Owner {
 public:
  virtual ~DebugControls() = default;
};

template <class Screen>
class DebugPlace {
 public:
  using Filler = std::function<std::unique_ptr<DebugControls>(ui::Node place, Screen& screen)>;

  static void Register(Filler filler) { AppState<State>().filler = std::move(filler); }

  // Null, with the place hidden, unless the tools are registered and the switch is on.
  static std::unique_ptr<DebugControls> Fill(const ui::Node& place, Screen& screen) {
    DebugObject::Mark(place);
    const Filler& filler = AppState<State>().filler;
    return DebugSwitch::On() && filler ? filler(place, screen) : nullptr;
  }

 private:
  struct State {
    Filler filler;
  };
};

}  // namespace diraraz
