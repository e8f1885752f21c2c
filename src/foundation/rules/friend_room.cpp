#include "foundation/rules/friend_room.h"

#include "base/log.h"
#include "base/string_format.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

struct Room {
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

const std::optional<RuleSet>& FriendRoom::CustamRule() { return AppState<Room>().rule; }

void FriendRoom::SetCustamRule(std::string_view ruleData) {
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
  AppState<Room>().rule = std::move(rule);
}

void FriendRoom::ResetCustamRule() { AppState<Room>() = {}; }

std::optional<int> FriendRoom::CPUCount() { return AppState<Room>().cpuCount; }

void FriendRoom::SetCPUCount(int cpuCount) { AppState<Room>().cpuCount = cpuCount; }

}  // namespace diraraz
