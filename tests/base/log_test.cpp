#include "base/log.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace diraraz {
namespace {

using testing::ElementsAre;
using Clock = std::chrono::steady_clock;

class LogFoldTest : public testing::Test {
 protected:
  LogFoldTest() {
    SetLogClockForTesting([this] { return now; });
  }
  ~LogFoldTest() override { SetLogClockForTesting({}); }

  void Peer(std::string_view kind, int id) {
    LogFolded(LogLevel::Warning, kind, "{} {}", kind, id);
  }

  Clock::time_point now = Clock::now();
  std::vector<std::string> lines;
  const LogListener listener{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(LogFoldTest, WritesTheFirstOfAKindAndCountsTheRestForEachMinute) {
  for (int id = 0; id < 10; ++id) Peer("stamp", id);
  Peer("frame", 0);  // Another kind has a count of its own.
  now += std::chrono::seconds(59);
  Peer("stamp", 10);
  EXPECT_THAT(lines, ElementsAre("stamp 0", "stamp 1", "stamp 2", "frame 0"));

  // The minute is over: its count comes first, at the next line of any kind.
  now += std::chrono::seconds(1);
  Peer("frame", 1);
  Peer("stamp", 11);
  EXPECT_THAT(lines, ElementsAre("stamp 0", "stamp 1", "stamp 2", "frame 0",
                                 "… 8 more like it in the last minute", "frame 1", "stamp 11"));

  // A kind that never left a line out ends without one.
  lines.clear();
  Peer("frame", 2);
  FlushFoldedLogs();
  EXPECT_THAT(lines, ElementsAre("frame 2"));
}

// A peer that floods for a few seconds and then stops: its count is told once the minute is over,
// though no line of any kind follows.
TEST_F(LogFoldTest, AFloodThatStopsIsToldAtTheEndOfItsMinute) {
  for (int id = 0; id < 5; ++id) Peer("stamp", id);
  now += std::chrono::seconds(59);
  WriteEndedFolds();
  EXPECT_EQ(lines.size(), 3u);

  now += std::chrono::seconds(1);
  WriteEndedFolds();
  WriteEndedFolds();
  EXPECT_THAT(lines,
              ElementsAre("stamp 0", "stamp 1", "stamp 2", "… 2 more like it in the last minute"));
}

// What a case folded is forgotten before the next, without a count that would land in its log.
TEST_F(LogFoldTest, AResetForgetsTheFoldsAndTheClock) {
  for (int id = 0; id < 5; ++id) Peer("stamp", id);
  ResetLogForTesting();
  Peer("stamp", 5);
  FlushFoldedLogs();
  EXPECT_THAT(lines, ElementsAre("stamp 0", "stamp 1", "stamp 2", "stamp 5"));

  // The steady clock again: a fold begun now does not end at the test's own time.
  now += kFoldWindow;
  for (int id = 6; id < 10; ++id) Peer("stamp", id);
  WriteEndedFolds();
  EXPECT_EQ(lines.size(), 7u);
}

}  // namespace
}  // namespace diraraz
