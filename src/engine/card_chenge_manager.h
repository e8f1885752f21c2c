// The exchange of cards before each round but the first. The great poor gives its strongest cards
// to the great millionaire and gets back as many of the other's choosing: two at a table of four,
// where the poor and the millionaire exchange one as well, and one at a smaller table.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/board_event.h"
#include "engine/command.h"
#include "engine/inline_list.h"
#include "engine/job.h"

namespace diraraz {

class RuleSet;
struct Board;
struct Player;

class CardChengeManager {
 public:
  enum class ChengeState { Start, PoorWait, MillionaireWait, BothWait, End };

  // What the engine has to tell its host. The choices of the players who must answer next go
  // into a list of the caller's, which is kept from step to step.
  struct Step {
    // An answer's ControlEnd, and a ControlStart for each player asked next.
    InlineList<BoardEvent, 1 + kMaxPlayerCount> events;
    // The answers of the step that has just closed, in the order they are recorded.
    InlineList<Command, kMaxPlayerCount> closed;
  };

  // The number of cards that a job gives; -1 for a commoner.
  static int GetChengeCount(Job job, int playerCount);

  // False when the exchange would ask that job for cards that the dealt hand lacks.
  static bool CanGive(const RuleSet& rules, Job job, Hand dealt);

  // Any cards for the rich, as wild symbols; the strongest for the poor. Appended to `choices`.
  static void GetChengeReciveCommand(const Board& board, const Player& player,
                                     std::vector<Command>& choices);

  // Opens the exchange, or ends it at once when none is due. The choices asked for are appended
  // to `choices`.
  Step Init(Board& board, std::vector<Command>& choices);

  // Takes one answer, and moves the cards once its step is complete; the choices of the next step
  // are appended to `choices`. Nothing, and no change, for what is no answer, names cards not held
  // or is not awaited.
  std::optional<Step> Update(Board& board, const Player& player, const Command& answer,
                             std::vector<Command>& choices);

  bool IsAwaited(const Player& player) const;

  ChengeState state = ChengeState::Start;
  // The answers so far, by player id.
  std::array<std::optional<Command>, kMaxPlayerCount> cardChenged;

 private:
  bool TakesPartInStep(Job job) const;
  void Open(ChengeState next, const Board& board, Step& step, std::vector<Command>& choices);
  void Close(Board& board, Step& step);
};

}  // namespace diraraz
