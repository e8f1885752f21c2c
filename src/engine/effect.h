// What the plays so far have done to the game. Most of it lasts until the field is cleared; the
// revolution, the direction of play, the omen and the jobs last for the round.
#pragma once

#include <array>
#include <optional>

#include "engine/card.h"
#include "engine/job.h"

namespace diraraz {

class RuleSet;

// The values of the rule `ReversalRevolution`: how a revolution may be answered on its own field.
enum class Reversal {
  Never,      // it clears the field
  Delayed,    // in the old order, which holds until the field is cleared
  Immediate,  // in the new order
  Anything,   // in the new order, or by any other revolution
};

struct Effect {
  // The shape of the plays on the field.
  enum class FilterType { None, Once, Pair, Stairs };

  // The jobs that a round hands out, best first.
  static JobList GetRankJob(int playerCount);

  // As at the start of a round: an empty field in normal order.
  explicit Effect(const RuleSet& rules);

  // Forgets all that belongs to the field that was just cleared.
  void StartNextField();

  bool FieldIsEmpty() const { return filterType == FilterType::None; }

  // Whether a revolution rules the strength of the cards right now.
  bool OrderRevolution() const {
    return thisTurnRevolution && reversal == Reversal::Delayed ? startRevolution : isRevolution;
  }
  // True while the 3 is the weakest card and the 2 the strongest.
  bool NormalOrder() const { return OrderRevolution() == isElevenBack; }
  bool IsBound() const { return numberBound || suitBound || !suitBoundMulti.empty(); }

  // The strength one step above `number` in the present order; `steps` may be negative.
  int Stronger(int number, int steps = 1) const {
    return NormalOrder() ? number + steps : number - steps;
  }

  bool operator==(const Effect&) const = default;

  Reversal reversal;
  FilterType filterType = FilterType::None;

  bool isRevolution = false;
  // `isRevolution` as it was when this field began.
  bool startRevolution = false;
  // A revolution was played on this field.
  bool thisTurnRevolution = false;
  bool coupdetat = false;
  // No card has an effect for the rest of the round.
  bool omen = false;

  bool isElevenBack = false;
  bool isElevenBackPowerful = false;
  // The number of fields still to come that begin with an eleven-back.
  int elevenBackPowerfulCount = 0;
  bool eightCut = false;

  // The direction of play is reversed.
  bool isReverse = false;
  // The players to skip when the turn next passes.
  int skipCount = 0;
  // By player id: passed or was skipped on this field, and has not played since.
  std::array<bool, kMaxPlayerCount> passed = {};

  // Only the next number may follow.
  bool numberBound = false;
  // The suit that singles must have, and the suits that groups and runs must have.
  std::optional<Suit> suitBound;
  SuitList suitBoundMulti;
  // The suits that a down number must have, and whether nothing else may be played.
  SuitList downNumberSults;
  bool downNumberBound = false;

  // The jobs still to hand out, and all of the round's.
  JobList rankJobs;
  JobList startRankJobs;
};

}  // namespace diraraz
