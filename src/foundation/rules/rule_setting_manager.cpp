/*
 * Decides where a rule's value comes from and keeps the editable rule sets in the preferences.
 * Reads go through `GetRuleKey`, which tries the friend room, the running game and the online
 * rules before the stored slots; writes reach the slots alone. `Slot` builds the keys and replaces
 * unplayable values by defaults, and the backup functions use it directly, so a friend room or a
 * running game can't leak into a backup.
 */
#include "foundation/rules/rule_setting_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/job.h"
#include "foundation/rules/friend_room.h"
#include "foundation/rules/rule_catalogue.h"
#include "foundation/save/backup_text.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "platform/scene/app_state.h"
#include "platform/store/prefs.h"

namespace diraraz::RuleSettingManager {
namespace {

constexpr Pref<int> kRuleIndex{"RuleIndex"};
constexpr int kRuleCount = static_cast<int>(RuleType::Max);

// These values index seats, card pictures, hand sizes and computer levels.
bool IsPlayable(RuleType type, int value) {
  switch (type) {
    case RuleType::PlayerCount:
      return value >= 2 && value <= kMaxPlayerCount;
    case RuleType::JokerCount:
    case RuleType::BlindCard:
    case RuleType::CPULevel:
      return value >= 0 && value <= 2;
    default:
      return true;
  }
}

// The stored keys of one editable rule set.
class Slot {
 public:
  // The score-attack set has a single slot, so its number is 0 whatever page is asked for.
  Slot(int ruleIndex, bool inLimit)
      : prefix_(inLimit ? "LimitRule" : "Rule"), number_(inLimit ? 0 : ruleIndex) {}

  int Get(RuleType type) const {
    // A missing key reads as the rule's default, which is why `Clear` can reset a slot by deleting
    // its keys.
    const int value = Prefs::GetInt(Key(type), RuleSet::GetDefault(type));
    return IsPlayable(type, value) ? value : RuleSet::GetDefault(type);
  }

  void Set(RuleType type, int value) const { Prefs::SetInt(Key(type), value); }

  void Clear() const {
    for (int i = 0; i < kRuleCount; ++i) Prefs::DeleteKey(Key(static_cast<RuleType>(i)));
  }

  std::string Export() const {
    return BackupText(kRuleCount, [this](int i) { return Get(static_cast<RuleType>(i)); });
  }

  void Import(std::string_view data) const {
    // Clearing first means that a position which is absent from the text, or holds an unplayable
    // value, ends up at its default instead of keeping the old value.
    Clear();
    for (const auto [position, value] : StringToListFromat(data, kRuleCount)) {
      const auto type = static_cast<RuleType>(position);
      if (IsPlayable(type, value)) Set(type, value);
    }
  }

 private:
  std::string Key(RuleType type) const {
    // Type 3 in slot 1 is stored as "Rule3_1", and in the score-attack slot as "LimitRule3_0". The
    // number of the enumerator is part of the key, so reordering `RuleType` would attach saved
    // values to other rules.
    return fmt::format("{}{}_{}", prefix_, static_cast<int>(type), number_);
  }

