// What an outside text of any length may reach: labels that lay out only a bounded part of it.
//
//   EXPECT_LE(LongestShownText(), kNewsTextLimit);
#pragma once

#include <string>
#include <string_view>

namespace diraraz {

// An outside text at its worst: two megabytes of one line over and over.
std::string HugeText(std::string_view line);

// In UTF-16 units, of all shown texts, or of those that contain `part`.
int LongestShownText(std::string_view part = {});

}  // namespace diraraz
