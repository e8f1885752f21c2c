// Shows the pages of an explanation one by one, and closes after the last. The table takes no input
// meanwhile.
#pragma once

#include <span>

#include "foundation/dialogs/dialog_open_close.h"
#include "platform/scene/component.h"
#include "shell/tutorial/lessons/lesson.h"

namespace diraraz {

class PlayerController;

class TutorialPageDialog : public Component {
 public:
  // `scene` is the table's, and `seat` the learner's: the pages light up what they draw.
  TutorialPageDialog(ui::View view, const ui::View& scene, const PlayerController& seat);

  // There is at least one page, and they outlast the dialog.
  void Open(std::span<const TutorialPage> pages);

  bool IsOpen() const { return dialog_.IsOpen(); }
  bool IsActive() const { return dialog_.IsActive(); }

  Signal<const TutorialPage&> pageShown;

 private:
  void Update() override;
  void Next();
  void Layout();
  // Tells the view where the table draws what a page may light up. Cards move, and a resize moves
  // everything at once.
  void Measure() const;

  ui::View view_;
  DialogOpenClose dialog_;
  const PlayerController& seat_;
  std::vector<ui::Node> plates_;
  std::vector<ui::Node> signs_;
  ui::Node fieldCenter_;
  std::span<const TutorialPage> pages_;
  int page_ = 0;
};

}  // namespace diraraz
