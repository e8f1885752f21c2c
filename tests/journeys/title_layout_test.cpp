// The title in each shape of window: every entry on the canvas and clear of the others, and on a
// landscape canvas the logo and the modes side by side across the room.
#include <gmock/gmock.h>

#include "platform/ui/controls.h"
#include "support/layout_checks.h"
#include "support/sight.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

constexpr WindowSize kNarrowWindow{1000, 800};

// Every entry of the title once the server has been reached: the mission card's and the video's
// too.
void ExpectTheTitleLaidOut() {
  ExpectLaidOut({"userName", "haveCoinText", "stampShopButton", "version", "beginnerMissionButton",
                 "movieReward", "single", "online", "friend", "limit", "howToPlay", "openRecords",
                 "recordRanking", "openSettings", "exit"});
}

class TitleLayout : public testing::TestWithParam<WindowSize> {
 protected:
  TestServer server;
};

INSTANTIATE_TEST_SUITE_P(Windows, TitleLayout,
                         testing::Values(kPortraitWindow, kLandscapeWindow, kWideWindow,
                                         kNarrowWindow),
                         [](const auto& info) { return WindowName(info.param); });

TEST_P(TitleLayout, EveryEntryLiesOnTheCanvasAndClearOfTheOthers) {
  Driver app({.launch = server.Launch(), .window = GetParam()});
  ReachQuietTitle(app);
  // The video's tile comes at the second visit, once the player has an id.
  RevisitTitle(app);
  ReachQuietTitle(app);
  app.WaitUntil([] { return !sight::WithName("videoCoinNum").empty(); });
  ExpectTheTitleLaidOut();
  // The logo's pane and the modes' reach across the room, not a column in the middle.
  if (IsLandscape(GetParam())) {
    EXPECT_GE(WidthShare({"beginnerMissionButton", "single", "limit"}), 0.6);
  }
}

TEST(TitleResize, LaysTheTitleOutAnewAtOnce) {
  TestServer server;
  Driver app({.launch = server.Launch(), .window = kLandscapeWindow});
  ReachQuietTitle(app);
  app.Resize(kPortraitWindow.width, kPortraitWindow.height);
  app.Step();
  ExpectLaidOut({"single", "online", "friend", "limit", "exit"});
  app.Resize(kLandscapeWindow.width, kLandscapeWindow.height);
  app.Step();
  ExpectLaidOut({"single", "online", "friend", "limit", "exit"});
  EXPECT_GE(WidthShare({"userName", "single"}), 0.6) << "the modes stand in the right pane again";
}

}  // namespace
}  // namespace diraraz
