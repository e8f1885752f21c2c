/*
 * Works out the binds that the newest play makes, and tests cards against the suits bound for
 * groups and runs. CommandEffectBound sends a single to BindSingles and other plays to
 * BindSuitsOfSeveral, after which a Pair is also tested for a number bind. They look back over the
 * field and write to the Effect, where a bind is set or widened here but not cleared. BoundCheck
 * later reads the suits from that same Effect.
 */
#include "engine/binds.h"

#include "engine/board.h"
#include "engine/effect.h"
#include "engine/rule_set.h"

namespace diraraz {
namespace {

using CardUtil::CommonSuits;
using CardUtil::GetSuits;
using CardUtil::GetSult;
using GameUtil::GetNumber;

// The values of the rule `BoundMulti`.
constexpr int kAllSuitsMatch = 1;
constexpr int kSomeSuitsMatch = 2;

// Whether each of the newest `count` plays `follows` the one before it.
template <class Follows>
bool HasStreak(const Board& board, int count, Follows follows) {
  // A streak of `count` needs one play more than that, because the oldest one compared looks at
  // its predecessor. With count 2 and three plays, the second and third are tested; with two
  // plays, play[-1] would fall before the start.
  if (count < 1 || count >= std::ssize(board.ba)) return false;
  for (auto play = board.ba.end() - count; play != board.ba.end(); ++play) {
    if (!follows(play[0], play[-1])) return false;
  }
  return true;
}

// `count` is the rule `BoundCount`, read once for both kinds of bind.
void BindSingles(const Board& board, const RuleValues& rules, int count, Effect& effect) {
  const Command& play = board.ba.back();
  if (!play.jokerTransform.empty()) return;

  const auto sameSuit = [](const Command& later, const Command& earlier) {
    return GetSult(later.data.front()) == GetSult(earlier.data.front());
  };
  const auto oneStronger = [&](const Command& later, const Command& earlier) {
    return GetNumber(later.data.front()) == effect.Stronger(GetNumber(earlier.data.front()));
  };
  // A bind already in force counts as a streak, so it can complete the pair that
  // BoundSultAndNumber asks for.
  const bool suit = effect.suitBound || HasStreak(board, count, sameSuit);
  const bool number = effect.numberBound || HasStreak(board, count, oneStronger);
  const bool both = suit && number && rules.IsOn(RuleType::BoundSultAndNumber);

  // With BoundCount 1 and only BoundSultAndNumber on, a 6 on a 5 of its suit in normal order sets
  // both binds, while a 9 of that suit sets neither.
  if (!effect.suitBound && (both || (suit && rules.IsOn(RuleType::BoundSult)))) {
    effect.suitBound = GetSult(play.data.front());
  }
  if (both || (number && rules.IsOn(RuleType::BoundNumber))) effect.numberBound = true;
}

// The suits that the newest group or run binds, looking back over the plays that share one with it.
SuitList SuitsToBind(const Board& board, int variant, int needed) {
  const Command& play = board.ba.back();
  const SuitList suits = GetSuits(play.data);

  SuitList bound;
  int matches = 0;
  for (auto earlier = board.ba.rbegin() + 1; earlier != board.ba.rend(); ++earlier) {
    const SuitList common = CommonSuits(suits, GetSuits(earlier->data));
    if (common.empty()) break;
    // Each card needs a suit of its own, which a joker and a run of one suit do not have.
    if (variant == kAllSuitsMatch && common.size() < play.data.size()) break;
    // The suits shared with the play just before become the candidates, and older plays count only
    // if they share one of them. With `needed` 2, hearts and spades over hearts and clubs over
    // hearts and diamonds binds hearts.
    if (bound.empty()) bound = common;
    if (!CommonSuits(common, bound).empty() && ++matches >= needed) return bound;
  }
  return {};
}

void BindSuitsOfSeveral(const Board& board, const RuleValues& rules, int count, Effect& effect) {
  const int variant = rules.Get(RuleType::BoundMulti);
  const bool mayBind =
      variant == kSomeSuitsMatch || (variant == kAllSuitsMatch && effect.suitBoundMulti.empty());
  if (!mayBind) return;
  const SuitList suits = SuitsToBind(board, variant, count);
  // Only a larger set replaces the one in force, so a later play that shares fewer suits cannot
  // loosen the bind.
  if (suits.size() > effect.suitBoundMulti.size()) effect.suitBoundMulti = suits;
}

void BindNumberOfGroups(const Board& board, const RuleValues& rules, int count, Effect& effect) {
  if (!rules.IsOn(RuleType::BoundNumber)) return;
  if (CardUtil::CountJokers(board.ba.back().data) > 0) return;

  const auto oneStronger = [&](const Command& later, const Command& earlier) {
    const CardIds ids = later.GetFilterId();
    const CardIds earlierIds = earlier.GetFilterId();
    // Either list may be empty, so both are tested before front() is called.
    return !ids.empty() && !earlierIds.empty() &&
           GetNumber(ids.front()) == effect.Stronger(GetNumber(earlierIds.front()));
  };
  if (HasStreak(board, count, oneStronger)) effect.numberBound = true;
}

}  // namespace

void GameUtil::CommandEffectBound(const Board& board, const RuleValues& rules, Effect& effect) {
  if (board.ba.size() < 2 || effect.omen || rules.IsOff(RuleType::BoundMaster)) return;

  const Command& play = board.ba.back();
  const int count = rules.Get(RuleType::BoundCount);
  if (play.Has(CommandType::One)) return BindSingles(board, rules, count, effect);
  BindSuitsOfSeveral(board, rules, count, effect);
  if (play.Has(CommandType::Pair)) BindNumberOfGroups(board, rules, count, effect);
}

bool GameUtil::BoundCheck(const RuleValues& rules, const Effect& effect, const CardIds& data) {
  const SuitList& bound = effect.suitBoundMulti;
  if (bound.empty()) return true;

  // Each joker stands for one suit. With hearts and spades bound, a heart and a joker make 1 + 1 =
  // 2 and pass under both variants, while a heart and a club make 1 and fail.
  const int matched = CommonSuits(bound, GetSuits(data)).size() + CardUtil::CountJokers(data);
  const int variant = rules.Get(RuleType::BoundMulti);
  if (variant == kAllSuitsMatch) return matched == bound.size();
  return variant != kSomeSuitsMatch || matched >= bound.size();
}

}  // namespace diraraz
