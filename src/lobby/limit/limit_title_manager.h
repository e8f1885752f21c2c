// The title's tile of the score attack. It opens once the server has told of a running event, and
// its badge tells of an interrupted game.
#pragma once

#include "lobby/limit/limit_reproduction_check_dialog.h"
#include "platform/scene/component.h"

namespace diraraz {

class LimitTitleManager : public Component {
 public:
  // `view` is the title's.
  explicit LimitTitleManager(const ui::View& view);

  // The way in: to the interrupted game, or to the home. Nothing happens before an event has been
  // loaded.
  void TryLimitHome();

  LimitReproductionCheckDialog limitReproductionCheckDialog;

 private:
  void Start() override;
  Routine LoadEvent();
};

}  // namespace diraraz
