// The coins that cost nothing: the title's video, the online home's videos and the login bonus.

#include <algorithm>
#include <cctype>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "foundation/save/save_data.h"
#include "platform/sdk/local/sdk_script.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "support/sight.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

class FreeCoins : public testing::TestWithParam<WindowSize> {
 protected:
  int ServerBalance() { return server.Coins(UserCustom::GenerateId()); }

  // Whether a label of that name is shown with that text.
  static bool Reads(std::string_view name, std::string_view text) {
    return std::ranges::any_of(sight::WithName(name), [&](const ui::Node& label) {
      return ui::Label(label).Text() == text;
    });
  }

  // Asks for the offered video, which fails to come, and takes note of the error.
  void WatchAVideoThatFails(std::string_view picture, double patience) {
    app.Tap("動画を見る");
    app.WaitFor("失敗しました", patience);
    app.Settle();
    ScreenshotOnce(app, GetParam(), picture);
    app.TapAndSettle("ＯＫ");
  }

  TestServer server;
  Driver app{{.launch = server.Launch(), .window = GetParam()}};
};

TEST_P(FreeCoins, TheTitlesVideoPaysOnceAndThenCountsDown) {
  ReachQuietTitle(app);
  EXPECT_EQ(server.Count("Video/GetMstCoin"), 0) << "the first visit comes before the player's id";
  RevisitTitle(app);
  ReachQuietTitle(app);
  // The coins are told as a number alone, beside a coin.
  app.WaitUntil([] { return Reads("videoCoinNum", "30"); });
  app.Wait(1);
  ScreenshotOnce(app, GetParam(), "title_video_icon");

  app.TapAndSettle("動画");
  ScreenshotOnce(app, GetParam(), "title_video_offer");
  app.Tap("動画を見る");
  app.WaitFor("コインを受け取りました！", 40);
  app.Wait(1);
  ScreenshotOnce(app, GetParam(), "title_video_coins");
  EXPECT_TRUE(Reads("getCoinInfo", "30"));
  EXPECT_EQ(SaveData::Coin(), ServerBalance());
  EXPECT_GE(SaveData::Coin(), 30);
  app.TapAndSettle("ＯＫ");

  app.WaitFor("00:29:");
  ScreenshotOnce(app, GetParam(), "title_video_countdown");
  app.TapAndSettle("動画");
  EXPECT_FALSE(app.Sees("動画でコインGET")) << "no offer while the cool-down runs";
  EXPECT_EQ(server.Count("Video/GetCoin"), 1);
}

TEST_P(FreeCoins, WithoutAVideoTheOfferStaysAndNothingIsClaimed) {
  SdkScript::Get().fill = false;
  app.AllowError("no fill");
  ReachQuietTitle(app);
  RevisitTitle(app);
  ReachQuietTitle(app);
  app.WaitUntil([] { return Reads("videoCoinNum", "30"); });
  app.TapAndSettle("動画");
  WatchAVideoThatFails("title_video_error", 30);
  EXPECT_TRUE(app.CanTap("動画を見る")) << "the offer stays for another try";
  EXPECT_EQ(server.Count("Video/GetCoin"), 0);
}

TEST_P(FreeCoins, TheOnlineHomesVideosRunOutForTheDay) {
  ReachQuietTitle(app);
  app.TapAndSettle("オンライン");
  app.WaitForScene("OnlineHome");
  app.WaitUntil([&] { return app.CanTap("OK"); });
  app.TapAndSettle("OK");  // The day's free coins.

  // The samples pay 20 coins for each of the first three videos, and allow three a day.
  for (const int left : {3, 2, 1}) {
    app.TapAndSettle("動画で\nコイン");
    app.WaitFor(fmt::format("本日残り{}回", left));
    EXPECT_TRUE(Reads("getCoinText", "20"));
    if (left == 3) {
      ScreenshotOnce(app, GetParam(), "online_video_offer");
      std::string dayCount = ui::Label(app.Find("dayCountText")).Text();
      std::ranges::transform(dayCount, dayCount.begin(), [](char c) { return std::tolower(c); });
      EXPECT_THAT(dayCount, testing::HasSubstr("color:#c11a11")) << "the views left, in red";
    }
    app.Tap("動画を見る");
    app.WaitFor("コインを受け取りました！", 40);
    app.Settle();
    EXPECT_TRUE(Reads("rewardGetCoinText", "20"));
    if (left == 3) ScreenshotOnce(app, GetParam(), "online_video_coins");
    EXPECT_EQ(SaveData::Coin(), ServerBalance());
    app.TapAndSettle("ＯＫ");
  }
  EXPECT_EQ(server.Count("Video/GetOnlineVideoCoin"), 3);
  app.WaitFor("次の動画まで");
  EXPECT_FALSE(app.Sees("動画で\nコイン")) << "the offer no longer opens today";
  ScreenshotOnce(app, GetParam(), "online_video_countdown");
}

