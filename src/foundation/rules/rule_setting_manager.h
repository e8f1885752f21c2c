// The house rules that the player keeps, by rule page (`ruleIndex`). Pages 0 to 2 are the editable
// slots, stored one key a rule; pages 3 to 5 show the online rule sets and are read-only. The score
// attack (`inLimit`) has one slot of its own. `RuleSettingDialog` is the editor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/rule_set.h"
#include "platform/scene/owner.h"

namespace diraraz {

inline constexpr int kCustamRuleMax = 3;             // The editable slots.
inline constexpr int kRuleMax = kCustamRuleMax + 3;  // All pages: one more for each online period.

namespace RuleSettingManager {

// The value in force: that of the friend room while its lobby is the scene, else with `inGame` that
// of the running game, else that of the page. It need not be among the catalogue's options.
int GetRuleKey(RuleType ruleType, int ruleIndex, bool inGame = false, bool inLimit = false);

// Does nothing on a read-only page or with `inGame`.
void SetRuleKey(RuleType ruleType, int ruleIndex, int value, bool inGame = false,
                bool inLimit = false);

// Names the rules of the running game, for as long as its table lives.
void SetGameRules(const Owner& table, RuleSet rules);

// The page that the player has chosen, which is always 0 in the score attack.
int GetRuleIndexKey(bool inLimit = false);
void SetRuleIndexKey(int value);

// The rules that the current score-attack event fixes, as the score attack last took up its event,
// and whether that event runs. The pages of the score-attack slot lock them.
void SetLimitFixRule(std::vector<Rule> rules, bool active);
bool IsLimitFixed(RuleType ruleType);

// While the event runs, stores its fixed rules into the score-attack slot.
void OverwriteLimitFixRule();

// The rules of the chosen page, to start a game with.
RuleSet GetRuleSet(bool isLimit);

// Takes a slot, or all three, back to the defaults.
void DeleteValue(int ruleIndex, bool inLimit);
void DeleteAllValue();

// Stores the default in place of every value of the page that the catalogue does not offer.
void CheckRuleValue(int ruleIndex, bool inLimit);

// The three slots and the score-attack slot as texts of the cloud save. A rule that a text lacks,
// or gives a value that no table can be set up with, is restored to its default.
std::string GetInheritanceString();
std::string GetInheritanceLimitString();
void SetInheritanceString(std::string_view data);
void SetInheritanceLimitString(std::string_view data);

}  // namespace RuleSettingManager
}  // namespace diraraz
