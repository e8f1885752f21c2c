#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "engine/rule_set.h"

namespace diraraz {

// The house rules that everybody has to play a score attack with.
struct FixRule {
  std::vector<Rule> rules;
  std::vector<std::string> info;  // Lines that explain them.

  static void Fields(auto& self, auto&& visit) { visit(SkipNil(self.rules), SkipNil(self.info)); }
};

}  // namespace diraraz
