/*
 * Runs the score event's part of the home's opening, in a fixed order: the previous event's reward
 * and standing, then the button of the running event, then the help once. `SetUp` is a coroutine
 * that pauses while the reward is on screen, and the event record is fetched again from the lobby
 * state after that pause and at each tap.
 */
#include "lobby/group_battle/group_battle_manager.h"

#include "foundation/save/save_data.h"
#include "lobby/group_battle/group_battle_rules.h"
#include "session/lobby_state.h"

namespace diraraz {
namespace {

const GroupBattleJson* Json() {
  // The pointer leads into the lobby state and is good only until that record is replaced, so
  // callers fetch it anew and do not store it.
  const std::optional<OnlineJson>& online = LobbyState::Get().OnlineJsonData;
  return online && online->groupBattleJson ? &*online->groupBattleJson : nullptr;
}

}  // namespace

GroupBattleManager::GroupBattleManager(ui::Button button, GroupBattleDialog& groupBattleDialog)
    : button_(std::move(button)), groupBattleDialog_(groupBattleDialog) {
  button_.SetActive(false);
  button_.OnClick(*this, [this] { Open(); });
}

Routine GroupBattleManager::SetUp() {
  if (!Json()) co_return;
  if (const std::optional<GroupBattleData>& old = Json()->oldData) {
    // The server pays; every record that still carries the reward announces it again.
    if (const MstGroupBattleRewardDto* reward = GroupBattleRules::RewardToAnnounce(*old)) {
      groupBattleDialog_.rewardDialog.Open(
          reward->item_volume, reward->item_id,
          GroupBattleRules::RewardMessage(old->groupBattleInfo->myData->rank));
      // The old event's standing opens along with the reward, and the wait below ends only when
      // both are gone.
      groupBattleDialog_.SetUp(*old, old->groupBattleInfo, -1);
      co_await Until([this] {
        return !groupBattleDialog_.rewardDialog.IsActive() && !groupBattleDialog_.IsActive();
      });
    }
  }
  // The lobby record may have been replaced meanwhile.
  const GroupBattleJson* json = Json();
  const bool running = json && json->currentData;
  button_.SetActive(running);
  // Without a running event the button stays hidden and the help is not spent on this visit.
  if (!running) co_return;
  if (const std::optional<MstGroupBattleDto>& mst = json->currentData->mstGroupBattle) {
    // An end time that does not parse leaves the button's text as it was.
    if (auto end = GroupBattleRules::EndText(mst->end_datetime, "\nまで")) {
      button_.SetText(*end);
    }
  }
  if (!SaveData::GroupBattleHelpDialogOpened.Get()) {
    // Saved before the dialog opens, so the help counts as seen even if the player leaves while it
    // is up.
    SaveData::GroupBattleHelpDialogOpened.Set(true);
    groupBattleDialog_.OpenHelpDialog();
  }
}

void GroupBattleManager::Open() {
  const GroupBattleJson* json = Json();
  if (!json || !json->currentData) return;
  groupBattleDialog_.SetUp(*json->currentData, json->currentData->groupBattleInfo, -1);
}

}  // namespace diraraz
