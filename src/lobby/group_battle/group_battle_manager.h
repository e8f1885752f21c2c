// The score event's entry on the online home: the reward of the previous event, the button with
// the end of the running one, and the help at the first visit.
#pragma once

#include "lobby/group_battle/group_battle_dialog.h"
#include "platform/scene/routine.h"

namespace diraraz {

class GroupBattleManager : public Owner {
 public:
  // `button` stays hidden until a running event shows it, and tells when that event ends.
  GroupBattleManager(ui::Button button, GroupBattleDialog& groupBattleDialog);

  // Part of the home's opening; ends once the previous event's reward has been seen.
  Routine SetUp();

  // The event button: the running event's dialog.
  void Open();

 private:
  ui::Button button_;
  GroupBattleDialog& groupBattleDialog_;
};

}  // namespace diraraz
