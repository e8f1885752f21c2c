// Which effects a play triggers, and which offered move a submitted one is. Every offered move
// already carries its effects, so applying a move never asks what its cards mean.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/command.h"
#include "engine/rule_set.h"

namespace diraraz {

class GM;
struct Player;

// The effects of a single normal card of each number under one set of rules, worked out once for
// the rules, since most of the moves offered are singles.
class SingleCardEffects {
 public:
  explicit SingleCardEffects(const RuleValues& rules);

  const CommandTypes& Of(int number) const { return effects_[number]; }
  // The types of that card played as a plain single: `One` and then its effects.
  const CommandTypes& AsOne(int number) const { return plain_[number]; }

 private:
  std::array<CommandTypes, kNumberNum> effects_;
  std::array<CommandTypes, kNumberNum> plain_;
};

// The types of the groups of one number that the lister offers, by number, size and whether jokers
// join in, which is all that they follow from.
class GroupTypes {
 public:
  static constexpr int kLargest = 4;

  explicit GroupTypes(const RuleValues& rules);

  // A group of 2 to `kLargest` cards: normal cards of one number, then any jokers, which stand in
  // for the first card.
  static bool Holds(const CardIds& group) {
    return group.size() >= 2 && group.size() <= kLargest && !GameUtil::IsJoker(group.front());
  }

  // The types of such a group played as a plain `Pair`, as `CheckCommandType` gives them outside an
  // omen.
  const CommandTypes& Of(const CardIds& group) const {
    return types_[IndexOf(GameUtil::GetNumber(group.front()), group.size(),
                          GameUtil::IsJoker(group.back()))];
  }

 private:
  static constexpr int kSizes = kLargest - 1;
  static constexpr int kCount = kNumberNum * kSizes * 2;

  static int IndexOf(int number, int size, bool withJokers) {
    return (number * kSizes + size - 2) * 2 + withJokers;
  }

  std::array<CommandTypes, kCount> types_;
};

// The tables of one set of rules. Every round of a game plays under the same rules, so they are
// made once and shared, and never change.
struct RuleTables {
  explicit RuleTables(const RuleSet& rules)
      : values(rules), singleCards(values), groupTypes(values) {}

  // The tables of `rules`: those last asked for on this thread if the rules are the same.
  static std::shared_ptr<const RuleTables> For(const RuleSet& rules);

  RuleValues values;
  SingleCardEffects singleCards;
  GroupTypes groupTypes;
};

namespace GameUtil {

// `given`, which holds the play's shape and any counter that it makes, followed by the effects of
// its cards under the house rules. After an omen only the shape is left.
CommandTypes CheckCommandType(const GM& gm, const CardIds& data, const JokerTransform& jokerTrans,
                              const CommandTypes& given);

// The first move of `receiver` that `command` matches, or null. Several matches are logged.
const Command* CommandCheck(GM& gm, const Player& player, const Command& command,
                            const std::vector<Command>& receiver);

}  // namespace GameUtil
}  // namespace diraraz
