// Shows the legal text that the server keeps. The first opening of a run fetches it.
#pragma once

#include <string>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "platform/ui/view.h"

namespace diraraz {

class LegalTextDialog : public Owner {
 public:
  explicit LegalTextDialog(ui::View view);

  void Open();

 private:
  void SetUp();

  DialogOpenClose open_;
  ui::RecyclingList scrollRect_;
  std::vector<std::string> pieces_;
};

}  // namespace diraraz
