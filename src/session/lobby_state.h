// What the online homes leave for the screens that come after them.
#pragma once

#include <optional>

#include "platform/scene/app_state.h"
#include "session/records/mst_room_dto.h"
#include "session/records/online_json.h"

namespace diraraz {

struct LobbyState {
  static LobbyState& Get() { return AppState<LobbyState>(); }

  // The lobby record of the last load that succeeded. It is replaced, but never cleared.
  std::optional<OnlineJson> OnlineJsonData;

  // The fee of the matching under way, until the start of the game books it.
  int UseCoin = 0;

  // The table asks the online home to look for the next match as soon as it opens.
  bool AutoNextMatching = false;

  // The online home asks the title to offer a single game under the online rules.
  bool OnlineCancelSinglePlay = false;

  // Whether an interrupted online game, or at least its result, waits on a server.
  bool Restore() const;

  // The room of a public kind that the player plays in now, or nothing without one. Room `d`
  // follows the stage of the month; the others the player's grade, up to the first room that is
  // closed or out of reach. A copy, so that a reload of the lobby record cannot pull it away.
  std::optional<MstRoomDto> GetNowRoom(RoomType roomType) const;
  // Room `d` by stage, and the stage that it went by.
  std::optional<MstRoomDto> GetNowRoom(RoomType roomType, DateType& dateId) const;
};

}  // namespace diraraz
