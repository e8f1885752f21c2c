// The player's best scores in the score event, the game just played marked.
#pragma once

#include <optional>

#include "foundation/widgets/object_pool.h"
#include "platform/ui/view.h"
#include "session/records/group_battle_json.h"

namespace diraraz {

class GroupBattleScoreNode {
 public:
  explicit GroupBattleScoreNode(const ui::View& view);

  void SetUp(int score, bool nowUpdate) const;

 private:
  ui::Label scoreText_;
  ui::Image flame_;
};

class GroupBattleScoreLayout {
 public:
  explicit GroupBattleScoreLayout(ui::View view);

  // `getScore` is the score of the game just played, -1 for none.
  void SetUp(const std::optional<MstGroupBattleDto>& mstGroupBattle,
             const GroupBattleInfo* groupBattleInfo, int getScore);

 private:
  ui::View root_;
  ui::Label limitNumText_;
  ui::Template template_;
  ui::Node content_;
  std::optional<ObjectPool<GroupBattleScoreNode>> objectPool_;
};

}  // namespace diraraz
