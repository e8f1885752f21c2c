// The friend room that the player has found, made or joined. Holding its rules is what makes an
// online game a friend game for the rest of the app.
#pragma once

#include <optional>
#include <string_view>

#include "engine/rule_set.h"

namespace diraraz {

class FriendSettingManager {
 public:
  static bool FriendActive() { return CustamRule().has_value(); }
  static const std::optional<RuleSet>& CustamRule();

  // Takes a `RuleSet` in text form. A public room sends the empty text, which resets. A text that
  // cannot be read, holds nil or lacks an entry for a rule is logged and changes nothing.
  static void SetCustamRule(std::string_view ruleData);

  // Forgets the computer seats too.
  static void ResetCustamRule();

  // The seats that the computer plays.
  static std::optional<int> CPUCount();
  static void SetCPUCount(int cpuCount);
};

}  // namespace diraraz
