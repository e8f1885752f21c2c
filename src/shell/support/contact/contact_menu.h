#pragma once

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

// The choice between the two mail forms, on the way from the settings.
class ContactMenu : public Owner {
 public:
  explicit ContactMenu(const ui::Node& place);

  void Open();

 private:
  ui::Screen view_;
  DialogOpenClose dialog_{view_};
};

}  // namespace diraraz
