#pragma once

#include "foundation/dialogs/question_dialog.h"

namespace diraraz {

// Asks once an install, on the fifth visit to the title with reminders off, to switch them on.
class RequestNotificationDialog {
 public:
  explicit RequestNotificationDialog(ui::Template source)
      : dialog_(std::move(source), DialogFlags{.waitOpen = true}) {}

  // Counts this visit.
  void Check();

  // Switches reminders on, or off when they are on. A desktop needs no approval for them.
  static void CheckApprovalAndChange();

 private:
  ui::Lazy<QuestionDialog> dialog_;
};

}  // namespace diraraz
