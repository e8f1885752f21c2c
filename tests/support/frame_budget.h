// What an outside text of any length may cost the window: frames that stay short, and labels that
// lay out only a bounded part of it.
//
//   EXPECT_LT(LongestFrame(app, [&] { return app.Sees("閉じる"); }), kFrameBudgetSeconds);
//   EXPECT_LE(LongestShownText(), kNewsTextLimit);
#pragma once

#include <functional>

#include "support/driver.h"

namespace diraraz {

// Far above what a bounded text takes on any machine, far below what an unbounded one does; the
// sanitizers slow every frame down several times.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
inline constexpr double kFrameBudgetSeconds = 2;
#else
inline constexpr double kFrameBudgetSeconds = 0.25;
#endif

// An outside text at its worst: two megabytes of one line over and over.
std::string HugeText(std::string_view line);

// Steps until `done` and some frames more, and gives the longest frame on the way, in real seconds.
// `step` runs before each frame, for a test that needs real time to pass as well.
double LongestFrame(Driver& app, const std::function<bool()>& done,
                    const std::function<void()>& step = {});

// In UTF-16 units, of all shown texts, or of those that contain `part`.
int LongestShownText(std::string_view part = {});

}  // namespace diraraz
