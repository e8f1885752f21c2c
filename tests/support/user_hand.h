// Plays the user's seat by pointer, as a player would.
#pragma once

#include <string_view>

#include "engine/command.h"
#include "support/driver.h"

namespace diraraz {

class PlayerController;

class UserHand {
 public:
  UserHand(Driver& app, PlayerController& seat) : app_(app), seat_(seat) {}

  // Whether the seat has lawful moves and waits for the user to make one.
  bool IsAsked() const;

  // Where a card shows its index, once the hand has come to rest.
  Vec2 IndexOf(int cardId) const;
  void TapCard(int cardId) const { app_.TapAt(IndexOf(cardId)); }
  Hand Selected() const;

  // Picks the cards or numbers of a move and presses the button for it. A move of wild symbols is
  // made with the weakest cards or the lowest numbers, and a revolution is confirmed. Picking
  // stops, with nothing pressed, once the turn is no longer the user's.
  void Play(Command move) const;

  // Lays cards in one gesture: a press, a slide over the other cards and a drag onto the field.
  void SlideAndDrag(Command play) const;

  // The lawful move that names the most cards; of several, the first.
  Command AnyMove() const;
  void PlayAnyMove() const { Play(AnyMove()); }

 private:
  void AnswerRevolutionQuestion(const Command& move) const;
  // False when the turn was taken away meanwhile.
  bool PickCards(const Command& move) const;
  bool PressWhileAsked(std::string_view button) const;
  void PickNumbers(const Command& move) const;

  Driver& app_;
  PlayerController& seat_;
};

}  // namespace diraraz
