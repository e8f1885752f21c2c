/*
 * Makes oversized texts, steps the app while it digests them and measures what came of it: how
 * long the slowest frame took, and how much of a text the shown labels hold.
 */
#include "support/frame_budget.h"

#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

#include "base/text.h"
#include "support/sight.h"

namespace diraraz {

using Clock = std::chrono::steady_clock;

std::string HugeText(std::string_view line) {
  std::string text;
  while (text.size() < (2 << 20)) text.append(line).append("\n");
  return text;
}

double LongestFrame(Driver& app, const std::function<bool()>& done,
                    const std::function<void()>& step) {
  double longest = 0;
  // Thirty frames in which `done` holds end the loop, in a row or not; 600 frames end it in any
  // case.
  for (int frame = 0, after = 0; frame < 600 && after < 30; ++frame) {
    if (step) step();
    // The clock starts after `step`, so a pause made there does not count.
    const Clock::time_point start = Clock::now();
    app.Step();
    longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
    if (done()) ++after;
  }
  EXPECT_TRUE(done());
  return longest;
}

int LongestShownText(std::string_view part) {
  int longest = 0;
  for (const std::string& text : sight::Texts()) {
    if (text.find(part) != std::string::npos) longest = std::max(longest, Utf16Length(text));
  }
  return longest;
}

}  // namespace diraraz
