// Where the developers' tools join the card table, which knows them only through this.
//
// A build with the tools registers them as the app starts; a build without them registers nothing,
// so the table builds no part of theirs and every seat hook answers as in normal play. All of it
// asks the debug switch first, which such a build has fixed to off.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/command.h"
#include "foundation/settings/debug_switch.h"
#include "platform/scene/app_state.h"
#include "platform/scene/component.h"
#include "platform/ui/view.h"

namespace diraraz {

class DirarazManager;

// The tools' part of one table scene.
class TableTools : public Component {
 public:
  // A computer seat's answer to a move that the developer picked: true when it took the move,
  // which it then plays.
  using Answer = std::function<bool(const Command&)>;

  struct Hooks {
    // Builds the tools' part into the table's place for it, as the table scene is built.
    std::function<std::unique_ptr<TableTools>(ui::View place)> make;
    // Shows the other seats' cards face up.
    std::function<bool()> fullOpen;
    // Has the user's seat play a random lawful move at once.
    std::function<bool()> userRandomPlay;
    // Whether the developer picks the computer seats' moves and may feed moves to the table.
    std::function<bool()> picksMoves;
    // Hands a computer seat's offer to the developer. False when nobody takes it.
    std::function<bool(const std::vector<Command>& offer, Answer answer)> takeOffer;
  };

  static void Register(Hooks hooks) { AppState<Hooks>() = std::move(hooks); }

  // Null unless the tools are registered and the switch is on.
  static std::unique_ptr<TableTools> Make(ui::View place) {
    const Hooks& hooks = AppState<Hooks>();
    return DebugSwitch::On() && hooks.make ? hooks.make(std::move(place)) : nullptr;
  }

  // The director of the round that has just been built.
  virtual void Init(DirarazManager& director) = 0;

  static bool FullOpen() { return Ask(&Hooks::fullOpen); }
  static bool UserRandomPlay() { return Ask(&Hooks::userRandomPlay); }
  static bool PicksMoves() { return Ask(&Hooks::picksMoves); }
  static bool TakeOffer(const std::vector<Command>& offer, Answer answer) {
    const Hooks& hooks = AppState<Hooks>();
    return DebugSwitch::On() && hooks.takeOffer && hooks.takeOffer(offer, std::move(answer));
  }

 private:
  static bool Ask(std::function<bool()> Hooks::*hook) {
    const Hooks& hooks = AppState<Hooks>();
    return DebugSwitch::On() && hooks.*hook && (hooks.*hook)();
  }
};

}  // namespace diraraz
