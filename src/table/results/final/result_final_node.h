// A row of the final result: the place and the points, the missions won, and for the user the
// winning streak and the coins. It is out of sight until it slides in.
#pragma once

#include "table/results/result_node_base.h"

namespace diraraz {

class ResultFinalNode : public ResultNodeBase {
 public:
  ResultFinalNode(ui::View row, const RoundEndPlayerData& player, int grade);

  void SlideIn() const;

  // False when there are no coins to pay.
  bool CoinAnimeStart(int getCoin) const;

 private:
  bool FinishedFirst() const { return data.afterRankDisconnect == 1; }
  void ShowAwards() const;
  void ShowWinStreak() const;
};

}  // namespace diraraz
