/*
 * `PageSet` loads the view when there is none yet, brings the index into range and fills in the
 * page; the buttons come back to it through `PageChange`.
 */
#include "foundation/rules/help/rule_help_b.h"

#include <fmt/core.h>

#include "foundation/rules/rule_catalogue.h"

namespace diraraz {

void RuleHelpB::PageSet(int page) {
  if (!view_) Load();
  pageNum_ = static_cast<int>(WrapRuleCategory(page));
  view_->Set("pageNum", pageNum_);
  titleText_.SetText(GetRuleCategoryName(pageNum_));
  pageNumText_.SetText(fmt::format("{0}/{1}", pageNum_ + 1, kRuleCategoryCount));
  scroll_.ScrollToTop();
}

void RuleHelpB::Open() {
  // Without an earlier `PageSet` there is no dialog to open yet, so this loads it at page 0.
  if (!view_) PageSet(pageNum_);
  dialog_->Open();
}

void RuleHelpB::Load() {
  const ui::View& view = view_.emplace("foundation/rules/help/RuleHelpB.qml", place_);
  dialog_.emplace(view).CloseOn("close");
  titleText_ = view.Label("title");
  pageNumText_ = view.Label("pageText");
  scroll_ = view.ScrollView("scroll");
  view.Button("previous").OnClick(*this, [this] { PageChange(-1); });
  view.Button("next").OnClick(*this, [this] { PageChange(+1); });
}

}  // namespace diraraz
