/*
 * Fills a read-only dialog with a ranked player's name and rules. SetInfo takes the rows from
 * OnlineRuleManager::GetRuleData, the same source as the room's rule view, and sets up one pooled
 * node for each.
 */
#include "lobby/limit/limit_user_rule_dialog.h"

#include "base/outside_text.h"

namespace diraraz {

void LimitUserRuleNode::SetUp(LimitUserRuleDialog& dialog, const OnlineRuleRow& row) {
  dialog_ = &dialog;
  ruleName_.SetText(OnlineRuleNode::Label(*row.rulePack, *row.ruleData));
  ruleInfo_.SetText(row.valueString);
}

LimitUserRuleDialog::LimitUserRuleDialog(ui::View view)
    : view_(std::move(view)), dialog_(view_), title_(view_.Label("title")) {
  dialog_.CloseOn("close");
  dialog_.CloseOn("ok");
}

void LimitUserRuleDialog::SetInfo(const TblLimitRankingDto* rankingNode,
                                  const std::optional<RuleSet>& ruleSet) {
  if (!ruleSet || !rankingNode) return;
  title_.SetText(ShownName(rankingNode->name));
  const ui::View rows = view_.Child("ruleRows");
  // The pool is made at the first call and reused; clearing it before the new rows keeps those of
  // the last player out.
  if (!objectPool_) objectPool_.emplace(view_.Template("ruleRow"), rows);
  objectPool_->Clear();
  const std::vector<OnlineRuleRow> shown = OnlineRuleManager::GetRuleData(ruleSet->rules);
  for (const OnlineRuleRow& row : shown) objectPool_->GetObject().SetUp(*this, row);
  rows.Set("count", static_cast<int>(shown.size()));
  view_.ScrollView("ruleScroll").ScrollToTop();
  dialog_.Open();
}

}  // namespace diraraz
