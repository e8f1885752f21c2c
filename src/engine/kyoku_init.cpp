/*
 * Decides whether a round can be built from a record, through checks that each return a message or
 * nothing. `FindFault` runs them in order and returns the first message. The early checks bound
 * the list lengths and the rules; the later ones take the seat count and deck size from those
 * rules to judge players, hands and jobs.
 */
#include "engine/kyoku_init.h"

#include <fmt/core.h>

#include "engine/card_chenge_manager.h"
#include "engine/effect.h"
#include "engine/seating.h"
#include "engine/shuffle.h"

namespace diraraz {
namespace {

using Fault = std::optional<std::string>;

// Leaves room to go on counting rounds and points in an int.
bool IsCountable(int number) {
  // Two numbers within this limit add up without overflow in a 32-bit int.
  constexpr int kLimit = 1'000'000'000;
  return number > -kLimit && number < kLimit;
}

Fault CheckRange(const RuleSet& rules, RuleType type, int min, int max) {
  const int value = rules.Get(type);
  if (value >= min && value <= max) return {};
  return fmt::format("the rule {} is {}, not {} to {}", ToString(type), value, min, max);
}

// Setting up the missions and replaying the moves can both take quadratic time.
Fault CheckSize(const KyokuInit& record) {
  // At this length a quadratic pass takes about 17 million steps.
  constexpr std::size_t kLongestList = 4096;
  if (!IsCountable(record.round)) return "the round number is out of range";
  if (record.reproductionData.size() > kLongestList) return "there are too many moves";
  if (record.mission.size() > kLongestList) return "there are too many missions";
  return {};
}

Fault CheckRules(const KyokuInit& record) {
  if (!record.ruleSet) return "there is no rule set";
  const RuleSet& rules = *record.ruleSet;
  if (Fault fault = CheckRange(rules, RuleType::PlayerCount, kMinPlayerCount, kMaxPlayerCount)) {
    return fault;
  }
  if (rules.IsOn(RuleType::JokerMaster)) {
    if (Fault fault = CheckRange(rules, RuleType::JokerCount, 0, kMaxJokerCount)) return fault;
  }
  // A replay passes with any `BlindCard`, since its hands are already dealt.
  if (!record.FromTheStart()) return {};
  return CheckRange(rules, RuleType::BlindCard, Shuffle::kDealAll, Shuffle::kDealThirteen);
}

Fault CheckPlayers(const KyokuInit& record) {
  const int count = record.ruleSet->Get(RuleType::PlayerCount);
  if (std::ssize(record.player) != count) {
    return fmt::format("there are {} players for {} seats", record.player.size(), count);
  }
  // As many distinct ids below `count` as there are seats fill each seat once: 0, 1 and 2, in any
  // order, for three players.
  PlayerIds seen;
  for (const Player& player : record.player) {
    const int id = player.playerId;
    if (id < 0 || id >= count || seen.Contains(id)) {
      return fmt::format("the player id {} is out of range or repeated", id);
    }
    seen.push_back(id);
    if (!IsKnown(player.job)) return fmt::format("player {} has an unknown job", id);
    if (!IsCountable(player.point)) return fmt::format("player {} has too many points", id);
  }
  return {};
}

Fault CheckStartHands(const KyokuInit& record) {
  const int deckSize = record.ruleSet->AllCardNum();
  // Loses each hand in turn, so a card no longer here was dealt before or is outside the deck.
  // Cards left at the end are no fault.
  Hand undealt = Hand::Below(deckSize);
  for (const Player& player : record.player) {
    // `FromTheStart` looks at the first player alone, and the others must match: if only the first
    // has a hand, the second makes both sides false.
    if (player.startHand.has_value() == record.FromTheStart()) {
      return "only some of the players have a start hand";
    }
    if (!player.startHand) continue;

    const auto [cards, size] = *player.startHand;
    const int id = player.playerId;
    if (size != deckSize) return fmt::format("the hand of player {} is from another deck", id);
    if (cards.empty()) return fmt::format("player {} was dealt no cards", id);
    if (!undealt.ContainsAll(cards)) return fmt::format("a card of player {} is dealt twice", id);
    undealt -= cards;
  }
  return {};
}

// An exchange that lacks a partner or the cards to give would wait for ever.
Fault CheckExchange(const KyokuInit& record) {
  const RuleSet& rules = *record.ruleSet;
  if (record.round == 1 || !rules.IsOn(RuleType::CardChengeMaster)) return {};

  // Each player strikes off one job, so two may share a job only if the list holds it twice.
  JobList jobs = Effect::GetRankJob(rules.Get(RuleType::PlayerCount));
  for (const Player& player : record.player) {
    if (!jobs.Remove(player.job)) return "the jobs are not those that a round hands out";
    // Before the deal only the jobs can be judged.
    if (player.startHand &&
        !CardChengeManager::CanGive(rules, player.job, player.startHand->cards)) {
      return fmt::format("player {} has too few cards for the exchange", player.playerId);
    }
  }
  return {};
}

}  // namespace

std::optional<std::string> KyokuInit::FindFault() const {
  // Each check relies on those before it.
  for (const auto check : {CheckSize, CheckRules, CheckPlayers, CheckStartHands, CheckExchange}) {
    // Stopping at the first fault keeps the later checks from dereferencing an empty `ruleSet`.
    if (Fault fault = check(*this)) return fault;
  }
  return {};
}

}  // namespace diraraz
