// One row of the rule editor: a rule's name, its help button and the control that sets it.
#pragma once

#include "foundation/rules/rule_page.h"
#include "platform/ui/view.h"

namespace diraraz {

class RuleSettingDialog;

class RuleSettingContentNode : public Owner {
 public:
  RuleSettingContentNode(ui::View view, RuleSettingDialog& editor);

  // A stored value that is none of the rule's options is shown as the first of them.
  void SetInfo(const RuleData& ruleData, RulePage page, bool isMaster);

  // Dims the row when its category is switched off or its own label says so.
  void SetData(bool hasMasterAndOff) const;

  // Chooses the first option that is not the stored one, unless the row cannot be edited.
  void SelectButton();

  bool IsOff() const { return ruleData_.dataArray[shown_].name == なし; }

  const RuleData& Rule() const { return ruleData_; }
  void SetChosen(bool chosen) const { view_.Set("chosen", chosen); }

 private:
  bool IsEditable() const { return page_.IsEditable() && !page_.IsLocked(ruleData_.ruleType); }
  bool IsDropdown() const { return ruleData_.dataArray.size() > 2; }
  void ShowOption(int option);
  void Select(int option);

  RuleSettingDialog& editor_;
  ui::View view_;
  ui::Button help_;
  ui::Button button_;
  ui::Dropdown dropdown_;
  ui::Button lock_;
  ui::Animator lockAnimator_;
  RuleData ruleData_{};
  RulePage page_;
  bool isMaster_ = false;
  int shown_ = 0;  // The index of the option on the control.
};

}  // namespace diraraz
