// The rules of an online room, read-only: a row for each house rule in force, with its category,
// its name and the chosen option, and the rule's explanation when a row is tapped. A friend game
// shows the rules that its room was made with.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/rule_set.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/rules/rule_catalogue.h"
#include "foundation/save/room_type.h"
#include "foundation/widgets/object_pool.h"

namespace diraraz {

class OnlineRuleManager;

// A rule as the viewer lists it. The category and the entry are the catalogue's own.
struct OnlineRuleRow {
  const RulePack* rulePack;
  const RuleData* ruleData;
  std::string_view valueString;  // The name of the chosen option.
  int index;                     // Among the rows shown, from 0.
};

// One row of the viewer. Its background alternates with its index.
class OnlineRuleNode : public Owner {
 public:
  explicit OnlineRuleNode(ui::View view);

  void SetUp(OnlineRuleManager& manager, const OnlineRuleRow& row);
  void Select();

  const RuleData* Data() const { return ruleData_; }
  void SetChosen(bool chosen) const { view_.Set("chosen", chosen); }

  // "category ＞ rule", or the category alone where the rule has the category's name.
  static std::string Label(const RulePack& rulePack, const RuleData& ruleData);

 private:
  ui::View view_;
  OnlineRuleManager* manager_ = nullptr;
  const RuleData* ruleData_ = nullptr;
};

class OnlineRuleManager : public Owner {
 public:
  explicit OnlineRuleManager(ui::View view);

  // The rows of the rules that are shown, in catalogue order, each rule at most once under the
  // first category that lists it. The computer's strength, a master switch, a category whose
  // master is off, a value that is none of the rule's options and an option named "ＯＦＦ" give
  // no row.
  static std::vector<OnlineRuleRow> GetRuleData(std::vector<Rule> list);

  // The rules that the player is about to play under in a room of that kind, or those of the
  // friend room that is held. Stays shut when the room's rules cannot be read.
  void Open(RoomType roomType);

  // The rules of the room kind that the connection is matching for.
  void OpenFromMatching();

  // The explanation of a row's rule.
  void Select(const OnlineRuleNode& node);

  bool IsOpen() const { return dialog_.IsOpen(); }

 private:
  void Show(std::string_view title, std::string_view footer, const RuleSet& rules);
  void ShowAside(const RuleData& ruleData) const;

  DialogOpenClose dialog_;
  ui::Label roomName_;
  ui::Label footer_;
  ui::ScrollView scroll_;
  ObjectPool<OnlineRuleNode> objectPool_;
  DialogOpenClose helpDialog_;
  ui::Label helpTitle_;
  ui::Label helpInfo_;
  ui::ScrollView helpScroll_;
  // Beside the rows in a landscape window: the explanation that a dialog shows in a portrait one.
  ui::Label asideTitle_;
  ui::Label asideText_;
  ui::ScrollView asideScroll_;
};

}  // namespace diraraz
