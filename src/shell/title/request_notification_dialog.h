#pragma once

#include "foundation/dialogs/question_dialog.h"

namespace diraraz {

// Asks once an install, on the fifth visit to the title with reminders off, to switch them on.
class RequestNotificationDialog {
 public:
  explicit RequestNotificationDialog(ui::Template source);

  // Counts this visit.
  void Check();

  // Switches reminders on, or off when they are on. A desktop needs no approval for them.
  static void CheckApprovalAndChange();

  // The developers' test: sample reminders in the next seconds.
  static void NotificationDebug();

 private:
  ui::Lazy<QuestionDialog> dialog_;
};

}  // namespace diraraz
