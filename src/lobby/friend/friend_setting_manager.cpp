#include "lobby/friend/friend_setting_manager.h"

#include "base/log.h"
#include "base/string_format.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

struct FriendRoom {
  std::optional<RuleSet> rule;
  std::optional<int> cpuCount;
};

// Whether every rule has its entry where the table looks for it. A set from another player may
// be short, or out of order.
bool HasEveryRule(const RuleSet& set) {
  for (int index = 0; index < static_cast<int>(RuleType::Max); ++index) {
    if (index >= std::ssize(set.rules) || set.rules[index].type != static_cast<RuleType>(index)) {
      return false;
    }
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
    return LogWarning("The rules of the friend room cannot be read: a rule is missing");
  }
  AppState<FriendRoom>().rule = std::move(rule);
}

void FriendSettingManager::ResetCustamRule() { AppState<FriendRoom>() = {}; }

std::optional<int> FriendSettingManager::CPUCount() { return AppState<FriendRoom>().cpuCount; }

void FriendSettingManager::SetCPUCount(int cpuCount) { AppState<FriendRoom>().cpuCount = cpuCount; }

}  // namespace diraraz
