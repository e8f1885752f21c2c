/*
 * Builds one row for each reward when it opens and holds a callback until it closes. Both ways of
 * opening save the received line count, replace the rows and set `finished_` anew, so nothing
 * carries over from the opening before. The close event then runs the callback, if that opening
 * left one.
 */
#include "economy/missions/mission_reward_get_dialog.h"

#include <algorithm>
#include <utility>

#include "economy/stamps/stamp_effect.h"
#include "foundation/save/save_data.h"

namespace diraraz {

MissionRewardGetDialog::MissionRewardGetDialog(ui::View view)
    : view_(std::move(view)), dialog_(view_.Child("rewardFrame")) {
  // Whatever closes it, the back key too, may finish the card.
  dialog_.CloseOn("rewardClose");
  dialog_.closeStartEvent.Subscribe(*this, [this] {
    // Emptied before it runs, so a second close cannot finish the card twice, and a callback that
    // opens the dialog again does not lose the new one.
    if (auto finished = std::exchange(finished_, {})) finished();
  });
}

void MissionRewardGetDialog::DialogOpen(int minLine, int maxLine, std::function<void()> finished) {
  const auto rewards = MissionCard::Rewards();
  maxLine = std::clamp(maxLine, 0, MissionCard::kMaxLine);
  // `maxLine` is clamped first because it is the upper bound here, and a bound below 0 would make
  // `std::clamp` undefined.
  minLine = std::clamp(minLine, 0, maxLine);
  dialog_.Open();
  SaveData::MissionRewardLineSave.Set(maxLine);
  ClearRows();
  // From 2 to 4 lines this adds entries 2 and 3, the 20 coins of the third line and stamp 56 of
  // the fourth. Equal counts add no row.
  for (int line = minLine; line < maxLine; ++line) AddRow(rewards[line]);
  finished_ = maxLine >= MissionCard::kMaxLine ? std::move(finished) : nullptr;
}

void MissionRewardGetDialog::DialogOpenBeginner(std::function<void()> finished) {
  // The beginner reward belongs to no line, so the count of received lines starts from 0.
  SaveData::MissionRewardLineSave.Set(0);
  dialog_.Open();
  ClearRows();
  AddRow({RewardType::Stamp, MissionCard::BeginnerMissionRewardStampId, 1});
  finished_ = std::move(finished);
}

void MissionRewardGetDialog::ClearRows() {
  for (const ui::View& row : nodeList_) row.Destroy();
  nodeList_.clear();
}

void MissionRewardGetDialog::AddRow(const MissionReward& reward) {
  const ui::View row = view_.Template("node").Instantiate(view_.Child("nodeParent"));
  const bool isStamp = reward.kind == RewardType::Stamp;
  row.Child("stampScale").SetActive(isStamp);
  row.Child("coinObje").SetActive(!isStamp);
  if (isStamp) {
    StampEffect::SetUp(view_.Template("rewardStamp").Instantiate(row.Child("stampScale")),
                       reward.id);
  } else {
    row.Label("coinNumText").SetText(std::to_string(reward.count));
  }
  row.SetActive(true);
  nodeList_.push_back(row);
}

}  // namespace diraraz
