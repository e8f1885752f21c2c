// The score event's dialog: the group's ranking, the player's best scores, the reward table and
// the help. It stands in the online home and, after a game, at the card table, which shows the
// scores alone.
#pragma once

#include <functional>
#include <optional>

#include "foundation/dialogs/dialog_open_close.h"
#include "lobby/group_battle/group_battle_ranking.h"
#include "lobby/group_battle/group_battle_score.h"
#include "records/ranking/ranking_reward_dialog.h"
#include "records/ranking/ranking_reward_view_dialog.h"

namespace diraraz {

class GroupBattleDialog : public Owner {
 public:
  // A dialog that `takesTurns` waits for the other pop-ups that open by themselves, as it does
  // over the result of a game.
  explicit GroupBattleDialog(ui::View view, bool takesTurns = false);

  // `getScore` is the score just earned, -1 for none; `closeAction` runs once the dialog has shut.
  void SetUp(const GroupBattleData& data, const std::optional<GroupBattleInfo>& groupBattleInfo,
             int getScore, std::function<void()> closeAction = {});

  // On screen, or waiting for its turn to be.
  bool IsActive() const { return dialog_.IsActive() || dialog_.IsWaiting(); }

  void NowRankingRewardViewDialog();
  void OpenRankingRewardViewDialog(const std::vector<MstGroupBattleRewardDto>& rewardList);
  void OpenHelpDialog();

  RankingRewardDialog rewardDialog;

 private:
  DialogOpenClose dialog_;
  GroupBattleRankingLayout groupBattleRankingLayout_;
  GroupBattleScoreLayout groupBattleScoreLayout_;
  RankingRewardViewDialog rankingRewardViewDialog_;
  DialogOpenClose helpDialog_;
  ui::Label helpDialogText_;
  std::optional<GroupBattleData> data_;
};

}  // namespace diraraz
