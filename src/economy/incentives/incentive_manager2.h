// The popup of a server incentive at one spot of a screen. When its screen starts it fetches the
// records anew and, if its spot has one to show, offers it: accepting opens the record's link.
//
// One popup opens in a run at most. A spot marked `onceFlag` is asked only at the first start of
// its screen in the run, whether anything shows or not.
#pragma once

#include "economy/incentives/incentive_controller.h"
#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

class IncentiveManager2 : public IncentiveController {
 public:
  IncentiveManager2(const ui::View& view, int spot, bool onceFlag);

 private:
  void Start() override;
  void DefaultSet();
  void ShowDilog();
  void Yes();

  DialogOpenClose incentiveDialog_;
  ui::Label titleText_;
  ui::Label messageText_;
  ui::Button yesButton_;
  ui::Button noButton_;
  bool onceFlag_;
};

}  // namespace diraraz
