// The house rules of one game: an integer for each `RuleType`.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "base/record.h"
#include "engine/card.h"
#include "engine/rule_type.h"

namespace diraraz {

// The value of `RuleType::RoundMax` in an endless game.
inline constexpr int kEndlessRoundMax = -1;

// Trivial, so that a set of rules is copied as one block. `Rule{}` is the first rule at 0.
struct Rule {
  static constexpr int kOff = 0;
  static constexpr int kOn = 1;

  RuleType type;
  int value;

  bool operator==(const Rule&) const = default;
  static void Fields(auto& self, auto&& visit) { visit(self.type, self.value); }
};

// The readings of a value that every holder of rules shares, over the holder's own `Get`.
template <typename Rules>
class RuleReadings {
 public:
  // Exactly 1 and exactly 0: another value is neither.
  bool IsOn(RuleType type) const { return Self().Get(type) == Rule::kOn; }
  bool IsOff(RuleType type) const { return Self().Get(type) == Rule::kOff; }

  // A joker brings every effect of the card that it stands for, not only its skips and choices.
  bool JokersHaveAllEffects() const { return Self().Get(RuleType::JokerEffect) == 2; }

 private:
  const Rules& Self() const { return static_cast<const Rules&>(*this); }
};

class RuleSet : public RuleReadings<RuleSet> {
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

  void Set(RuleType type, int value);

  // The jokers in the deck, and the size of the deck.
  int JokerCount() const { return IsOn(RuleType::JokerMaster) ? Get(RuleType::JokerCount) : 0; }
  int AllCardNum() const { return kAllNormalCardNum + JokerCount(); }

  // A rule has no padding, so equal sets have equal bytes, which are compared at once rather than
  // rule by rule: every round asks whether its rules are those of the last.
  bool operator==(const RuleSet& other) const {
    static_assert(std::has_unique_object_representations_v<Rule>);
    if (rules.size() != other.rules.size()) return false;
    return rules.empty() ||
           std::memcmp(rules.data(), other.rules.data(), rules.size() * sizeof(Rule)) == 0;
  }

  // A nil entry is read as that rule's default.
  void WriteTo(RecordWriter& writer) const;
  void ReadFrom(RecordReader& reader);

  // Indexed by the number of the type.
  std::vector<Rule> rules;

 private:
  void FillTo(int size);
};

// A set of rules with an entry for every type, read by the type's number alone. The engine reads
// its rules at every move, and this way never asks whether a short set holds the rule.
class RuleValues : public RuleReadings<RuleValues> {
 public:
  explicit RuleValues(const RuleSet& rules);

  int Get(RuleType type) const { return values_[static_cast<std::size_t>(type)]; }

 private:
  std::array<int, kRuleSetSize> values_;
};

}  // namespace diraraz
