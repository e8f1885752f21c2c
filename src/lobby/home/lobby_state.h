// What the online homes leave for the screens that come after them.
#pragma once

#include <optional>

#include "lobby/records/online_json.h"
#include "platform/scene/app_state.h"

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
};

}  // namespace diraraz
