// The developers' tools that the title of a build with them leads to, played by pointer against the
// development server.
#include <gmock/gmock.h>

#include "base/string_format.h"
#include "debug/diraraz_debug_manager.h"
#include "debug/hand/hand_debug_manager.h"
#include "debug/maintenance_debug_data.h"
#include "foundation/save/save_data.h"
#include "foundation/widgets/tap_anime_controller.h"
#include "platform/os/clipboard.h"
#include "platform/sdk/local/sdk_journal.h"
#include "session/table_mode.h"
#include "support/single_game.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

using ::testing::ElementsAreArray;

// The journeys compare how often the server was asked this before and after the simulator closes.
// An unchanged count proves that the title did not load again, and one more proves a single
// reload.
constexpr char kStatus[] = "Online/GetManagerList";
constexpr char kBand[] = "【ﾒﾝﾃﾅﾝｽ】14:00～15:00";

// Waiting for the quiet title first keeps the tap off a scene that is still moving. The last
// Settle lets callers tap straight away once the scene has opened.
void OpenDebugSetting(Driver& app) {
  ReachQuietTitle(app);
  app.Tap("デバッグ設定");
  app.WaitForScene("DebugSetting");
  app.Settle();
}

class MaintenanceSimulatorJourney : public testing::Test {
 protected:
  // The online rooms are opened before the app is driven to the title, so its first visit already
  // finds the entries on. The first journey asserts this before it changes anything.
  MaintenanceSimulatorJourney() {
    server.Edit([](devserver::Content& content) { content.OpenOnline(); });
    ReachQuietTitle(app);
  }

  bool EntryIsOn(const char* entry) const { return app.Find(entry).GetText("skin") == "bt_6_1"; }

  // The order matters: the app's initializer takes its launch options from the server, and as
  // members are destroyed in reverse the server outlives the app.
  TestServer server;
  Driver app{{.launch = server.Launch()}};
};

TEST_F(MaintenanceSimulatorJourney, AllRoomsGoIntoMaintenanceAtTheNextVisitUntilAllAreOffAgain) {
  ASSERT_TRUE(EntryIsOn("online"));
  app.Screenshot("debug_title");
  app.TapAndSettle("メンテ再現");
  app.Tap("すべてON");
  app.Wait(0.5);  // The switches slide over.
  app.Screenshot("debug_title_maintenance");
  app.Tap("閉じる");
  ReachQuietTitle(app);
  app.WaitFor(kBand);
  app.Screenshot("debug_title_maintenance_visit");
  EXPECT_FALSE(EntryIsOn("online"));
  EXPECT_FALSE(EntryIsOn("friend"));

  app.TapAndSettle("メンテ再現");
  app.Tap("すべてOFF");
  app.Tap("閉じる");
  ReachQuietTitle(app);
  // Sees looks once and does not wait, so this absence means something only after the title has
  // been reached again and become quiet.
  EXPECT_FALSE(app.Sees(kBand));
  EXPECT_TRUE(EntryIsOn("online"));
  EXPECT_TRUE(EntryIsOn("friend"));
}

TEST_F(MaintenanceSimulatorJourney, ClosingWithTheSwitchesAsTheyWereOnlyCloses) {
  const int loads = server.Count(kStatus);
  app.TapAndSettle("メンテ再現");
  app.TapNamed("room3");
  // The second tap undoes the first. The switches were touched but end as they began, so it is
  // their final state that decides about a reload.
  app.TapNamed("room3");
  app.TapAndSettle("閉じる");
  // A reload started by mistake gets a second to reach the server, as the comparison below would
  // otherwise pass too early.
  app.Wait(1);
  EXPECT_EQ(server.Count(kStatus), loads);
  EXPECT_FALSE(app.Sees("メンテナンス再現"));

  // One mode alone: the public rooms that the home offers are `d`, and friend play stays open.
  app.TapAndSettle("メンテ再現");
  app.TapNamed("room3");
  app.Tap("閉じる");
  ReachQuietTitle(app);
  EXPECT_EQ(server.Count(kStatus), loads + 1);
  // The flags are in the order of the rooms from 0, so room3 sets the fourth of the five.
  EXPECT_EQ(MaintenanceDebugData::Get().GetHash(), "False,False,False,True,False");
  EXPECT_TRUE(EntryIsOn("friend"));
}

class DebugSettingJourney : public testing::Test {
 protected:
  DebugSettingJourney() { OpenDebugSetting(app); }

  TestServer server;
  Driver app{{.launch = server.Launch()}};
};

TEST_F(DebugSettingJourney, EachAdTestShowsTheNamedNetworksAd) {
  app.Screenshot("debug_setting");
  struct Case {
    const char* button;
    const char* shownUnit;
    const char* logged;
  };
  // The full-screen ads grant no reward and so have no line to wait for. Their null also selects
  // the other closing text in the loop.
  const Case cases[] = {{"AdMob 動画", "AdMob show admob-rewarded", "AdMobRewardPlay True"},
                        {"MAX 動画", "MAX show max-rewarded", "ApplovinRewardPlay True"},
                        {"AdMob 全画面", "AdMob show admob-interstitial", nullptr},
                        {"MAX 全画面", "MAX show max-interstitial", nullptr}};
  for (const auto& [button, shownUnit, logged] : cases) {
    // The count is taken before the tap, so the wait is for this ad and not for one that the
    // journal already held.
    const int shown = SdkJournal::Count(shownUnit);
    app.Tap(button);
    app.WaitUntil([&] { return SdkJournal::Count(shownUnit) == shown + 1; });
    app.WaitFor(logged ? "ご視聴ありがとうございました" : "ゲームに戻ります");
    app.Tap("広告を閉じる");
    if (logged) app.WaitUntil([&] { return app.TimesLogged(logged) == 1; });
    app.Settle();
  }

  app.Tap("広告ユニット");
  app.WaitFor("max-interstitial");
  app.Settle();
  app.Screenshot("debug_setting_ad_units");
  EXPECT_TRUE(app.Sees("SDK：初期化済み"));

  // The back key closes the list, and then leaves for the title.
  app.PressEscape();
  app.Settle();
  EXPECT_FALSE(app.Sees("SDK：初期化済み"));
  app.PressEscape();
  ReachQuietTitle(app);
}

