// Which effects a play triggers, and which offered move a submitted one is. Every offered move
// already carries its effects, so applying a move never asks what its cards mean.
#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/command.h"

namespace diraraz {

class GM;
class RuleSet;
struct Player;

// The effects of a single normal card of each number under one set of rules, worked out once for
// the round, since most of the moves offered are singles.
class SingleCardEffects {
 public:
  explicit SingleCardEffects(const RuleSet& rules);

  const CommandTypes& Of(int number) const { return effects_[number]; }
  // The types of that card played as a plain single: `One` and then its effects.
  const CommandTypes& AsOne(int number) const { return plain_[number]; }

 private:
  std::array<CommandTypes, kNumberNum> effects_;
  std::array<CommandTypes, kNumberNum> plain_;
};

// The types of the groups of one number that the lister offers, by number, size and whether jokers
// join in, which is all that they follow from. Each is worked out the first time that the round
// offers it, since a round offers the same few groups over and over.
class GroupTypes {
 public:
  static constexpr int kLargest = 4;

  // A group of 2 to `kLargest` cards: normal cards of one number, then any jokers, which stand in
  // for the first card.
  static bool Holds(const CardIds& group) {
    return group.size() >= 2 && group.size() <= kLargest && !GameUtil::IsJoker(group.front());
  }

  // The types of such a group played as a plain `Pair`, as `CheckCommandType` gives them outside an
  // omen.
  const CommandTypes& Of(const RuleSet& rules, const CardIds& group,
                         const JokerTransform& standIns);

 private:
  static constexpr int kSizes = kLargest - 1;
  static constexpr int kCount = kNumberNum * kSizes * 2;

  std::array<CommandTypes, kCount> types_;
  std::bitset<kCount> known_;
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
