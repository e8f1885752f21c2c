/*
 * Builds one tile for each pack in catalogue order, so that a tile's index is its category, and
 * `Show` recolours the same tiles for whichever page it is given. A click passes the category to
 * `select`, and the caller decides what opens.
 */
#include "foundation/rules/pages/rule_scroll_content.h"

#include "foundation/sprites/sprite_manager.h"

namespace diraraz {
namespace {

constexpr Color kOnColor{0xFFFFFF};
constexpr Color kOffColor{0x769D42};

void SetButtonActive(const ui::Button& tile, const RulePack& pack, RulePage page) {
  const bool inUse = pack.IsInUse(page.ruleIndex, page.inGame, page.inLimit);
  SpriteManager::ButtonSetting5(tile, inUse);
  tile.Set("textColor", inUse ? kOnColor : kOffColor);
  tile.Set("locked", page.HasLockedRule(pack));
}

}  // namespace

RuleScrollContent::RuleScrollContent(ui::View view, const ui::Template& tile, Select select)
    : view_(std::move(view)) {
  for (const RulePack& pack : RulePackList()) {
    const RuleCategory category = pack.ruleCategory;
    const ui::Button& node = nodeList_.emplace_back(tile.Instantiate(view_));
    node.SetText(GetRuleCategoryName(category));
    node.Set("glyph", SpriteManager::GetRuleIconSprite(static_cast<int>(category)));
    // Captures `category` by value, as the loop's variable is gone by the time of a click.
    node.OnClick(*this, [select, category] { select(category); });
  }
  // The catalogue's last pack is `_初期化`, so the last tile is the reset button.
  SpriteManager::ButtonSettingRed(nodeList_.back());
}

void RuleScrollContent::Show(RulePage page) const {
  for (int i = 0; i < kRuleCategoryCount; ++i)
    SetButtonActive(nodeList_[i], RulePackList()[i], page);
  nodeList_.back().SetActive(page.IsEditable());
  view_.SetActive(true);
}

}  // namespace diraraz
