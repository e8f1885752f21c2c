// Puts a round on the table: the change of seats and the deal, or for a resumed round the position
// that its stored moves lead to, at once and in silence.
#pragma once

#include <memory>
#include <vector>

#include "engine/board_event_type.h"
#include "table/cards/card.h"

namespace diraraz {

class DirarazManager;

class RoundSetUp {
 public:
  explicit RoundSetUp(DirarazManager& director) : director_(director) {}

  // Seat by seat from the user's, binds the seats in use to the players.
  void BindSeats() const;

  // Ends with the exchange offered, or with play begun when none is due.
  Routine Deal();
  Routine Resume();

 private:
  Routine ChengeSeats();
  Routine MoveSeats();
  Routine CardDistribute(bool anime);
  Routine DealOneByOne();
  Routine SetBlindCardsAside(bool anime);
  void CreateCard();
  void RestoreField();
  CardList HandOf(int playerId) const;
  CardList Cards(const auto& ids) const;

  // Takes the event out of the engine's output, since it is shown here. False if there is none.
  bool TakeEvent(BoardEventType type) const;

  DirarazManager& director_;
  std::vector<std::unique_ptr<Card>> cardArray_;  // By id.
};

}  // namespace diraraz
