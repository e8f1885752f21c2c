// Lists what a card's reward brought, once the server has granted it. Opening records the rewards
// as received; closing after the beginner reward or the last line's finishes the card.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "economy/missions/mission_card.h"
#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

class MissionRewardGetDialog : public Owner {
 public:
  explicit MissionRewardGetDialog(ui::View view);

  // The rewards of lines minLine + 1 to maxLine. `finished` runs when the dialog closes after the
  // last line's reward.
  void DialogOpen(int minLine, int maxLine, std::function<void()> finished);
  void DialogOpenBeginner(std::function<void()> finished);

  bool IsActive() const { return dialog_.IsActive(); }

 private:
  void ClearRows();
  void AddRow(const MissionReward& reward);

  ui::View view_;
  DialogOpenClose dialog_;
  std::vector<ui::View> nodeList_;
  std::function<void()> finished_;
};

}  // namespace diraraz
