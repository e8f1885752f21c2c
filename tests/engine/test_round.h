// A round from hands written down in a test. Player 0 sits first and leads; there are two jokers,
// and no exchange unless the test asks for one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gm.h"

namespace diraraz {

using Hands = std::vector<std::string_view>;
using HouseRules = std::vector<Rule>;

// Hands are in the form of engine/notation.h. With `jobs` the round is the game's second.
KyokuInit MakeRecord(const Hands& hands, const HouseRules& rules = {},
                     const std::vector<Job>& jobs = {});

CardIds Cards(std::string_view text);

// A move in short: "-" for a pass, or the cards as the log has them, each joker with the id that it
// stands for, and then the types after the first, as in "H8 J=22 +EightCuts".
std::string Describe(const Command& move);
std::string Describe(const std::vector<Command>& moves);

class TestRound : public GM {
 public:
  // Replays the record's moves, or else runs up to the first offer.
  explicit TestRound(const KyokuInit& record, bool simulationMode = false);
  TestRound(const Hands& hands, const HouseRules& rules, const std::vector<Job>& jobs = {})
      : TestRound(MakeRecord(hands, rules, jobs)) {}

  // Makes the moves of a list such as "♠3 ♥3, -, JK" in turn, each as the first offered move that
  // takes those cards. A bomber's answer is written as cards too, of which only the faces count.
  // The output then holds the records of the last move alone.
  void Run(std::string_view script);

  std::string Offer() const { return Describe(receiver); }
  int InControl() const { return CurrentPlayer()->playerId; }
  std::vector<BoardEvent> Events() const;
  // By player id, of those who have gone out.
  std::vector<std::optional<Job>> NextJobs() const;

 private:
  bool TryMove(std::string_view cards);
};

void PrintTo(const BoardEvent& event, std::ostream* out);

}  // namespace diraraz
