#pragma once

#include "foundation/dialogs/question_dialog.h"
#include "foundation/widgets/debug_place.h"

namespace diraraz {

// Asks once an install, on the fifth visit to the title with reminders off, to switch them on.
class RequestNotificationDialog {
 public:
  explicit RequestNotificationDialog(ui::Template source);

  // Counts this visit.
  void Check();

  // Switches reminders on, or off when they are on. A desktop needs no approval for them.
  static void CheckApprovalAndChange();

 private:
  ui::Lazy<QuestionDialog> dialog_;
  std::unique_ptr<DebugControls> debugControls_;  // Built with the dialog.
};

}  // namespace diraraz
