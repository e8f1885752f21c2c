/*
 * Keeps the row and state it is given and draws the picture, passing on price, state and new mark
 * only when the view is a list cell.
 */
#include "economy/stamps/stamp_shop_node.h"

#include "economy/stamps/stamp_effect.h"

namespace diraraz {

bool StampShopNode::SetInfo(const MstStampDto& mstStamp, StampShopNodeState nodeState,
                            bool fragAct) {
  mstStamp_ = mstStamp;
  nodeState_ = nodeState;
  const bool isCell = view_.Has("stampParent");
  const bool shown = StampEffect::SetUp(isCell ? view_.Child("stampParent") : view_, mstStamp.id);
  view_.SetActive(shown);
  if (!shown || !isCell) return shown;
  view_.Set("entryState", static_cast<int>(nodeState));
  view_.Set("price", mstStamp.buy);
  view_.Set("isNew", fragAct);
  return true;
}

}  // namespace diraraz
