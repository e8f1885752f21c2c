// Shows accepted moves: it carries the cards between the hands, the field and the pile.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/command.h"
#include "platform/scene/routine.h"

namespace diraraz {

class DirarazManager;
class PlayerControllerBase;

class MovePresenter {
 public:
  explicit MovePresenter(DirarazManager& director) : director_(director) {}

  // One move during play. `givenTo` is the player who gets the cards of a 7.
  Routine Show(Command move, std::optional<int> givenTo);

  // The choices of one step of the exchange.
  Routine ShowExchange(std::vector<Command> choices);

 private:
  Routine ShowPlay(Command move);
  Routine ShowPass(Command move);
  Routine ShowSevenSend(Command move, std::optional<int> givenTo);
  Routine ShowTenThrow(Command move);
  Routine ShowTwelveBomber(Command move);
  Routine ShowDeclined(Command move, std::string_view effect);

  // True when the cards are left standing out of the user's hand, to be looked at.
  bool HandOver(const Command& move, PlayerControllerBase& receiver, bool se);
  PlayerControllerBase& ExchangePartner(int playerId);

  DirarazManager& director_;
};

}  // namespace diraraz
