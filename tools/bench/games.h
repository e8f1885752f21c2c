// The games that the benchmarks play.
#pragma once

#include "engine/gm.h"

namespace diraraz {

// Every house rule on, with two jokers.
inline RuleSet AllRules() {
  RuleSet rules = RuleSet::CreateDefaultRuleSet();
  for (Rule& rule : rules.rules) {
    if (rule.value == Rule::kOff) rule.value = Rule::kOn;
  }
  rules.Set(RuleType::JokerCount, kMaxJokerCount);
  rules.Set(RuleType::ReversalRevolution, static_cast<int>(Reversal::Anything));
  rules.Set(RuleType::Pass, 0);
  return rules;
}

inline KyokuInit NewGame(const RuleSet& rules) {
  KyokuInit game = {.ruleSet = rules};
  for (int id = 0; id < kMaxPlayerCount; ++id) game.player.emplace_back(id, "player", id);
  return game;
}

}  // namespace diraraz
