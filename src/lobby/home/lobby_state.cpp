/*
 * A game server number alone is enough to restore; a result server number also needs a saved room
 * id.
 */
#include "lobby/home/lobby_state.h"

#include "foundation/save/save_data.h"

namespace diraraz {

bool LobbyState::Restore() const {
  if (!OnlineJsonData) return false;
  return OnlineJsonData->server_no > 0 ||
         (OnlineJsonData->server_no_result > 0 && !SaveData::RoomIdSave.Get().empty());
}

}  // namespace diraraz
