// One page of the rules screen, as its tiles and the editor see it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/rules/rule_catalogue.h"

namespace diraraz {

// A rule that a page plays with, and the option chosen for it.
struct RuleInForce {
  const RulePack* pack;
  const RuleData* rule;
  std::string_view option;
};

struct RulePage {
  int Get(RuleType type) const;
  void Set(RuleType type, int value) const;

  bool IsOnline() const;
  bool IsEditable() const { return !IsOnline() && !inGame; }

  // Whether the score-attack event fixes the rule, or any rule of the category.
  bool IsLocked(RuleType type) const;
  bool HasLockedRule(const RulePack& pack) const;

  std::string Title() const;

  // In the catalogue's order: neither the masters nor what a master switches off, and no rule whose
  // option is "ＯＦＦ" or none of its options.
  std::vector<RuleInForce> RulesInForce() const;

  int ruleIndex = 0;
  bool inGame = false;   // Shows rules that are fixed elsewhere: a friend room's, or the table's.
  bool inLimit = false;  // Shows the score-attack slot.
};

// The titles of the online pages, by period. The remote configuration may replace them.
std::vector<std::string>& OnlineRulePageText();

}  // namespace diraraz
