// The house rules of one game: an integer for each `RuleType`.
#pragma once

#include <cstddef>
#include <vector>

#include "base/record.h"
#include "engine/card.h"
#include "engine/rule_type.h"

namespace diraraz {

// The value of `RuleType::RoundMax` in an endless game.
inline constexpr int kEndlessRoundMax = -1;

struct Rule {
  static constexpr int kOff = 0;
  static constexpr int kOn = 1;

  RuleType type = RuleType::RoundMax;
  int value = 0;

  bool operator==(const Rule&) const = default;
  static void Fields(auto& self, auto&& visit) { visit(self.type, self.value); }
};

class RuleSet {
 public:
  // An entry for every type, `Max` included, at its default.
  static RuleSet CreateDefaultRuleSet();

  // 0 for a value that is no rule.
  static int GetDefault(RuleType type);

  // A set written elsewhere may be short; the rules that it lacks are at their defaults.
  int Get(RuleType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < rules.size() ? rules[index].value : GetDefault(type);
  }

  // Exactly 1 and exactly 0: another value is neither.
  bool IsOn(RuleType type) const { return Get(type) == Rule::kOn; }
  bool IsOff(RuleType type) const { return Get(type) == Rule::kOff; }

  void Set(RuleType type, int value);

  // The jokers in the deck, and the size of the deck.
  int JokerCount() const { return IsOn(RuleType::JokerMaster) ? Get(RuleType::JokerCount) : 0; }
  int AllCardNum() const { return kAllNormalCardNum + JokerCount(); }

  // A joker brings every effect of the card that it stands for, not only its skips and choices.
  bool JokersHaveAllEffects() const { return Get(RuleType::JokerEffect) == 2; }

  bool operator==(const RuleSet&) const = default;

  // A nil entry is read as that rule's default.
  void WriteTo(RecordWriter& writer) const;
  void ReadFrom(RecordReader& reader);

  // Indexed by the number of the type.
  std::vector<Rule> rules;

 private:
  void FillTo(int size);
};

}  // namespace diraraz