  std::string_view prefix_;
  int number_;
};

struct RunningGame {
  // Tells whether the table that gave the rules still exists; once it has ended, reads fall
  // through to the stored pages.
  Lifetime table;
  RuleSet rules;
};

struct LimitFixRule {
  std::vector<Rule> rules;
  bool active = false;
};

bool IsSlot(int ruleIndex) { return ruleIndex >= 0 && ruleIndex < kCustamRuleMax; }

}  // namespace

int GetRuleKey(RuleType ruleType, int ruleIndex, bool inGame, bool inLimit) {
  // The friend room comes first and overrides the other arguments, even the page number.
  if (SceneChange::IsCurrent(SceneName::FriendHome) && FriendRoom::FriendActive()) {
    return FriendRoom::CustamRule()->Get(ruleType);
  }
  if (const auto& game = AppState<RunningGame>(); inGame && game.table.Alive()) {
    return game.rules.Get(ruleType);
  }
  if (!inLimit && ruleIndex >= kCustamRuleMax) {
    // The first online page is period 0; a page past the last one also reads period 0.
    const int dateId = ruleIndex < kRuleMax ? ruleIndex - kCustamRuleMax : 0;
    return SaveData::GetOnlineRule(dateId).Get(ruleType);
  }
  return Slot(ruleIndex, inLimit).Get(ruleType);
}

void SetRuleKey(RuleType ruleType, int ruleIndex, int value, bool inGame, bool inLimit) {
  // Online pages and a running game's rules are read-only, so such a write is dropped silently.
  if (!IsSlot(ruleIndex) || inGame) return;
  Slot(ruleIndex, inLimit).Set(ruleType, value);
  Prefs::Flush();
}

void SetGameRules(const Owner& table, RuleSet rules) {
  AppState<RunningGame>() = {table.GetLifetime(), std::move(rules)};
}

int GetRuleIndexKey(bool inLimit) {
  const int page = inLimit ? 0 : kRuleIndex.Get();
  // A stored page that is out of range opens the first page.
  return page >= 0 && page < kRuleMax ? page : 0;
}

void SetRuleIndexKey(int value) {
  kRuleIndex.Set(value);
  Prefs::Flush();
}

void SetLimitFixRule(std::vector<Rule> rules, bool active) {
  AppState<LimitFixRule>() = {std::move(rules), active};
}

bool IsLimitFixed(RuleType ruleType) {
  return std::ranges::count(AppState<LimitFixRule>().rules, ruleType, &Rule::type) > 0;
}

void OverwriteLimitFixRule() {
  const LimitFixRule& fixed = AppState<LimitFixRule>();
  if (!fixed.active) return;
  // The fixed values are written into the score-attack slot itself, replacing what was stored
  // there.
  for (const Rule& rule : fixed.rules) SetRuleKey(rule.type, 0, rule.value, false, true);
}

RuleSet GetRuleSet(bool isLimit) {
  const int page = GetRuleIndexKey(isLimit);
  RuleSet ruleSet = RuleSet::CreateDefaultRuleSet();
  // The default set supplies the list of rule types; each value is then replaced by the one in
  // force on the page.
  for (Rule& rule : ruleSet.rules) rule.value = GetRuleKey(rule.type, page, false, isLimit);
  return ruleSet;
}

void DeleteValue(int ruleIndex, bool inLimit) {
  if (IsSlot(ruleIndex)) Slot(ruleIndex, inLimit).Clear();
}

void DeleteAllValue() {
  for (int slot = 0; slot < kCustamRuleMax; ++slot) DeleteValue(slot, false);
}

void CheckRuleValue(int ruleIndex, bool inLimit) {
  for (const RulePack& pack : RulePackList()) {
    for (const RuleData& rule : pack.ruleDataArray) {
      const int value = GetRuleKey(rule.ruleType, ruleIndex, false, inLimit);
      // A value can be playable and still match no option in the catalogue; the default then
      // replaces it. Rule types that the catalogue doesn't list are not checked.
      if (rule.FindOption(value)) continue;
      LogInfo("実装されてないからデフォルト使うよ！ruleIndex = {0} {1} {2} = {3}", ruleIndex,
              ToString(rule.ruleType), rule.name, value);
      SetRuleKey(rule.ruleType, ruleIndex, RuleSet::GetDefault(rule.ruleType), false, inLimit);
    }
  }
}

// Every slot's group is followed by the separator, the last one too.
std::string GetInheritanceString() {
  std::string text;
  for (int slot = 0; slot < kCustamRuleMax; ++slot) {
    text += Slot(slot, false).Export();
    text += kSplitKey2;
  }
  return text;
}

std::string GetInheritanceLimitString() { return Slot(0, true).Export(); }

void SetInheritanceString(std::string_view data) {
  std::vector<std::string> groups = Split(data, kSplitKey2);
  // Extra groups are dropped and missing ones become empty text, so the loop can index every slot.
  // A slot without a group is still cleared by `Import`.
  groups.resize(kCustamRuleMax);
  for (int slot = 0; slot < kCustamRuleMax; ++slot) Slot(slot, false).Import(groups[slot]);
  // One flush after the loop covers all slots, since `Import` doesn't flush.
  Prefs::Flush();
}

void SetInheritanceLimitString(std::string_view data) {
  Slot(0, true).Import(data);
  Prefs::Flush();
}

}  // namespace diraraz::RuleSettingManager
