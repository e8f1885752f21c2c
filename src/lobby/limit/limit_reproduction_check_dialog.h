// Whether to go on with the interrupted score-attack game. A game can go on only while its event
// runs; a save of an event that is over is dropped with a word to the player. The question's view
// is loaded into `place` when it is first needed.
#pragma once

#include <functional>
#include <optional>

#include "foundation/dialogs/question_dialog.h"
#include "foundation/sprites/triangle_button.h"

namespace diraraz {

class LimitReproductionCheckDialog : public Owner {
 public:
  // `limitTriangleButton` is the title's tile of the score attack, whose badge tells of a save.
  // The home has none.
  explicit LimitReproductionCheckDialog(ui::Node place, TriangleButton limitTriangleButton = {});

  // Answers true to go on with the save, false for a new game. Without the server it answers
  // nothing: the communication error shows, and the save stays for another try. A new check
  // replaces the answer of the last.
  void Check(std::function<void(bool resume)> result);

  // The question's answers. False drops the save first.
  void Select(bool value);

  // The tile's look of a running event, and its badge when there is a save.
  void SetUp();

  void RroductionDelete();

 private:
  void Answer(bool value);
  void Ask();

  ui::Node place_;
  TriangleButton limitTriangleButton_;
  std::optional<ui::Screen> view_;
  std::optional<QuestionDialog> dialog_;
  std::function<void(bool)> result_;
};

}  // namespace diraraz
