// Moves that were written down beforehand, such as a tutorial's script. They wait in one queue,
// which outlasts the table: whoever fills it empties it first, and decides when to drain it.
#pragma once

#include <deque>
#include <functional>

#include "engine/command.h"

namespace diraraz {

class DirarazManager;

class ReserveCommandManager {
 public:
  explicit ReserveCommandManager(DirarazManager& director) : dirarazManager_(director) {}

  static std::deque<Command>& ReserveCommandList();

  // Hands the first move to the engine. `callback` hears of it when it is accepted; a refused move
  // is dropped.
  void AddReserveCommand(const std::function<void(const Command&)>& callback = {}) const;

 private:
  DirarazManager& dirarazManager_;
};

}  // namespace diraraz
