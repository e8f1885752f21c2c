// The stamp shop as a player sees it.
#pragma once

#include <optional>

#include "platform/ui/node.h"

namespace diraraz {

// The shop's cell in sight that shows stamp `stampId`. Its list keeps spare cells out of sight,
// and the empty places of its last line, which show no stamp.
std::optional<ui::Node> ShopCellInSight(int stampId);

}  // namespace diraraz
