// The rules that a ranked player of the score attack played with, read-only.
#pragma once

#include <optional>

#include "engine/rule_set.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/widgets/object_pool.h"
#include "lobby/limit/limit_ranking_json.h"
#include "lobby/rules/online_rule_manager.h"

namespace diraraz {

class LimitUserRuleDialog;

// One rule of the view, with the option chosen for it.
class LimitUserRuleNode {
 public:
  explicit LimitUserRuleNode(const ui::View& view)
      : ruleName_(view.Label("ruleName")), ruleInfo_(view.Label("ruleInfo")) {}

  void SetUp(LimitUserRuleDialog& dialog, const OnlineRuleRow& row);

 private:
  LimitUserRuleDialog* dialog_ = nullptr;
  ui::Label ruleName_;
  ui::Label ruleInfo_;
};

class LimitUserRuleDialog : public Owner {
 public:
  explicit LimitUserRuleDialog(ui::View view);

  // The rules of the player of the row, under the name that the row was sent with.
  void SetInfo(const TblLimitRankingDto* rankingNode, const std::optional<RuleSet>& ruleSet);

  bool IsOpen() const { return dialog_.IsOpen(); }

 private:
  ui::View view_;
  DialogOpenClose dialog_;
  ui::Label title_;
  std::optional<ObjectPool<LimitUserRuleNode>> objectPool_;
};

}  // namespace diraraz
