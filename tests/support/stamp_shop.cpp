/*
 * Finds a stamp's cell by the figure that its `stampParent` holds: stamp 12 matches "stamps/12".
 * Without a match it returns nothing.
 */
#include "support/stamp_shop.h"

#include <fmt/format.h>

#include "platform/ui/view.h"
#include "support/sight.h"

namespace diraraz {

std::optional<ui::Node> ShopCellInSight(int stampId) {
  const std::string figure = fmt::format("stamps/{}", stampId);
  for (const ui::Node& cell : sight::WithName("stampShopCell")) {
    if (cell.IsShown() && ui::View(cell).Child("stampParent").GetText("figure") == figure) {
      return cell;
    }
  }
  return std::nullopt;
}

}  // namespace diraraz
