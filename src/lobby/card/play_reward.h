// The badge of the next play-count reward: games played over games needed, and the coins.
#pragma once

#include "platform/ui/view.h"
#include "session/records/mst_play_incentive_dto.h"

namespace diraraz {

class PlayReward {
 public:
  explicit PlayReward(const ui::View& view)
      : root_(view), playNumText_(view.Label("playNum")), coinNumText_(view.Label("coinNum")) {}

  // `hasX` writes "x" before the amount, as the announcement of a granted reward does.
  void SetInfo(const MstPlayIncentiveDto& dto, int kyoku, bool hasX) const;
  void SetActive(bool active) const { root_.SetActive(active); }

 private:
  ui::Node root_;
  ui::Label playNumText_;
  ui::Label coinNumText_;
};

}  // namespace diraraz
