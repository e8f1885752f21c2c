// Shows board events: whose turn it is, the clearing of the field, and the cut-ins with what
// follows from them.
#pragma once

#include "engine/board_event.h"
#include "platform/scene/routine.h"

namespace diraraz {

class DirarazManager;

class EventPresenter {
 public:
  explicit EventPresenter(DirarazManager& director) : director_(director) {}

  Routine Show(BoardEvent event);

  // Brings the badges and the marks of the binds up to date.
  void EffectUpdate();

 private:
  static constexpr int kNobody = -1;

  Routine ShowType(BoardEventType type, int value, bool isFirst);
  Routine ShowSkip(int playerId);
  Routine PauseOnPlay(BoardEventType type, int value);
  Routine ShowAftermath(BoardEventType type, int value);
  Routine CutEffect();
  Routine ThrowRestOfHand(int playerId);
  Routine SwapHands();

  DirarazManager& director_;
  // Whose play was last paused on in this turn. Several events of one play pause once.
  int lastBoardEventValue_ = kNobody;
};

}  // namespace diraraz
