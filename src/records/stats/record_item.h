#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session/record_content.h"

namespace diraraz {

// One figure of the player's statistics, ready to be shown.
struct RecordItem {
  enum class Format { General, TwoDecimals };

  std::string_view name;
  float value = 0;
  Format format = Format::General;
  std::string_view unit;

  // All figures that follow from a set of counters, in the order in which they are listed.
  static std::vector<RecordItem> ValueSetUp(RecordContent record);

  // The value with its unit, as rich text.
  std::string GetValueString() const;
};

}  // namespace diraraz