TEST_F(DebugSettingJourney, APastedReplayLineEndsAtCarriageReturnAndLineFeedOnly) {
  // The lone line feed stays inside the text and only the pair ends it, so the first line is
  // "first\nstill first" and "second" is dropped.
  Clipboard::SetText("first\nstill first\r\nsecond");
  app.Tap("貼り付け");
  app.Tap("続きから再現");
  EXPECT_EQ(SaveData::ReproductionLocalData.Get(), "first\nstill first");
}

TEST_F(DebugSettingJourney, TheSwitchesAndTheWipeActAtOnce) {
  // The starting states are asserted because each tap toggles: the checks below hold only if the
  // animation begins on and the open hands begin off.
  ASSERT_TRUE(TapAnimeController::IsActive());
  app.TapNamed("tapAnimeButton");
  EXPECT_FALSE(TapAnimeController::IsActive());
  EXPECT_FALSE(app.Find("tapAnimeButton").GetBool("checked"));
  ASSERT_FALSE(HandDebugManager::FullOpen());
  app.TapNamed("handDebugButton");
  EXPECT_TRUE(HandDebugManager::FullOpen());

  // The grades count from 1, which has no event of its own.
  const int events = SdkJournal::Count("attribution event");
  // Three presses reach the grades 1, 2 and 3. As the first sends nothing, exactly two events are
  // expected.
  for (int press = 0; press < 3; ++press) app.Tap("計測テスト");
  app.Settle();
  app.Screenshot("debug_setting_lower");
  const std::vector<std::string> sent = SdkJournal::Lines("attribution event");
  EXPECT_THAT(std::vector(sent.begin() + events, sent.end()),
              ElementsAreArray({"attribution event shhm9r", "attribution event gs46df"}));

  // Without a player id the save is not taken up at the end.
  app.AllowError("Save/SetUserSave");
  SaveData::ReproductionLocalData.Set("game");
  SaveData::UserName.Set("たろう");
  app.Tap("全データ削除");
  EXPECT_EQ(SaveData::ReproductionLocalData.Get(), "");
  // The name is only required to have changed, while the replay text above must be empty.
  EXPECT_NE(SaveData::UserName.Get(), "たろう");

  app.Tap("デバッグOFF");
  ReachQuietTitle(app);
  EXPECT_FALSE(DirarazDebugManager::DebugMode());
  EXPECT_FALSE(app.Sees("デバッグ設定"));
}

// A round reported from the table, pasted as a developer copies it from the server.
TEST(DebugSettingReplayJourney, AReportedRoundStandsThreeMovesEarlierAndIsFedToWhereItWas) {
  constexpr char kReport[] = "History/InsertDefectReport";
  TestServer server;
  SingleGame game{{.launch = server.Launch()}};
  Driver& app = game.app;
  game.Start();
  // Past turn 8 the record is long enough to take three moves back, and while the user is asked
  // the round waits, so the report holds a settled state.
  game.PlayUntil([&] { return game.Engine().Turn() > 8 && game.User().IsAsked(); });
  app.TapAndSettle("DEBUG ▼");
  app.Tap("報告送信");
  app.WaitUntil([&] { return server.Count(kReport) == 1; });
  const std::string data = server.Last(kReport).Text("data");
  const std::vector<Command> reported =
      StringFormat::Deserialize<KyokuInit>(data)->reproductionData;
  app.Tap("タイトル");

  OpenDebugSetting(app);
  app.TapNamed("commandDebugButton");
  // The report's data is the first line, and the text after the line break must not disturb the
  // replay.
  Clipboard::SetText(data + "\r\nthe report's other lines");
  app.Tap("貼り付け");
  app.Tap("プレイヤー0");
  app.Tap("プレイヤー2");
  app.Screenshot("debug_setting_replay");
  app.Tap("手数を戻して再現");
  game.WaitForNextTable();
  EXPECT_EQ(TableMode::PlayerId(), 2);
  EXPECT_TRUE(TableMode::SingleMode());

  // The computer seats wait for the debugger, so the table stands where the replay left it.
  const std::vector<Command>& played = game.Engine().board.reproductionData;
  app.WaitFor("Add:3");
  EXPECT_TRUE(std::equal(played.begin(), played.end(), reported.begin()));
  // Three moves are held back: of 40 reported commands 37 would be played, matching the three that
  // the label counts.
  EXPECT_EQ(played.size() + 3, reported.size());
  app.Tap("全て送る");
  // The vector is a reference into the live engine's board, so it grows as the held commands are
  // fed and needs no second look-up.
  app.WaitUntil([&] { return played.size() == reported.size(); });
  EXPECT_EQ(played, reported);
  app.WaitFor("Add:0");
}

}  // namespace
}  // namespace diraraz
