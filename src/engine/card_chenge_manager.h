// The exchange of cards before each round but the first. The great poor gives its strongest cards
// to the great millionaire and gets back as many of the other's choosing: two at a table of four,
// where the poor and the millionaire exchange one as well, and one at a smaller table.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/board_event.h"
#include "engine/command.h"
#include "engine/job.h"

namespace diraraz {

class RuleSet;
struct Board;
struct Player;

class CardChengeManager {
 public:
  enum class ChengeState { Start, PoorWait, MillionaireWait, BothWait, End };

  // What the engine has to tell its host.
  struct Step {
    std::vector<BoardEvent> events;
    // The answers of the step that has just closed, in the order they are recorded.
    std::vector<Command> closed;
    // The choices of the players who must answer next.
    std::vector<Command> choices;
  };

  // The number of cards that a job gives; -1 for a commoner.
  static int GetChengeCount(Job job, int playerCount);

  // False when the exchange would ask that job for cards that the dealt hand lacks.
  static bool CanGive(const RuleSet& rules, Job job, Hand dealt);

  // Any cards for the rich, as wild symbols; the strongest for the poor.
  static std::vector<Command> GetChengeReciveCommand(const Board& board, const Player& player);

  // Opens the exchange, or ends it at once when none is due.
  Step Init(Board& board);

  // Takes one answer, and moves the cards once its step is complete. Nothing, and no change, for
  // what is no answer, names cards not held or is not awaited.
  std::optional<Step> Update(Board& board, const Player& player, const Command& answer);

  bool IsAwaited(const Player& player) const;

  ChengeState state = ChengeState::Start;
  // The answers so far, by player id.
  std::array<std::optional<Command>, kMaxPlayerCount> cardChenged;

 private:
  bool TakesPartInStep(Job job) const;
  void Open(ChengeState next, const Board& board, Step& step);
  void Close(Board& board, Step& step);
};

}  // namespace diraraz
