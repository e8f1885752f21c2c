/*
 * Works the debug setting scene through the whole app. Each test boots in debug mode against its
 * own test server, enters the scene from the title, taps its buttons and then checks the screen
 * together with the state behind it. What the ad and attribution calls did is read from
 * SdkJournal, compared with a count taken before the taps. The replay test plays a round first and
 * carries its text through the clipboard, so it has to go back to the title before it can open the
 * scene.
 */
#include <gmock/gmock.h>

#include "base/string_format.h"
#include "debug/diraraz_debug_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/widgets/tap_anime_controller.h"
#include "platform/os/clipboard.h"
#include "platform/sdk/local/sdk_journal.h"
#include "shell/start_game.h"
#include "support/single_game.h"
#include "support/test_server.h"
#include "support/title.h"
#include "table/director/reserve_command_manager.h"
#include "table/table_mode.h"

namespace diraraz {
namespace {

using ::testing::ElementsAreArray;

// The switch is set inside boot, ahead of StartGame, so the app comes up with it on and the title
// offers the button that OpenDebugSetting taps.
DriverOptions InDebugMode(const TestServer& server) {
  return {.boot =
              [] {
                DirarazDebugManager::SetDebugMode(true);
                StartGame();
              },
          .launch = server.Launch()};
}

void OpenDebugSetting(Driver& app) {
  ReachQuietTitle(app);
  app.Tap("デバッグ設定");
  app.WaitForScene("DebugSetting");
  app.Settle();
}

class DebugSettingTest : public testing::Test {
 protected:
  DebugSettingTest() { OpenDebugSetting(app); }

  // Has to stay above app, whose initializer asks it for launch options. The reverse order of
  // destruction also lets the app go first.
  TestServer server;
  Driver app{InDebugMode(server)};
};

TEST_F(DebugSettingTest, EachAdTestShowsTheNamedNetworksAd) {
  app.Screenshot("debug_setting");
  struct Case {
    const char* button;
    const char* shownUnit;
    const char* logged;
  };
  // A null `logged` marks the two full-screen ads: they close with another text, and no reward
  // line is awaited for them.
  const Case cases[] = {{"AdMob 動画", "AdMob show admob-rewarded", "AdMobRewardPlay True"},
                        {"MAX 動画", "MAX show max-rewarded", "ApplovinRewardPlay True"},
                        {"AdMob 全画面", "AdMob show admob-interstitial", nullptr},
                        {"MAX 全画面", "MAX show max-interstitial", nullptr}};
  for (const auto& [button, shownUnit, logged] : cases) {
    const int shown = SdkJournal::Count(shownUnit);
    app.Tap(button);
    app.WaitUntil([&] { return SdkJournal::Count(shownUnit) == shown + 1; });
    app.WaitFor(logged ? "ご視聴ありがとうございました" : "ゲームに戻ります");
    app.Tap("広告を閉じる");
    // The reward line is awaited only after the ad is closed. Each line belongs to one case, so a
    // plain count of 1 is enough here.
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

TEST_F(DebugSettingTest, TheSwitchesAndTheWipeActAtOnce) {
  ASSERT_TRUE(TapAnimeController::IsActive());
  app.TapNamed("tapAnimeButton");
  EXPECT_FALSE(TapAnimeController::IsActive());
  EXPECT_FALSE(app.Find("tapAnimeButton").GetBool("checked"));

  // The grades count from 1, which has no event of its own.
  const int events = SdkJournal::Count("attribution event");
  for (int press = 0; press < 3; ++press) app.Tap("計測テスト");
  const std::vector<std::string> sent = SdkJournal::Lines("attribution event");
  // Three presses step through grades 1, 2 and 3, which makes two events. The first `events` lines
  // are skipped because they were there before the presses.
  EXPECT_THAT(std::vector(sent.begin() + events, sent.end()),
              ElementsAreArray({"attribution event shhm9r", "attribution event gs46df"}));

  // Without a player id the save is not taken up at the end.
  app.AllowError("Save/SetUserSave");
  SaveData::ReproductionLocalData.Set("game");
  SaveData::UserName.Set("たろう");
  app.Tap("全データ削除");
  EXPECT_EQ(SaveData::ReproductionLocalData.Get(), "");
  // Asks only that the old name is gone, since a wiped name need not read as empty.
  EXPECT_NE(SaveData::UserName.Get(), "たろう");

  app.Tap("デバッグOFF");
  ReachQuietTitle(app);
  EXPECT_FALSE(DirarazDebugManager::DebugMode());
  EXPECT_FALSE(app.Sees("デバッグ設定"));
}

TEST(DebugSettingReplayTest, APastedRoundReplaysWithItsLastMovesQueued) {
  constexpr int kHeldBack = 3;
  TestServer server;
  SingleGame game{InDebugMode(server)};
  Driver& app = game.app;
  game.Start();
  game.PlayUntil([&] { return game.Engine().Turn() > 8 && game.User().IsAsked(); });
  const std::string text = game.Director().resumeSave.GetReproductionString(true);
  const std::vector<Command> played = StringFormat::Deserialize<KyokuInit>(text)->reproductionData;
  // Guards the iterator arithmetic below, which steps back kHeldBack moves from the end.
  ASSERT_GT(played.size(), kHeldBack);

  RevisitTitle(app);
  OpenDebugSetting(app);
  // The record is followed by a further line, so the paste has to read it out of a longer text.
  Clipboard::SetText(text + "\r\nthe report's other lines");
  app.Tap("貼り付け");
  app.Tap("プレイヤー0");
  app.Tap("プレイヤー2");
  app.Screenshot("debug_setting_replay");
  app.Tap("手数を戻して再現");
  game.WaitForNextTable();

  const std::vector<Command> replayed =
      game.Engine().CreateReproductionKyokuInit().reproductionData;
  // With 20 moves played, `kept` points past the 17th: the table must have replayed those 17, and
  // the queue must hold the last 3. The replay may be longer but not shorter, as std::equal reads
  // 17 entries from it.
  const auto kept = played.end() - kHeldBack;
  ASSERT_GE(replayed.size(), played.size() - kHeldBack);
  EXPECT_TRUE(std::equal(played.begin(), kept, replayed.begin()));
  EXPECT_THAT(ReserveCommandManager::ReserveCommandList(),
              ElementsAreArray(std::vector<Command>(kept, played.end())));
  // The replay takes the seat chosen on the panel, not the default player 0.
  EXPECT_EQ(TableMode::PlayerId(), 2);
  EXPECT_TRUE(TableMode::SingleMode());
}

}  // namespace
}  // namespace diraraz
