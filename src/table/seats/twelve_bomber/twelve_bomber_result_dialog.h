// Shows everybody the numbers that a queen's bomb has named.
#pragma once

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/widgets/object_pool.h"

namespace diraraz {

struct Command;

class TwelveBomberResultDialog {
 public:
  explicit TwelveBomberResultDialog(ui::View view);

  void Open(const Command& command);
  void Close() { dialogOpenClose_.Close(); }

 private:
  DialogOpenClose dialogOpenClose_;
  ui::Node activeRoot_;
  ui::Node nonActiveRoot_;
  ObjectPool<ui::View> nodes_;
};

}  // namespace diraraz
