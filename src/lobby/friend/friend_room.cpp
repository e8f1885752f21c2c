// The friend room that the user is in, which outlasts the screen that set it up: the rules that the
// room plays by, and how many computer players fill it.
#include "base/log.h"
#include "base/string_format.h"
#include "lobby/friend/friend_setting_manager.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

struct FriendRoom {
  std::optional<RuleSet> rule;
  std::optional<int> cpuCount;
};

// Whether every rule has its entry, each where the table looks for it. A set from another player
// may be short, out of order, or hold a rule twice.
bool HasEveryRule(const RuleSet& set) {
  if (std::ssize(set.rules) < static_cast<int>(RuleType::Max)) return false;
  for (std::size_t index = 0; index < set.rules.size(); ++index) {
    if (set.rules[index].type != static_cast<RuleType>(index)) return false;
  }
  return true;
}

}  // namespace

const std::optional<RuleSet>& FriendSettingManager::CustamRule() {
  return AppState<FriendRoom>().rule;
}

void FriendSettingManager::SetCustamRule(std::string_view ruleData) {
  if (ruleData.empty()) return ResetCustamRule();
  std::optional<RuleSet> rule;
  try {
    rule = StringFormat::Deserialize<RuleSet>(ruleData);
  } catch (const DecodeError& error) {
    return LogWarning("The rules of the friend room cannot be read: {}", error.what());
  }
  if (!rule) return LogWarning("The rules of the friend room cannot be read: they are nil");
  if (!HasEveryRule(*rule)) {
    return LogWarning(
        "The rules of the friend room cannot be read: a rule is missing or out of place");
  }
  AppState<FriendRoom>().rule = std::move(rule);
}

void FriendSettingManager::ResetCustamRule() { AppState<FriendRoom>() = {}; }

std::optional<int> FriendSettingManager::CPUCount() { return AppState<FriendRoom>().cpuCount; }

void FriendSettingManager::SetCPUCount(int cpuCount) { AppState<FriendRoom>().cpuCount = cpuCount; }

}  // namespace diraraz
