// Shows the pages of an explanation one by one, and closes after the last. The table takes no input
// meanwhile.
#pragma once

#include <span>

#include "foundation/dialogs/dialog_open_close.h"
#include "shell/tutorial/lessons/lesson.h"

namespace diraraz {

class TutorialPageDialog : public Owner {
 public:
  explicit TutorialPageDialog(ui::View view);

  // There is at least one page, and they outlast the dialog.
  void Open(std::span<const TutorialPage> pages);

  bool IsOpen() const { return dialog_.IsOpen(); }
  bool IsActive() const { return dialog_.IsActive(); }

  Signal<const TutorialPage&> pageShown;

 private:
  void Next();
  void Layout();

  ui::View view_;
  DialogOpenClose dialog_;
  std::span<const TutorialPage> pages_;
  int page_ = 0;
};

}  // namespace diraraz
