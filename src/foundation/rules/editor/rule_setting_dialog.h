// The editor of one category of house rules on one rule page. It pages through the categories, and
// leads to each rule's explanation and to the category's illustrated help.
#pragma once

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/rules/editor/rule_setting_content_node.h"
#include "foundation/rules/help/rule_help_b.h"
#include "foundation/widgets/object_pool.h"

namespace diraraz {

class RuleSettingDialog : public Owner {
 public:
  // Loads its view into `place`.
  explicit RuleSettingDialog(const ui::Node& place);

  void OpenRuleSetting(RuleCategory ruleCategory, RulePage page);

  // For the rows: shows a rule's explanation, and follows up a change of value.
  void OpenSelect(const RuleData& ruleData);
  void ChangeSetting(bool isMaster);

  Signal<> changed;

 private:
  void TurnCategory(int add);
  void NodeCreate();
  void SetData() const;
  void OpenRuleHelpB();
  void ShowAside(const RuleData& ruleData) const;

  ui::Screen screen_;
  ui::View editor_ = screen_.Child("editor");
  DialogOpenClose dialog_{editor_};
  ui::Label titleText_ = editor_.Label("title");
  ui::Label pageNumText_ = editor_.Label("pageText");
  ui::ScrollView scroll_ = editor_.ScrollView("scroll");
  ObjectPool<RuleSettingContentNode> nodeList_;

  ui::View explanation_ = screen_.Child("explanation");
  DialogOpenClose helpDialog_{explanation_};
  ui::Label helpTitleText_ = explanation_.Label("title");
  ui::Label helpText_ = explanation_.Label("helpText");
  ui::ScrollView helpScroll_ = explanation_.ScrollView("helpScroll");

  // Beside the list in a landscape window: the explanation that a dialog shows in a portrait one.
  ui::View aside_ = editor_.Child("aside");
  ui::Label asideTitle_ = aside_.Label("asideTitle");
  ui::Label asideText_ = aside_.Label("asideText");
  ui::ScrollView asideScroll_ = aside_.ScrollView("asideScroll");

  RuleHelpB ruleHelpB_{screen_.Child("ruleHelp")};
  RulePack rulePack_{};
  RulePage page_;
};

}  // namespace diraraz
