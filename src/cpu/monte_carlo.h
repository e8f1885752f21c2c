// Scores endgame moves by playing the rest of the round out. Each play-out makes the move, deals
// the cards that the player cannot see anew, and lets every seat play loosely at random until the
// player has gone out.
#pragma once

#include <stop_token>
#include <vector>

#include "cpu/ai_result.h"
#include "engine/gm.h"

namespace diraraz {

// Owns a copy of all that it needs, so it may be handed to another thread.
class MonteCarlo {
 public:
  MonteCarlo(const GM& gm, int playerId, const AIParameter& aiParameter, Random random);

  // A move's score is its mean place, refined by how soon the player went out. Never throws: a
  // failure, like a request to stop, gives an error result.
  AIResult SearchMonteCarlo(std::vector<Command> commands, const std::stop_token& stop);

 private:
  struct Outcome {
    int place = 0;
    int playCount = 0;
    int bonus = 0;  // Above 0 when the player had to follow more often than the others.
  };

  float Cycle(const Command& command, int countMax, const std::stop_token& stop);
  Outcome PlayOut(GM& gm, const Command& command);
  Command PickMove(const GM& gm, Outcome& outcome);

  GM position_;
  int playerId_;
  AIParameter aiParameter_;
  Random random_;
};

// Deals the other players' cards and the blind cards out again, to hands of the same sizes.
void HandRandomize(int playerId, GM& gM);

}  // namespace diraraz
