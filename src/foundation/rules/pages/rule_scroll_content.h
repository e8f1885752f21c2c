// The tiles of one rule page: one for each category, lit while the category is in use there.
#pragma once

#include <functional>
#include <vector>

#include "foundation/rules/rule_page.h"
#include "platform/ui/view.h"

namespace diraraz {

class RuleScrollContent : public Owner {
 public:
  using Select = std::function<void(RuleCategory)>;

  RuleScrollContent(ui::View view, const ui::Template& tile, Select select);

  // Draws the tiles as `page` has them. Only a page that can be edited has the reset tile.
  void Show(RulePage page) const;
  void Hide() const { view_.SetActive(false); }

  // In pages' widths to the right of the centre.
  void SetSlide(float slide) const { view_.Set("slide", slide); }

 private:
  ui::View view_;
  std::vector<ui::Button> nodeList_;  // By category.
};

}  // namespace diraraz
