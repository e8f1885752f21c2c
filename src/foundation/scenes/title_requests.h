// What other scenes ask of the next visit to the title.
#pragma once

#include "platform/scene/app_state.h"

namespace diraraz {

struct TitleRequests {
  static TitleRequests& Get() { return AppState<TitleRequests>(); }

  // A takeover has changed the player: log in again.
  bool IsForceLogin = false;

  // The player has left online play for single play: the rules screen opens on the online rules of
  // the period (a `DateType`) whose room was shown last.
  bool isAutoOpenOnlineRule = false;
  int lastEntryOnlineRule = 0;

  // The player has asked for the stamp shop from another scene.
  bool IsForceStampShopOpen = false;

  // The remote configuration has been applied during this visit. Until then online play is shut.
  bool ConnectStart = false;
};

}  // namespace diraraz
