// All that a lesson lays over the table: its opening, the pages and prompts of its nodes, and its
// ending. The ending follows the node that says so, or else the pages on the round's result.
#pragma once

#include <functional>

#include "foundation/widgets/animation_event_receiver.h"
#include "shell/tutorial/coach/tutorial_arrows.h"
#include "shell/tutorial/coach/tutorial_page_dialog.h"

namespace diraraz {

class DirarazManager;

class TutorialFlow : public Owner {
 public:
  // `scene` is the table's.
  TutorialFlow(const ui::View& scene, const DirarazManager& director, const Lesson& lesson);

  void SetHeading(std::string_view number, std::string_view title) const;

  // The buttons of the ending. The last lesson has no `next`.
  void SetExits(std::function<void()> exit, std::function<void()> next);

  // Shows the opening to its end.
  Routine StartEffectStart();

  void TurnStart(const TutorialTurnNode& node);
  void TurnEnd();

  // A node that only explains waits until it is read. Any other waits until `TurnEnd`.
  bool IsWaiting() const { return wait_; }

  // Shows the pages on the round's result, and then the ending.
  Routine ExplainResult();

 private:
  Routine ShowNode(const TutorialTurnNode* node);
  Routine ShowPages(const std::vector<TutorialPage>* pages);
  void OpenEnding();

  const Lesson& lesson_;
  const DirarazManager& director_;
  PlayerController& seat_;
  ui::View scene_;
  ui::Screen view_;
  ui::View prompt_;
  AnimationEventReceiver startAnimationReceiver_;
  TutorialArrows arrows_;
  TutorialPageDialog pageDialog_;
  DialogOpenClose ending_;
  bool wait_ = false;
};

}  // namespace diraraz