TEST_P(FreeCoins, ARefusedClaimAtTheOnlineHomeLeavesTheOfferTheCountsAndTheBalance) {
  server.Script("Video/GetOnlineVideoCoin", Fault::ErrorText);
  app.AllowError("Video/GetOnlineVideoCoin");
  ReachQuietTitle(app);
  app.TapAndSettle("オンライン");
  app.WaitForScene("OnlineHome");
  app.WaitUntil([&] { return app.CanTap("OK"); });
  app.TapAndSettle("OK");
  const int before = SaveData::Coin();

  app.TapAndSettle("動画で\nコイン");
  WatchAVideoThatFails("online_video_error", 40);
  EXPECT_TRUE(app.Sees("本日残り3回")) << "the offer stays, with the views left as they were";
  EXPECT_TRUE(app.CanTap("動画を見る"));
  EXPECT_EQ(LobbyState::Get().OnlineJsonData->online_video_count, 0);
  EXPECT_EQ(SaveData::Coin(), before);
  EXPECT_EQ(server.Count("Video/GetOnlineVideoCoin"), 1);
}

// Each claim is still under way when the player leaves its scene: the coins reach the balance, and
// nothing is shown of them on the next screen.
TEST_P(FreeCoins, CoinsThatComeAfterTheirSceneHasGoneStillReachTheBalance) {
  ReachQuietTitle(app);
  RevisitTitle(app);
  ReachQuietTitle(app);
  app.WaitUntil([] { return Reads("videoCoinNum", "30"); });
  const auto claimAndLeave = [&](const char* offer, const std::string& action) {
    // The answer is held until the next scene is up, however long the way there takes, and the
    // clock runs on meanwhile.
    server.Script(action, Fault::Silence);
    app.AllowLag(true);
    app.TapAndSettle(offer);
    app.Tap("動画を見る");
    WaitInRealTime(
        app, [&] { return server.Count(action) == 1; }, 40);
    app.TapAndSettle("やめる");
  };

  // From the title to the online home.
  const int before = SaveData::Coin();
  claimAndLeave("動画", "Video/GetCoin");
  app.TapAndSettle("オンライン");
  // With lag allowed the stepped clock runs on while a loaded server answers the way in.
  WaitInRealTime(app, [] { return Scenes::Current() == "OnlineHome"; });
  // Once nothing is held, the clock holds still again until every answer is in.
  server.Script("Video/GetCoin", Fault::None);
  app.AllowLag(false);
  app.WaitUntil([&] { return SaveData::Coin() != before; });
  app.Wait(1);
  EXPECT_EQ(SaveData::Coin(), ServerBalance());
  EXPECT_GT(SaveData::Coin(), before);
  EXPECT_FALSE(app.Sees("コインを受け取りました！"));

  // And back.
  app.WaitUntil([&] { return app.CanTap("OK"); });
  app.TapAndSettle("OK");
  claimAndLeave("動画で\nコイン", "Video/GetOnlineVideoCoin");
  app.PressEscape();
  WaitInRealTime(app, [] { return Scenes::Current() == "Title"; });
  server.Script("Video/GetOnlineVideoCoin", Fault::None);
  app.AllowLag(false);
  app.WaitUntil([] { return LobbyState::Get().OnlineJsonData->online_video_count == 1; });
  app.Wait(1);
  EXPECT_EQ(SaveData::Coin(), ServerBalance());
  EXPECT_FALSE(app.Sees("コインを受け取りました！"));
  EXPECT_EQ(LobbyState::Get().OnlineJsonData->online_video_count, 1);
}

INSTANTIATE_TEST_SUITE_P(FreeCoinsJourney, FreeCoins, BothLayouts(),
                         [](const auto& info) { return WindowName(info.param); });

}  // namespace
}  // namespace diraraz
