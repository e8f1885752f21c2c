/*
 * Registers the debug scene and fills the hooks through which the table, the screens and the
 * server status reach the developers' tools. The scene and the table's panel are not built here
 * but by the registered factories, when they are asked for. The switches are handed over as
 * functions, so each call reads their present value.
 */
#include "debug/debug_tools.h"

#include <memory>
#include <string>

#include "debug/command/command_debug_manager.h"
#include "debug/debug_setting.h"
#include "debug/diraraz_debug_manager.h"
#include "debug/hand/hand_debug_manager.h"
#include "debug/maintenance_debug_data.h"
#include "debug/screens/screen_tools.h"
#include "foundation/scenes/scene_name.h"
#include "platform/scene/scenes.h"
#include "server/status/mst_manager.h"
#include "table/table_tools.h"

namespace diraraz {

void InstallDebugTools() {
  Scenes::Register(std::string(ToString(SceneName::DebugSetting)),
                   [] { Scenes::Add<DebugSetting>(); });
  TableTools::Register({
      .make = [](ui::View place) -> std::unique_ptr<TableTools> {
        return std::make_unique<DirarazDebugManager>(std::move(place));
      },
      .fullOpen = HandDebugManager::FullOpen,
      .userRandomPlay = HandDebugManager::UserRamdomPlay,
      .picksMoves = CommandDebugManager::IsActive,
      .takeOffer =
          [](const std::vector<Command>& offer, TableTools::Answer answer) {
            // The debugger exists only along with a table's panel; without one the offer is
            // declined and `answer` is left unmoved.
            CommandDebugManager* debugger = CommandDebugManager::Current();
            if (!debugger) return false;
            debugger->AddCommand(offer, std::move(answer));
            return true;
          },
  });
  InstallScreenTools();
  MstManager::SetArrivalHook(
      [](MstManagerJson& status) { MaintenanceDebugData::Get().Simulate(status); });
}

}  // namespace diraraz
