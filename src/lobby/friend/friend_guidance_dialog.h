// Shown after a friend game: a stamp that the player does not own yet, with what unlocks it, and
// the ways to the online home, to single play and to the stamp shop.
#pragma once

#include <functional>

#include "foundation/dialogs/dialog_open_close.h"
#include "lobby/gate/online_maintenance_dialog.h"

namespace diraraz {

class FriendGuidanceDialog : public Owner {
 public:
  // The table starts a single game with `startCPU`. The stamp button is shown only with
  // `openStampShop`, which opens the shop on its stamp page, or its effect page when told true.
  FriendGuidanceDialog(ui::View view, std::function<void()> startCPU,
                       std::function<void(bool effectTab)> openStampShop = {});

  void Open();

  void OnlineHome();
  void Single() const;
  void Stamp() const;

 private:
  void CreateStamp(int id);

  ui::View view_;
  DialogOpenClose dialog_;
  ui::Lazy<OnlineMaintenanceDialog> onlineMaintenanceDialog_;
  std::function<void()> startCPU_;
  std::function<void(bool effectTab)> openStampShop_;
  ui::View stamp_;
  int stampId_ = 0;
};

}  // namespace diraraz
