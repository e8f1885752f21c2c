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

}  // namespace

const std::optional<RuleSet>& FriendSettingManager::CustamRule() {
  return AppState<FriendRoom>().rule;
}

void FriendSettingManager::SetCustamRule(std::string_view ruleData) {
  if (ruleData.empty()) return ResetCustamRule();
  try {
    AppState<FriendRoom>().rule = StringFormat::Deserialize<RuleSet>(ruleData);
  } catch (const DecodeError& error) {
    LogWarning("The rules of the friend room cannot be read: {}", error.what());
  }
}

void FriendSettingManager::ResetCustamRule() { AppState<FriendRoom>() = {}; }

std::optional<int> FriendSettingManager::CPUCount() { return AppState<FriendRoom>().cpuCount; }

void FriendSettingManager::SetCPUCount(int cpuCount) { AppState<FriendRoom>().cpuCount = cpuCount; }

}  // namespace diraraz
