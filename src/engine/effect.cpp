/*
 * Sets up the state of a round and carries it from one field to the next.
 */
#include "engine/effect.h"

#include "engine/rule_set.h"

namespace diraraz {

JobList Effect::GetRankJob(int playerCount) {
  using enum Job;
  if (playerCount == 2) return {GreatMillionaire, GreatPoor};
  if (playerCount == 3) return {GreatMillionaire, Commoner, GreatPoor};
  return {GreatMillionaire, Millionaire, Poor, GreatPoor};
}

Effect::Effect(const RuleSet& rules)
    : reversal(static_cast<Reversal>(rules.Get(RuleType::ReversalRevolution))),
      rankJobs(GetRankJob(rules.Get(RuleType::PlayerCount))),
      startRankJobs(rankJobs) {}

void Effect::StartNextField() {
  filterType = FilterType::None;
  // Under `Reversal::Delayed`, a revolution from the last field takes hold here.
  startRevolution = isRevolution;
  thisTurnRevolution = false;
  coupdetat = false;

  // Tested before it is counted down: from 2, the next two fields begin with an eleven-back and
  // the third does not.
  isElevenBack = elevenBackPowerfulCount > 0;
  if (isElevenBack) {
    --elevenBackPowerfulCount;
  } else {
    isElevenBackPowerful = false;
  }
  eightCut = false;

  skipCount = 0;
  passed = {};

  numberBound = false;
  suitBound.reset();
  suitBoundMulti.clear();
  downNumberSults.clear();
  downNumberBound = false;
}

}  // namespace diraraz
