// Tells for how many more friend games the stamps and effects are free, with a way to the shop.
#pragma once

#include <functional>

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

class FriendFirstPlayDialog : public Owner {
 public:
  explicit FriendFirstPlayDialog(ui::View view);

  // `finish`, if given, runs when the dialog has closed, in place of the one of an earlier call.
  void Open(int freeStampCount, std::function<void()> finish);

 private:
  // The title opens the stamp shop when it is back.
  static void GotoTitleAndForceShopOpen();

  DialogOpenClose dialog_;
  ui::Label text_;
  Owner finish_;
};

}  // namespace diraraz
