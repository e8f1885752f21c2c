// One entry of the stamp shop: a cell of the list, or the entry that a dialog is about.
#pragma once

#include <functional>

#include "economy/stamps/stamp_shop_manager.h"
#include "platform/ui/view.h"

namespace diraraz {

class StampShopNode {
 public:
  // `view` is a StampShopCell, or a bare StampEffect for a dialog's entry.
  explicit StampShopNode(ui::View view) : view_(std::move(view)) {}

  // Shows the entry in its state. False, and nothing shown, for an entry without a picture.
  bool SetInfo(const MstStampDto& mstStamp, StampShopNodeState nodeState, bool fragAct);

  const MstStampDto& Row() const { return mstStamp_; }
  StampShopNodeState State() const { return nodeState_; }
  const ui::View& View() const { return view_; }

 private:
  ui::View view_;
  MstStampDto mstStamp_;
  StampShopNodeState nodeState_ = StampShopNodeState::Have;
};

}  // namespace diraraz
