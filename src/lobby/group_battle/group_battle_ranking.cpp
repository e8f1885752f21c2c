/*
 * Draws the group's ranking as a recycled list. The layout chooses between hiding, a hint without
 * rows, and the list; the scroll sorts the records and fills each row on demand through a
 * short-lived node. The scroll keeps a pointer to the caller's records, so they must outlive the
 * rows on show.
 */
#include "lobby/group_battle/group_battle_ranking.h"

#include <algorithm>

#include "base/log.h"
#include "foundation/save/save_data.h"
#include "foundation/sprites/sprite_manager.h"
#include "lobby/group_battle/group_battle_rules.h"
#include "records/ranking/online_ranking_node.h"

namespace diraraz {

GroupBattleRankingNode::GroupBattleRankingNode(ui::View view)
    : view_(view),
      mainName_(view.Label("mainName")),
      rankText_(view.Label("rankText")),
      pointText_(view.Label("pointText")),
      gradeImage_(view.Image("gradeImage")),
      myFilter_(view.Child("myFilter")) {}

void GroupBattleRankingNode::SetInfo(const GroupBattleRankingScroll& /*scroll*/,
                                     const GroupBattleInfo::RankingData& data, int rank,
                                     int myRank) {
  // Other players chose these names: plain text.
  mainName_.SetText(SaveData::NameCheck(data.name));
  rankText_.SetText(OnlineRankingNode::GetRankString(rank));
  gradeImage_.SetPicture(SpriteManager::GetGradeSprite(data.grade));
  pointText_.SetRichText(GroupBattleRules::PointText(data.score));
  // Players who share the own rank have their rows lit too.
  myFilter_.SetActive(GroupBattleRules::IsMyRank(rank, myRank));
}

GroupBattleRankingScroll::GroupBattleRankingScroll(ui::RecyclingList list)
    : list_(std::move(list)) {
  list_.OnRowShown(*this, [this](ui::View row, int index) { OnUpdateItem(index, row); });
}

void GroupBattleRankingScroll::SetData(GroupBattleInfo& info) {
  info_ = &info;
  myRank_ = GroupBattleRules::MyRank(info);
  // Sorts the caller's records in place. Order, own rank and row count are all set before the list
  // gets its count, because filling a row reads them.
  GroupBattleRules::SortByRank(info.rankingDatas);
  max_ = static_cast<int>(info.rankingDatas.size());
  list_.SetCount(max_);
}

void GroupBattleRankingScroll::OnUpdateItem(int index, const ui::View& row) {
  // An index beyond the data, or a row asked for before `SetData`, is hidden instead of read.
  if (!info_ || index < 0 || index >= max_) return row.SetActive(false);
  // Row views that no longer exist are dropped first, so the list of known rows does not grow with
  // dead ones.
  std::erase_if(tappableRows_, [](const ui::View& gone) { return !gone; });
  // The list shows the same row object again for other indices. It gets its tap handler at its
  // first showing only; a second one would make a single tap count twice.
  if (std::ranges::find(tappableRows_, row) == tappableRows_.end()) {
    tappableRows_.push_back(row);
    ui::Button(row).OnClick(*this, [this, row] { SelectNode(row); });
  }
  const GroupBattleInfo::RankingData& data = info_->rankingDatas[static_cast<std::size_t>(index)];
  // The shown rank is the record's own, not the index plus one, so equal ranks read the same.
  GroupBattleRankingNode(row).SetInfo(*this, data, data.rank, myRank_);
  row.SetActive(true);
}

void GroupBattleRankingScroll::SelectNode(const ui::View& node) const {
  LogInfo("{}", node.GetText("objectName"));
}

GroupBattleRankingLayout::GroupBattleRankingLayout(ui::View view)
    : root_(view),
      list_(view.List("rankingScroll")),
      rankingScroll_(list_),
      noDataObje_(view.Child("noDataObje")),
      noDataText_(view.Label("noDataText")) {}

void GroupBattleRankingLayout::SetUp(GroupBattleData* data, GroupBattleInfo* groupBattleInfo,
                                     bool inGame) {
  if (!data || inGame) return root_.SetActive(false);
  root_.SetActive(true);
  const bool hasRows = groupBattleInfo && !groupBattleInfo->rankingDatas.empty();
  noDataObje_.SetActive(!hasRows);
  list_.SetActive(hasRows);
  if (!hasRows) {
    // Takes away the rows of an earlier set-up, since the scroll itself is not told of the missing
    // data.
    list_.SetCount(0);
    noDataText_.SetText(GroupBattleRules::NoDataText(data->mstGroupBattle));
    return;
  }
  rankingScroll_.SetData(*groupBattleInfo);
  const int myRank = rankingScroll_.MyRank();
  const float rowHeight = list_.GetFloat("rowHeight");
  // A player without a rank starts at the top of the list.
  list_.SetOffset(
      myRank >= 1 ? GroupBattleRules::ScrollPosition(rowHeight, myRank, rankingScroll_.Max()) : 0);
}

}  // namespace diraraz
