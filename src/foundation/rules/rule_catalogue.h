// The catalogue of the house rules that a player can set: their categories, names, explanations and
// options, in display order. It is constant data.
//
// An option's label says nothing about its stored value: "ＯＮ" is 0 for `Pass` and 3 for
// `StairsMin`. A rule type occurs at most once, and five types (`PlayerCount`, `RevolutionJoker`,
// `RevolutionSelect`, `CardChenge`, `BoundCount`) not at all.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/rule_set.h"

namespace diraraz {

// A member's name, less the underscore, is what the player reads.
enum class RuleCategory {
  _革命,
  _階段,
  _縛り,
  _８切り,
  _11バック,
  _Joker,
  _都落ち,
  _禁止あがり,
  _スキップ,
  _リバース,
  _７渡し,
  _10捨て,
  _12ボンバー,
  _ダウンナンバー,
  _ゲーム進行,
  _カード交換,
  _ＣＰＵレベル,
  _初期化,  // Holds no rules: it is the tile that resets a slot.
  Max,
};

// The number of categories that hold rules.
inline constexpr int kRuleCategoryCount = static_cast<int>(RuleCategory::_初期化);

// The labels of a plain switch, and the name of a category's master switch.
inline constexpr std::string_view なし = "ＯＦＦ";
inline constexpr std::string_view あり = "ＯＮ";
inline constexpr std::string_view kBatchOnOff = "一括ＯＮ/ＯＦＦ";

struct RuleData {
  // One option: its label and the value that a rule set stores for it.
  struct Data {
    std::string_view name;
    int value;
  };

  // The option that stores `value`, or null.
  const Data* FindOption(int value) const;

  RuleType ruleType;
  std::string_view name;
  std::string_view help;  // Rich text; empty for a master switch.
  bool isRequired;        // A value other than 0 makes the category count as in use.
  std::span<const Data> dataArray;
};

struct RulePack {
  // Whether the category has a master switch and it is off on this rule page.
  bool HasMasterAndOff(int ruleIndex, bool inGame, bool inLimit) const;

  // Whether the master is not off and, where there are required rules, one of them is not 0.
  bool IsInUse(int ruleIndex, bool inGame, bool inLimit) const;

  RuleCategory ruleCategory;
  bool hasMaster;  // The first rule switches the whole category.
  std::span<const RuleData> ruleDataArray;
};

// One pack for each category, in category order.
std::span<const RulePack> RulePackList();
const RulePack& GetRulePack(RuleCategory category);

// A number that is no category gives its digits.
std::string GetRuleCategoryName(int index);
std::string GetRuleCategoryName(RuleCategory category);

// How a list of rules names one: its category, and the rule after " ＞ " where their names differ.
std::string GetRuleLabel(const RulePack& pack, const RuleData& rule);

// The category with rules that `index` names, where -1 is the last and one past the last the first.
RuleCategory WrapRuleCategory(int index);

}  // namespace diraraz
