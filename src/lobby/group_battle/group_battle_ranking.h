// The group's ranking in the score event: one row a player, the player's own place lit.
#pragma once

#include <vector>

#include "platform/scene/owner.h"
#include "platform/ui/view.h"
#include "session/records/group_battle_json.h"

namespace diraraz {

class GroupBattleRankingScroll;

class GroupBattleRankingNode {
 public:
  explicit GroupBattleRankingNode(ui::View view);

  void SetInfo(const GroupBattleRankingScroll& scroll, const GroupBattleInfo::RankingData& data,
               int rank, int myRank);

 private:
  ui::View view_;
  ui::Label mainName_;
  ui::Label rankText_;
  ui::Label pointText_;
  ui::Image gradeImage_;
  ui::Node myFilter_;
};

// Fills the rows of the list as they come into sight.
class GroupBattleRankingScroll : public Owner {
 public:
  explicit GroupBattleRankingScroll(ui::RecyclingList list);

  // Sorts the rows of `info` by rank, and shows them.
  void SetData(GroupBattleInfo& info);
  void OnUpdateItem(int index, const ui::View& row);
  // A tapped row: its name goes to the log.
  void SelectNode(const ui::View& node) const;

  int Max() const { return max_; }
  int MyRank() const { return myRank_; }

 private:
  ui::RecyclingList list_;
  // The row objects that answer a tap; the list reuses them as it scrolls.
  std::vector<ui::View> tappableRows_;
  const GroupBattleInfo* info_ = nullptr;
  int myRank_ = 0;
  int max_ = -1;
};

class GroupBattleRankingLayout {
 public:
  explicit GroupBattleRankingLayout(ui::View view);

  // `inGame`: after a game only the player's scores are shown.
  void SetUp(GroupBattleData* data, GroupBattleInfo* groupBattleInfo, bool inGame);

 private:
  ui::View root_;
  ui::RecyclingList list_;
  GroupBattleRankingScroll rankingScroll_;
  ui::Node noDataObje_;
  ui::Label noDataText_;
};

}  // namespace diraraz
