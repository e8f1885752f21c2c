// The friend room that the user is in, which outlasts the screen that set it up: the rules that the
// room plays by, and how many computer players fill it. Holding its rules is what makes an online
// game a friend game for the rest of the app.
#pragma once

#include <optional>
#include <string_view>

#include "engine/rule_set.h"

namespace diraraz {

class FriendRoom {
 public:
  static bool FriendActive() { return CustamRule().has_value(); }
  static const std::optional<RuleSet>& CustamRule();

  // Takes a `RuleSet` in text form. A public room sends the empty text, which resets. A text that
  // cannot be read, holds nil, or lacks a rule or holds one out of place is logged and changes
  // nothing.
  static void SetCustamRule(std::string_view ruleData);

  // Forgets the computer seats too.
  static void ResetCustamRule();

  // The seats that the computer plays.
  static std::optional<int> CPUCount();
  static void SetCPUCount(int cpuCount);
};

}  // namespace diraraz
