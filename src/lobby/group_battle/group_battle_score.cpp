/*
 * Fills the score panel from the event's master row and the player's record, or hides it when
 * either is missing. GroupBattleRules works out the rows and texts; the layout hands each row to a
 * pooled node.
 */
#include "lobby/group_battle/group_battle_score.h"

#include "lobby/group_battle/group_battle_rules.h"

namespace diraraz {
namespace {

constexpr Color kNowUpdateColor{0xFFF3BD};
constexpr Color kNormalColor{0xFFFFFF};

}  // namespace

GroupBattleScoreNode::GroupBattleScoreNode(const ui::View& view)
    : scoreText_(view.Label("scoreText")), flame_(view.Image("flame")) {}

void GroupBattleScoreNode::SetUp(int score, bool nowUpdate) const {
  scoreText_.SetRichText(GroupBattleRules::ScoreText(score));
  // The plain color is set too, because a pooled node may still carry the tint of its earlier row.
  flame_.SetTint(nowUpdate ? kNowUpdateColor : kNormalColor);
}

GroupBattleScoreLayout::GroupBattleScoreLayout(ui::View view)
    : root_(view),
      limitNumText_(view.Label("limitNumText")),
      template_(view.Template("scoreNode")),
      content_(view.Child("content")) {}

void GroupBattleScoreLayout::SetUp(const std::optional<MstGroupBattleDto>& mstGroupBattle,
                                   const GroupBattleInfo* groupBattleInfo, int getScore) {
  if (!mstGroupBattle || !groupBattleInfo) return root_.SetActive(false);
  root_.SetActive(true);
  // Without an end text the label keeps what it showed before.
  if (auto end = GroupBattleRules::EndText(mstGroupBattle->end_datetime, "まで")) {
    limitNumText_.SetText(*end);
  }
  // The pool is made once and kept; clearing it first keeps a repeated call from adding to the old
  // rows.
  if (!objectPool_) objectPool_.emplace(template_, content_);
  objectPool_->Clear();
  for (const GroupBattleRules::ScoreRow& row :
       GroupBattleRules::ScoreRows(*groupBattleInfo, getScore)) {
    objectPool_->GetObject().SetUp(row.score, row.nowUpdate);
  }
}

}  // namespace diraraz
