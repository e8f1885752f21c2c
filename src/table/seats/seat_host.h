// What the seats need of the table that they sit at.
#pragma once

#include "foundation/sound/sound.h"

namespace diraraz {

class GM;
class NotificationDialog;
struct Command;

class SeatHost {
 public:
  // There is an engine from the first `SetUp` of a seat on.
  virtual const GM& Engine() const = 0;

  // Hands a move to the engine, and tells whether it was accepted.
  virtual bool AddCommand(const Command& command) = 0;

  // False once the round has been saved for a table that is about to replace this one.
  virtual bool TakesMoves() const = 0;

  virtual bool IsSpeedUp() const = 0;
  virtual bool IsRoundEnd() const = 0;
  virtual void PlaySeGame(Sound::Name name) = 0;
  virtual NotificationDialog& Notification() = 0;

  // The offer of a new deal lasts until the user's first play or pass.
  virtual bool IsMoreShuffleClosed() const = 0;
  virtual void CloseMoreShuffleButton() = 0;

  // The user's turn has begun, or has ended with a move. Not told online.
  virtual void TurnChange(bool begins) = 0;

  // The user's turn has begun, in every mode.
  virtual void UserTurnBegins() = 0;

  // The user's turn or selection has changed, or the user has gone out.
  virtual void UpdateUndoButton() = 0;

  // The user peeks at the field from behind a dialog.
  virtual void AlignField() = 0;

 protected:
  ~SeatHost() = default;
};

}  // namespace diraraz
