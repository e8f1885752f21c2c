// For developers: the units of the network that keeps its ads by unit id, and how each stands.
#pragma once

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

class MediationDebugger : public Owner {
 public:
  explicit MediationDebugger(ui::View view);

  // Shows the units as they stand at this moment.
  void Open();

 private:
  ui::View view_;
  DialogOpenClose dialog_;
};

}  // namespace diraraz
