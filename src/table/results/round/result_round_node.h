// A row of the round's result: the player's new rank, the gain, and the total that counts up.
#pragma once

#include "platform/scene/routine.h"
#include "table/results/result_node_base.h"

namespace diraraz {

class ResultRoundNode : public ResultNodeBase, public Owner {
 public:
  ResultRoundNode(ui::View row, const RoundEndPlayerData& player, int grade);

  void StartRoleUp() const;

 private:
  Routine RoleUp(int from, int to) const;
};

}  // namespace diraraz
