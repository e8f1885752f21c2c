/*
 * Fills and opens the score event's dialog and the reward table and help that belong to it.
 * `SetUp` copies the event into `data_`, hands that copy to the ranking and score layouts, and
 * opens the dialog last, when both are filled. The reward button later reads its table from the
 * same copy.
 */
#include "lobby/group_battle/group_battle_dialog.h"

#include "foundation/scenes/scene_change.h"
#include "lobby/group_battle/group_battle_rules.h"

namespace diraraz {

GroupBattleDialog::GroupBattleDialog(ui::View view, bool takesTurns)
    : rewardDialog(view.Child("rewardDialog")),
      dialog_(view.Child("groupBattleDialog"), {.waitOpen = takesTurns}),
      groupBattleRankingLayout_(view.Child("groupBattleRankingLayout")),
      groupBattleScoreLayout_(view.Child("groupBattleScoreLayout")),
      rankingRewardViewDialog_(view.Child("rankingRewardViewDialog")),
      helpDialog_(view.Child("helpDialog")),
      helpDialogText_(view.Label("helpDialogText")) {
  dialog_.CloseOn("close");
  helpDialog_.CloseOn("close");
  view.Child("groupBattleDialog").Button("help").OnClick(*this, [this] { OpenHelpDialog(); });
  view.Child("groupBattleDialog").Button("reward").OnClick(*this, [this] {
    NowRankingRewardViewDialog();
  });
}

void GroupBattleDialog::SetUp(const GroupBattleData& data,
                              const std::optional<GroupBattleInfo>& groupBattleInfo, int getScore,
                              std::function<void()> closeAction) {
  // Kept as a member because the ranking scroll holds a pointer to the standing and reads it
  // whenever a row comes into sight, long after this call has returned.
  data_ = data;
  // The shown standing is the dialog's own copy, which the ranking sorts.
  std::optional<GroupBattleInfo>& info = data_->groupBattleInfo;
  // The standing passed in replaces the one inside `data`, even when it is empty; the layouts then
  // get a null pointer.
  info = groupBattleInfo;
  // In the game scene the ranking layout hides itself, which leaves the scores.
  groupBattleRankingLayout_.SetUp(&*data_, info ? &*info : nullptr,
                                  SceneChange::IsCurrent(SceneName::Game));
  groupBattleScoreLayout_.SetUp(data_->mstGroupBattle, info ? &*info : nullptr, getScore);
  dialog_.SetCloseAction(std::move(closeAction));
  dialog_.Open();
}

void GroupBattleDialog::NowRankingRewardViewDialog() {
  // Before the first `SetUp`, or with an empty reward list, the button does nothing.
  if (data_ && !data_->rewardList.empty()) OpenRankingRewardViewDialog(data_->rewardList);
}

void GroupBattleDialog::OpenRankingRewardViewDialog(
    const std::vector<MstGroupBattleRewardDto>& rewardList) {
  std::vector<RankingRewardRow> rows;
  // The event's reward records are turned into the rows that the shared reward table takes.
  for (const MstGroupBattleRewardDto& reward : rewardList) {
    rows.push_back({reward.rank, reward.item_id, reward.item_volume});
  }
  rankingRewardViewDialog_.Open(rows);
}

void GroupBattleDialog::OpenHelpDialog() {
  helpDialogText_.SetText(GroupBattleRules::HelpText());
  helpDialog_.Open();
}

}  // namespace diraraz
