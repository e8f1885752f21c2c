// The missions of a finished friend game: a block for each, with every player's record and place,
// and a mark on the winners.
#pragma once

#include "lobby/friend/friend_bonus_help_dialog.h"
#include "table/results/result_dialog_base.h"

namespace diraraz {

class ResultFinalBonusDialog : public ResultDialogBase {
 public:
  ResultFinalBonusDialog(ui::View view, ResultHost& host, const RoundResult& result);

  void Open(Action openResultFinalDialog);

 private:
  void AddBlock(MissionType type) const;

  FriendBonusHelpDialog friendBonusHelpDialog_;
};

}  // namespace diraraz
