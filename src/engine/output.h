// The engine tells its host all that happens through one queue of records, each with one kind of
// news. They come in this order (brackets mark what may be missing):
//
//   creation     an empty record; state ChangeSeatsWait
//   seats        [ChengeSeats] [Blindcard]; state ChangeCardWait
//   exchange     NaturalDisaster, or a ControlStart for each chooser and the offer
//   a choice     ControlEnd; when a step closes: [ControlStart...], its choices, [the next offer]
//   play begins  state Game; the offer; ControlStart
//   a move       ControlEnd; the move; [a wait]; the move's effects, even if there are none;
//                for each who goes out [Ban], the finish, [Rise or Fall and its finishes];
//                [Skip...] [Cut]; ControlStart; [the choice owed]; the offer
//   the last     in place of ControlStart and what follows it: the remaining finishes; state
//                RoundEnd; the event RoundEnd; the round-end data
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board_event.h"
#include "engine/command.h"
#include "engine/kyoku_init.h"

namespace diraraz {

// Also known as `GM::State`.
enum class RoundState { Start, ChangeSeatsWait, ChangeCardWait, Game, RoundEnd };

constexpr std::string_view ToString(RoundState state) {
  constexpr std::string_view kNames[] = {"Start", "ChangeSeatsWait", "ChangeCardWait", "Game",
                                         "RoundEnd"};
  return kNames[static_cast<int>(state)];
}

struct RoundEndData {
  // The game is over.
  bool shukyoku = false;
  // Absent when the game is over.
  std::optional<KyokuInit> nextKyokuInit;
  // Replays the round that has ended.
  KyokuInit reproductionKyokuInit;
};

struct OutPut {
  struct Log {
    std::string message;
    bool isError = false;
  };

  // The state that was entered.
  std::optional<RoundState> state;
  // What was accepted: one move, or the choices of one step of the exchange.
  std::vector<Command> command;
  // With the answer to a 7 that has changed hands: the player who got the cards.
  std::optional<int> givenTo;
  // The lawful moves now offered, to one player or to several. A move's position in this list is
  // its identity: equal moves may appear in it more than once.
  std::vector<Command> receiver;
  // With `receiver`: a random move for each player in it, a pass only if there is nothing else.
  std::vector<Command> nextAutoCommand;
  std::shared_ptr<const RoundEndData> roundEndData;
  std::optional<BoardEvent> boardEvent;
  std::optional<Log> log;
  // Seconds for a server to add to the next turn, while an effect is shown.
  float serverEffectWait = 0;
};

}  // namespace diraraz
