// Asks whether to go on with the suspended single game. Its view is loaded into `place` when it is
// first needed.
#pragma once

#include <functional>
#include <optional>

#include "foundation/dialogs/question_dialog.h"
#include "foundation/sprites/triangle_button.h"

namespace diraraz {

class CPUReproductionCheckDialog {
 public:
  // `triangleButton` is the title's way into single play, whose bubble tells of a suspended game.
  explicit CPUReproductionCheckDialog(ui::Node place, TriangleButton triangleButton = {});

  // False, and no question, when there is no such game. By the time that `callback` hears "no" the
  // game is gone. Closing the question gives no answer.
  bool Check(std::function<void(bool resume)> callback);

 private:
  void Select(bool value);
  void ShowMarker() const;

  ui::Node place_;
  TriangleButton triangleButton_;
  std::optional<ui::Screen> view_;
  std::optional<QuestionDialog> dialog_;
  std::function<void(bool)> result_;
};

}  // namespace diraraz
