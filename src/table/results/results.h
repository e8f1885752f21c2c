// The dialogs that end a round, and the way from one to the next: the round's result, then at the
// end of a game the roulette of its missions and their table, if it had any, and the final result.
// Its view is a `Results`, and no dialog is built before its turn.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/view.h"
#include "table/results/result_host.h"
#include "table/round_result.h"

namespace diraraz {

class FriendBonusDialog;
class ResultFinalBonusDialog;
class ResultFinalDialog;
class ResultRoundDialog;

class Results {
 public:
  Results(ui::View view, ResultHost& host);
  ~Results();

  // Opens the round's result, in place of any that is shown.
  void Open(RoundResult result);

  // What an online table says while it waits for the next round. Nothing before `Open`.
  void SetNextRoundWaitText(std::string_view text) const;

  // The player may no longer leave the wait for an online room from the dialogs that are open.
  void HideLeaveMatching() const;

 private:
  void OpenResultBonusDialog();
  void OpenResultFinalBonusDialog();
  void OpenResultFinalDialog();

  ui::View view_;
  ResultHost& host_;
  RoundResult result_;
  std::unique_ptr<ResultRoundDialog> resultRoundDialog_;
  std::unique_ptr<FriendBonusDialog> friendBonusDialog_;
  std::unique_ptr<ResultFinalBonusDialog> resultFinalBonusDialog_;
  std::unique_ptr<ResultFinalDialog> resultFinalDialog_;
};

}  // namespace diraraz
