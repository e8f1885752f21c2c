#pragma once

#include <functional>

#include "foundation/dialogs/question_dialog.h"

namespace diraraz {

// The title's offer to go back to an interrupted online game, and the badge that stays after it.
class OnlineCheck {
 public:
  // `restoreDialog` is a template of OnlineRestoreDialog.qml.
  OnlineCheck(ui::Template restoreDialog, ui::Node attention);

  void OpenRestore(std::function<void()> resume);

 private:
  void SetAttention(bool active) const { attention_.SetActive(active); }

  ui::Lazy<QuestionDialog> restoreDialog_;
  ui::Node attention_;
};

}  // namespace diraraz
