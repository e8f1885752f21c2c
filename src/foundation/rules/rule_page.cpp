/*
 * Gives the tiles and the editor one view of a rule page, whichever source its values come from.
 * Reads and writes pass the page's number and mode flags to `RuleSettingManager`, and the list of
 * rules in force is worked out anew from the catalogue and those reads at each call.
 */
#include "foundation/rules/rule_page.h"

#include <algorithm>
#include <utility>

#include "base/zenkaku_convert.h"
#include "foundation/rules/rule_setting_manager.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

struct OnlineTitles {
  std::vector<std::string> texts{"オンライン序盤ルール", "オンライン中盤ルール",
                                 "オンライン終盤ルール"};
};

}  // namespace

int RulePage::Get(RuleType type) const {
  return RuleSettingManager::GetRuleKey(type, ruleIndex, inGame, inLimit);
}

void RulePage::Set(RuleType type, int value) const {
  RuleSettingManager::SetRuleKey(type, ruleIndex, value, inGame, inLimit);
}

bool RulePage::IsOnline() const { return ruleIndex >= kCustamRuleMax; }

bool RulePage::IsLocked(RuleType type) const {
  return inLimit && RuleSettingManager::IsLimitFixed(type);
}

bool RulePage::HasLockedRule(const RulePack& pack) const {
  return std::ranges::any_of(pack.ruleDataArray,
                             [this](const RuleData& rule) { return IsLocked(rule.ruleType); });
}

std::string RulePage::Title() const {
  if (inLimit) return "スコアアタックのルール";
  if (inGame) return "適用中のルール";
  if (!IsOnline()) return "Ｍｙルール" + ZenkakuConvert::Convert(ruleIndex + 1);
  const int period = ruleIndex - kCustamRuleMax;
  // The titles can be replaced by a list of another length, so a period beyond its end gets
  // dashes.
  return period < std::ssize(OnlineRulePageText()) ? OnlineRulePageText()[period] : "---";
}

std::vector<RuleInForce> RulePage::RulesInForce() const {
  std::vector<RuleInForce> rules;
  for (const RulePack& pack : RulePackList()) {
    if (pack.HasMasterAndOff(ruleIndex, inGame, inLimit)) continue;
    for (bool isMaster = pack.hasMaster; const RuleData& rule : pack.ruleDataArray) {
      // The flag starts as `hasMaster` and is cleared on first use, so only the first rule of a
      // pack with a master is skipped.
      if (std::exchange(isMaster, false)) continue;
      const RuleData::Data* option = rule.FindOption(Get(rule.ruleType));
      // The label decides, not the value, because 0 doesn't mean "ＯＦＦ" for every rule.
      if (option && option->name != なし) rules.push_back({&pack, &rule, option->name});
    }
  }
  return rules;
}

std::vector<std::string>& OnlineRulePageText() { return AppState<OnlineTitles>().texts; }

}  // namespace diraraz
