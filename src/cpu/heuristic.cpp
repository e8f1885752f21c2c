/*
 * Gives each move a score in which lower is better: the cost of its cards less how well it fits
 * the shortest splits of the hand. SearchHeuristic takes the cost from LeadCosts or FollowCosts,
 * both built on NumberValue, and the fit from GetCombValue. Their results run parallel to the
 * moves, so an index means the same move throughout.
 */
#include "cpu/heuristic.h"

#include <algorithm>
#include <array>

#include "engine/gm.h"

namespace diraraz {
namespace {

constexpr int kJokerValue = 99;
constexpr int kBaseValue = 10;
// Dearer than any plain card, whose value peaks at 29 for a 7 in reversed order with its rule on,
// but cheaper than a joker. On cost alone a plain single is played rather than passed, and a lone
// joker is held back.
constexpr int kPassCostPerCard = 40;
constexpr int kSplitWeight = 30;
constexpr int kJokerWeight = 10;

// By face, from the ace. This is not the order of strength: a 3 is kept for a revolution.
constexpr std::array<int, kNumberNum> kFaceValues = {12, 13, 10, 5, 1, 2, 3, 4, 6, 7, 8, 9, 11};

struct EffectBonus {
  int face;
  RuleType rule;
  int bonus;
};

constexpr EffectBonus kEffectBonuses[] = {{7, RuleType::SevenSend, 9},
                                          {8, RuleType::EightCuts, 8},
                                          {10, RuleType::TenThrow, 4},
                                          {kQueen, RuleType::TwelveBomber, 2}};

int SumOfValues(const GM& gm, const CardIds& ids) {
  int sum = 0;
  for (const int id : ids) sum += NumberValue(gm, id);
  return sum;
}

// A card adds one for each move that holds it, the scored move included: a 5 worth 11 that three
// moves share counts 14.
std::vector<int> LeadCosts(const GM& gm, const std::vector<Command>& moves) {
  std::array<int, kMaxCardNum> cmbCount{};
  for (const Command& move : moves) {
    for (const int id : move.Cards()) ++cmbCount[id];
  }
  std::vector<int> costs;
  for (const Command& move : moves) {
    costs.push_back(SumOfValues(gm, move.GetFilterId()));
    for (const int id : move.Cards()) costs.back() += cmbCount[id];
  }
  return costs;
}

std::vector<int> FollowCosts(const GM& gm, const std::vector<Command>& moves) {
  const int cardsToBeat = gm.board.ba.empty() ? 1 : gm.board.ba.back().data.size();
  std::vector<int> costs;
  for (const Command& move : moves) {
    costs.push_back(move.IsPass() ? kPassCostPerCard * cardsToBeat : SumOfValues(gm, move.data));
  }
  return costs;
}

}  // namespace

int NumberValue(const GM& gM, int id) {
  const int face = CardUtil::GetNum(id);
  if (face == kJokerFace) return kJokerValue;

  const int faceValue = kFaceValues[face - kAce];
  // Reversing the order mirrors the scale: a 2 falls from 23 to 10, while a 5 rises from 11 to 22.
  int value = kBaseValue + (gM.effect.NormalOrder() ? faceValue : kNumberNum - faceValue);
  for (const EffectBonus& effect : kEffectBonuses) {
    if (effect.face == face && gM.Rules().Get(effect.rule) >= Rule::kOn) value += effect.bonus;
  }
  return value;
}

std::vector<float> GetCombValue(const std::vector<Command>& commands,
                                const ShortestCmbResult& cmbResult) {
  const std::vector<int> uses = cmbResult.CountUses(commands);
  std::vector<float> values;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    // A split holds every card of the hand, so a play breaks each split that does not make it.
    const int splits = static_cast<int>(cmbResult.removeList.size());
    const int broken = commands[i].data.empty() ? 0 : splits - uses[i];
    const int jokerCost = kJokerWeight * commands[i].jokerTransform.size();
    // If three of four splits make the play, this gives 3 * 30 - 1 * 30 = 60; one joker in it
    // lowers that to 3 * 20 - 1 * 40 = 20.
    values.push_back(static_cast<float>(uses[i] * (kSplitWeight - jokerCost) -
                                        broken * (kSplitWeight + jokerCost)));
  }
  return values;
}

AIResult SearchHeuristic(const GM& gM, std::vector<Command> commands,
                         const ShortestCmbResult& cmbResult, HeuristicOptions options) {
  std::vector<float> scores(commands.size());
  // A lone move has no rival and keeps the score 0.
  if (commands.size() > 1) {
    const std::vector<float> comb = GetCombValue(commands, cmbResult);
    const auto costs = options.useCommand ? LeadCosts(gM, commands) : FollowCosts(gM, commands);
    for (std::size_t i = 0; i < scores.size(); ++i) {
      // A fit of 60 turns a cost of 22 into -38 with combUp and leaves it at 22 without; a fit of
      // -30 makes it 52 either way.
      scores[i] =
          static_cast<float>(costs[i]) - (options.combUp ? comb[i] : std::min(comb[i], 0.f));
    }
  }
  return {.commands = std::move(commands), .result = std::move(scores)};
}

}  // namespace diraraz
