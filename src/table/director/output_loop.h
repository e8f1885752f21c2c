// Shows what the engine reports. It is the only reader of the engine's output, and every move is
// shown through it, the user's own too.
//
// Records that need no wait are shown back to back within one frame. A record stays in the list
// until all that it asks for is done, so an empty list means that the table has caught up. The
// engine may be several moves ahead in the meantime.
#pragma once

#include "engine/output.h"
#include "platform/scene/routine.h"
#include "table/director/event_presenter.h"
#include "table/director/move_presenter.h"

namespace diraraz {

class OutputLoop {
 public:
  explicit OutputLoop(DirarazManager& director);

  // Takes the engine's position as the one that is shown.
  void Begin(bool replayed);

  // Runs until the round has ended and the list is empty.
  Routine BoardUpdate();

  RoundState NowState() const { return nowState_; }

  // The last turn among the moves that it has begun to show, and that it has finished showing.
  int ReceiveTurn() const { return receiveTurn_; }
  int UpdateTurn() const { return updateTurn_; }

 private:
  Routine Show(OutPut record);
  Routine ShowState(RoundState state);
  Routine ShowMoves(OutPut record);
  void Offer(const std::vector<Command>& lawful);
  void EndRound(const RoundEndData& data);

  DirarazManager& director_;
  MovePresenter moves_;
  EventPresenter events_;
  RoundState nowState_ = RoundState::Start;
  int receiveTurn_ = 0;
  int updateTurn_ = 0;
};

}  // namespace diraraz
