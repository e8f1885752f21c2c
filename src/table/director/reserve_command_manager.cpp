#include "table/director/reserve_command_manager.h"

#include "base/log.h"
#include "table/diraraz_manager.h"

namespace diraraz {

void ReserveCommandManager::AddReserveCommand(
    const std::function<void(const Command&)>& callback) const {
  std::deque<Command>& queue = ReserveCommandList();
  if (queue.empty()) return;
  const Command command = queue.front();
  queue.pop_front();

  if (dirarazManager_.AddCommand(command)) {
    if (callback) callback(command);
  } else if (!TableMode::TutorialMode()) {  // There the user has often made the move by hand.
    LogError("AddReserveCommand error : {}", command.ToString());
  }
}

}  // namespace diraraz
