// The queue itself, apart from the table that drains it, so that whatever fills it needs no table.
#include "platform/scene/app_state.h"
#include "table/director/reserve_command_manager.h"

namespace diraraz {

std::deque<Command>& ReserveCommandManager::ReserveCommandList() {
  struct Queue {
    std::deque<Command> commands;
  };
  return AppState<Queue>().commands;
}

}  // namespace diraraz
