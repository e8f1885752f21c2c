// A notice that tells the player what to do or what the table waits for. It has no button and
// leaves all that lies beside it usable.
#pragma once

#include <string>

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

class NotificationDialog {
 public:
  explicit NotificationDialog(ui::View view);

  static std::string YellowRich(std::string_view text);

  // The three texts are rich text.
  void Open(std::string_view title, std::string_view text, std::string_view progress, bool loading);
  void Close() { dialogOpenClose.Close(); }

  DialogOpenClose dialogOpenClose;

 private:
  ui::Label title_;
  ui::Label text_;
  ui::Label progress_;
  ui::Node loading_;
};

}  // namespace diraraz
