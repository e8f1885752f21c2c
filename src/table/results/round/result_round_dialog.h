// The result of one round. The players first stand by the ranks that they held in it, then slide
// into the order of their new ones, and their points count up. After that it offers the way on.
#pragma once

#include <deque>

#include "table/results/result_dialog_base.h"
#include "table/results/round/result_round_node.h"

namespace diraraz {

class ResultRoundDialog : public ResultDialogBase {
 public:
  ResultRoundDialog(ui::View view, ResultHost& host, const RoundResult& result);

  // `afterGame` opens the next dialog, when the round was the game's last.
  void Open(Action afterGame);

  void SetNextRoundWaitText(std::string_view text) const;

 private:
  void ShowRound() const;
  void OfferWaysOn(Action afterGame);
  Routine SetUp();
  void SlideIntoNewOrder() const;

  std::deque<ResultRoundNode> rows_;
};

}  // namespace diraraz
