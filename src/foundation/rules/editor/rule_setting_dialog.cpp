/*
 * Builds the rows of one category from its rule pack and keeps them, the explanation and the
 * listeners in step with each change. `OpenRuleSetting` stores pack and page before `NodeCreate`
 * reads them, and turning the category runs it again with the same page. A row reports a new value
 * through `ChangeSetting`, which repaints all rows, since one value can dim the whole category,
 * and then emits `changed`.
 */
#include "foundation/rules/editor/rule_setting_dialog.h"

#include <algorithm>

#include <fmt/core.h>

#include "foundation/scenes/scene_change.h"
#include "platform/ui/stage.h"

namespace diraraz {
namespace {

// A friend room plays no endless game, which is the last option of the round count.
RuleData AsOfferedHere(RuleData rule) {
  if (rule.ruleType == RuleType::RoundMax && SceneChange::IsCurrent(SceneName::FriendHome)) {
    // Only the copy's view of the options shrinks, not the catalogue's array. The values 3, 5 and
    // -1 become 3 and 5, and with two options left the row shows a button in place of the
    // dropdown.
    rule.dataArray = rule.dataArray.first(rule.dataArray.size() - 1);
  }
  return rule;
}

}  // namespace

RuleSettingDialog::RuleSettingDialog(const ui::Node& place)
    : screen_("foundation/rules/editor/RuleSettingDialog.qml", place),
      nodeList_(screen_.Template("row"), ui::View(scroll_).Child("content"), [this](ui::View row) {
        return std::make_unique<RuleSettingContentNode>(row, *this);
      }) {
  dialog_.CloseOn("close");
  helpDialog_.CloseOn("close");
  editor_.Button("previous").OnClick(*this, [this] { TurnCategory(-1); });
  editor_.Button("next").OnClick(*this, [this] { TurnCategory(+1); });
  editor_.Button("openRuleHelp").OnClick(*this, [this] { OpenRuleHelpB(); });
}

void RuleSettingDialog::OpenRuleSetting(RuleCategory ruleCategory, RulePage page) {
  rulePack_ = GetRulePack(ruleCategory);
  page_ = page;
  NodeCreate();
  titleText_.SetText(GetRuleCategoryName(ruleCategory));
  pageNumText_.SetText(
      fmt::format("{0}/{1}", static_cast<int>(ruleCategory) + 1, kRuleCategoryCount));
  editor_.Set("pageTitle", page.Title());
  editor_.Set("editable", page.IsEditable());
  dialog_.Open();
}

void RuleSettingDialog::OpenSelect(const RuleData& ruleData) {
  helpTitleText_.SetText(ruleData.name);
  helpText_.SetRichText(ruleData.help);
  helpScroll_.ScrollToTop();
  ShowAside(ruleData);
  if (!ui::Stage::Landscape()) helpDialog_.Open();
}

void RuleSettingDialog::ChangeSetting(bool isMaster) {
  // Changing a rule of a category that is switched off switches the category on.
  RuleSettingContentNode& first = *nodeList_.ActiveObjeList().front();
  // The master row is the first one. Pressing it calls this method again with `isMaster` true, so
  // the inner call cannot press it a second time, and `changed` is emitted by both calls.
  if (!isMaster && rulePack_.hasMaster && first.IsOff()) first.SelectButton();
  SetData();
  changed.Emit();
}

void RuleSettingDialog::TurnCategory(int add) {
  OpenRuleSetting(WrapRuleCategory(static_cast<int>(rulePack_.ruleCategory) + add), page_);
}

void RuleSettingDialog::NodeCreate() {
  nodeList_.Clear();
  // Only the first rule of a pack with a master is the master; the flag drops after it.
  for (bool isMaster = rulePack_.hasMaster; const RuleData& rule : rulePack_.ruleDataArray) {
    nodeList_.GetObject().SetInfo(AsOfferedHere(rule), page_, isMaster);
    isMaster = false;
  }
  SetData();
  scroll_.ScrollToTop();

  // The first rule that has an explanation: a master switch has none.
  const auto explained = std::ranges::find_if(
      rulePack_.ruleDataArray, [](const RuleData& rule) { return !rule.help.empty(); });
  // Needs the rows built above, as it also marks the chosen one.
  if (explained != rulePack_.ruleDataArray.end()) ShowAside(*explained);
}

void RuleSettingDialog::SetData() const {
  const bool off = rulePack_.HasMasterAndOff(page_.ruleIndex, page_.inGame, page_.inLimit);
  for (const RuleSettingContentNode* node : nodeList_.ActiveObjeList()) node->SetData(off);
}

void RuleSettingDialog::ShowAside(const RuleData& ruleData) const {
  asideTitle_.SetText(ruleData.name);
  asideText_.SetRichText(ruleData.help);
  asideScroll_.ScrollToTop();
  for (const RuleSettingContentNode* node : nodeList_.ActiveObjeList())
    node->SetChosen(node->Rule().ruleType == ruleData.ruleType);
}

void RuleSettingDialog::OpenRuleHelpB() {
  ruleHelpB_.PageSet(static_cast<int>(rulePack_.ruleCategory));
  ruleHelpB_.Open();
}

}  // namespace diraraz
