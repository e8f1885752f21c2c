/*
 * Turns one rule of the catalogue into a row and writes the player's choice back to the rule page.
 * `SetInfo` must come first, since the other methods read the rule and the option that it stores.
 * A choice by button or dropdown ends in `Select`, which stores the value and tells the dialog,
 * and the dialog calls `SetData` to repaint the rows.
 */
#include "foundation/rules/editor/rule_setting_content_node.h"

#include "base/log.h"
#include "foundation/rules/editor/rule_setting_dialog.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/sprites/sprite_manager.h"

namespace diraraz {

RuleSettingContentNode::RuleSettingContentNode(ui::View view, RuleSettingDialog& editor)
    : editor_(editor),
      view_(view),
      help_(view.Button("help")),
      button_(view.Button("button")),
      dropdown_(view.Dropdown("dropdown")),
      lock_(view.Button("lock")),
      lockAnimator_(view.Animator("lockAnimator")) {
  help_.OnClick(*this, [this] { editor_.OpenSelect(ruleData_); });
  button_.OnClick(*this, [this] { SelectButton(); });
  dropdown_.OnChosen(*this, [this](int option) { Select(option); });
  lock_.OnClick(*this, [this] { lockAnimator_.Play("Anime"); });
}

void RuleSettingContentNode::SetInfo(const RuleData& ruleData, RulePage page, bool isMaster) {
  ruleData_ = ruleData;
  page_ = page;
  isMaster_ = isMaster;

  view_.Set("text", ruleData.name);
  view_.Set("isMaster", isMaster);
  help_.SetActive(!ruleData.help.empty());
  lock_.SetActive(page.IsLocked(ruleData.ruleType));
  button_.SetActive(!IsDropdown());
  button_.SetInteractable(IsEditable());
  dropdown_.SetActive(IsDropdown());
  dropdown_.SetInteractable(IsEditable());

  std::vector<std::string> labels;
  for (const RuleData::Data& option : ruleData.dataArray) labels.emplace_back(option.name);
  dropdown_.SetOptions(labels);

  const RuleData::Data* current = ruleData.FindOption(page.Get(ruleData.ruleType));
  // `FindOption` points into the same array, so the difference is the option's index: 5 among the
  // values 3, 5 and -1 gives 1.
  ShowOption(current ? static_cast<int>(current - ruleData.dataArray.data()) : 0);
}

void RuleSettingContentNode::SetData(bool hasMasterAndOff) const {
  const bool off = hasMasterAndOff || IsOff();
  view_.Set("off", off);
  SpriteManager::ButtonSetting(button_, !off);
  SpriteManager::DropdownSetting(dropdown_, !off);
}

void RuleSettingContentNode::SelectButton() {
  if (!IsEditable()) return;
  // With the values 0 and 3, a stored 3 leads to option 0 and a stored 0 to option 1.
  const bool firstIsStored = ruleData_.dataArray.front().value == page_.Get(ruleData_.ruleType);
  Select(firstIsStored ? 1 : 0);
}

void RuleSettingContentNode::ShowOption(int option) {
  shown_ = option;
  button_.SetText(ruleData_.dataArray[option].name);
  dropdown_.SetValue(option);
}

void RuleSettingContentNode::Select(int option) {
  const auto [name, value] = ruleData_.dataArray[option];
  ShowOption(option);
  page_.Set(ruleData_.ruleType, value);
  LogInfo("{0} {1} {2}", name, value, page_.Get(ruleData_.ruleType));
  // The dialog may answer by pressing the master row, which comes back here; `isMaster_` is then
  // true and ends the recursion after one step.
  editor_.ChangeSetting(isMaster_);
  if (page_.ruleIndex == 0) MissionBingoRecord::UpdateKey(MissionBingoRecordType::SetMyRule1, 1);
}

}  // namespace diraraz
