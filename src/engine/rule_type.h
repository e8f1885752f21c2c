// The house rules and table options. Their numbers are stored and sent, so the order is fixed.
//
// A rule is 1 for on and 0 for off unless its comment says otherwise. A rule that ends in `Master`
// switches its whole category.
#pragma once

#include <string_view>

namespace diraraz {

// clang-format off
enum class RuleType {
  RoundMax,  // rounds in a game; -1 for endless play
  PlayerCount,  // 2 to 4

  RevolutionMaster,
  PareRevolution,  // four of a kind make a revolution
  RevolutionCount,  // 0: exactly four cards; 1: four or more
  StairsRevolution,  // a run of four makes a revolution
  ReversalRevolution,  // answering a revolution: 0 never, 1 in the old order, 2 in the new, 3 by any
  RevolutionJoker,  // a revolution may hold jokers
  RevolutionSelect,  // the player may decline the revolution
  Coupdetat,  // three 9s make a revolution, which three 6s answer
  Omen,  // three 6s make a revolution and end all card effects
  RevolutionThreeSeven,  // three 7s make a revolution

  StairsMaster,
  StairsMin,  // the shortest run; 0 for no runs
  StairsOverlap,  // 0: a run must start above the lowest card of the last; 1: the highest
  StairsCardEffect,  // cards keep their effects inside a run
  Emperor,  // four numbers in a row, in four suits, are a run

  CutsMaster,
  EightCuts,  // an 8 clears the field
  EightCutsFourCunter,  // twice as many 4s stop one or two 8s
  Sandstorm,  // three 3s beat anything and clear the field
  Ambulance,  // two 9s clear the field
  RolloverNeck,  // two 6s clear the field

  ElevenBack,  // a jack reverses the order until the field clears
  ElevenBackPowerful,  // three jacks reverse it for the next field too

  JokerMaster,
  JokerCount,  // 0 to 2
  JokerEffect,  // effects of the card a joker stands for: 0 none, 1 skips and choices, 2 all
  JokerCounterSpadeThree,  // the spade 3 beats a lone joker and clears the field

  CardChengeMaster,
  CardChenge,  // 0: all choose at once; 1: the poor give first
  CardChengePoorSelect,  // the poor choose among their strongest cards when these tie
  CardChengePoorJoker,  // 0: the poor keep their jokers
  NaturalDisaster,  // a great poor with nothing above a 10 swaps hands with the richest

  CPULevel,  // 0 to 2
  Order,  // who leads: 0 the great poor; 1 to 4 the 3 of diamonds, hearts, clubs, spades
  ChangeSeats,  // 0 never, 1 richest first, 2 poorest first, 3 at random
  Shuffle,  // 0 full, 1 from the last round's order, 2 in two bands, 3 in three
  BlindCard,  // 0: deal all; 1: equal hands; 2: equal hands of 13
  FinishCuts,  // the field clears when a player goes out
  Pass,  // 0: who has passed stays out until the field clears

  BoundMaster,
  BoundSult,  // singles of one suit bind the suit
  BoundNumber,  // numbers in a row bind the next number
  BoundSultAndNumber,  // both at once bind both
  BoundMulti,  // suit binds of groups: 0 off, 1 when all suits match, 2 when some do
  BoundCount,  // how many matching plays make a bind

  BanMaster,
  BanStrongCard,  // this and the next five: 0 off, 1 lenient, 2 strict
  BanEightCut,
  BanJoker,
  BanSpadeThree,
  BanTwelveBomber,
  BanElevenBack,
  BanSevenSend,
  BanTenThrow,

  Fall,  // a great millionaire who is not first out is last
  Rise,  // a great poor who is first out turns every job over
  ReverseNine,  // a 9 reverses the direction of play
  ReverseTwelve,  // so does a queen
  SkipFive,  // each 5 skips a player
  SkipThirteen,  // so does each king
  SevenSend,  // give a card for each 7: 0 off, 1 up to that many, 2 exactly
  TenThrow,  // throw a card away for each 10: values as above
  TwelveBomber,  // name a number that all discard for each queen: values as above
  DownNumber,  // one weaker in the same suit may follow: 0 off, 1 lenient, 2 strict
  BanNotThrow,  // 0: thrown cards count towards a forbidden finish

  Max,  // no rule; every rule set still has an entry for it
};
// clang-format on

// The number of entries in a rule set, `Max` included.
inline constexpr int kRuleSetSize = static_cast<int>(RuleType::Max) + 1;

// The enumerator's name; empty for any other value.
std::string_view ToString(RuleType type);

}  // namespace diraraz
