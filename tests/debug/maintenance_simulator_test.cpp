/*
 * Covers the title's maintenance simulator, whose switches close rooms on the app's side while the
 * server keeps them open. A change made in its dialog takes effect when the title is visited again
 * after closing, so the tests reach the quiet title once more before they look at the band and at
 * the online and friend entries. The last test boots with the debug switch off and finds neither
 * the simulator nor the settings.
 */
#include <gmock/gmock.h>

#include "debug/diraraz_debug_manager.h"
#include "debug/maintenance_debug_data.h"
#include "foundation/scenes/scene_change.h"
#include "shell/start_game.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

constexpr char kStatus[] = "Online/GetManagerList";
constexpr char kBand[] = "【ﾒﾝﾃﾅﾝｽ】14:00～15:00";

void StartInDebugMode() {
  DirarazDebugManager::SetDebugMode(true);
  StartGame();
}

class MaintenanceSimulatorTest : public testing::Test {
 protected:
  MaintenanceSimulatorTest() {
    // Opened before the title is first reached, so an entry found closed later is the simulator's
    // doing.
    server.Edit([](devserver::Content& content) { content.OpenOnline(); });
    ReachQuietTitle(app);
  }

  // The entry's state is read from its skin; any skin but this one counts as off.
  bool EntryIsOn(const char* entry) const { return app.Find(entry).GetText("skin") == "bt_6_1"; }

  TestServer server;
  Driver app{{.boot = StartInDebugMode, .launch = server.Launch()}};
};

TEST_F(MaintenanceSimulatorTest, AllRoomsGoIntoMaintenanceAtTheNextVisitUntilAllAreOffAgain) {
  ASSERT_TRUE(EntryIsOn("online"));
  app.Screenshot("title_debug");
  app.TapAndSettle("メンテ再現");
  app.Tap("すべてON");
  app.Screenshot("title_maintenance_debug");
  app.Tap("閉じる");
  ReachQuietTitle(app);
  app.WaitFor(kBand);
  app.Screenshot("title_maintenance_debug_visit");
  EXPECT_FALSE(EntryIsOn("online"));
  EXPECT_FALSE(EntryIsOn("friend"));

  app.TapAndSettle("メンテ再現");
  app.Tap("すべてOFF");
  app.Tap("閉じる");
  ReachQuietTitle(app);
  EXPECT_FALSE(app.Sees(kBand));
  EXPECT_TRUE(EntryIsOn("online"));
  EXPECT_TRUE(EntryIsOn("friend"));
}

TEST_F(MaintenanceSimulatorTest, ClosingWithTheSwitchesAsTheyWereOnlyCloses) {
  const int loads = server.Count(kStatus);
  app.TapAndSettle("メンテ再現");
  app.TapNamed("room3");
  // The second tap undoes the first: the switches were touched but end as they were, and closing
  // must not load the status again.
  app.TapNamed("room3");
  app.TapAndSettle("閉じる");
  // Gives an unwanted reload time to reach the server before the count is compared.
  app.Wait(1);
  EXPECT_EQ(server.Count(kStatus), loads);
  EXPECT_FALSE(app.Sees("メンテナンス再現"));

  // One mode alone: the public rooms that the home offers are `d`, and friend play stays open.
  app.TapAndSettle("メンテ再現");
  app.TapNamed("room3");
  app.Tap("閉じる");
  ReachQuietTitle(app);
  EXPECT_EQ(server.Count(kStatus), loads + 1);
  // The rooms count from 0, so room3 is the fourth of the five flags.
  EXPECT_EQ(MaintenanceDebugData::Get().GetHash(), "False,False,False,True,False");
  EXPECT_TRUE(EntryIsOn("friend"));
}

TEST(MaintenanceSimulatorOffTest, TheShippedTitleHasNoWayToTheTools) {
  TestServer server;
  Driver app({.boot =
                  [] {
                    // Switched off explicitly, because a debug build starts with it on.
                    DirarazDebugManager::SetDebugMode(false);
                    StartGame();
                  },
              .launch = server.Launch()});
  ReachQuietTitle(app);
  EXPECT_FALSE(app.Sees("メンテ再現"));
  EXPECT_FALSE(app.Sees("デバッグ設定"));

  // Even reached by code, the settings show nothing.
  SceneChange::FadeInOut(SceneName::DebugSetting);
  app.WaitForScene("DebugSetting");
  app.Settle();
  EXPECT_FALSE(app.Sees("続きから再現"));
}

}  // namespace
}  // namespace diraraz
