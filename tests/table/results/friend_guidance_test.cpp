/*
 * Checks the guidance that follows a friend game: the free stamp notice, a stamp still to be won,
 * and the ways on to the shop, single play or the online home. HoldCatalogue decides which stamp
 * is on offer, OpenGuidance opens the final result and waits for the dialog, and the tests then
 * tap through it. The fixture makes the game a friend game by combining online mode with a stored
 * custom rule.
 */
#include <fmt/format.h>

#include "base/string_format.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "lobby/friend/friend_setting_manager.h"
#include "support/canned_server.h"
#include "support/layout_checks.h"
#include "support/wire.h"
#include "table/results/results_scene.h"

namespace diraraz {
namespace {

constexpr char kStatusPath[] = "/Android/Online/GetManagerList";

// A room row of the service status; `closed` shuts its button and puts it under maintenance.
Wire StatusRow(int mode, int closed) { return {0, mode, "", "", "", "", closed, closed, "", 0}; }

class FriendGuidanceTest : public ResultsTest {
 protected:
  FriendGuidanceTest() {
    TableMode::SetMode(GameMode::Online);
    FriendSettingManager::SetCustamRule(StringFormat::Serialize(RuleSet::CreateDefaultRuleSet()));
    // Uses up the suggestion of a stronger level beforehand, so it cannot come between the result
    // and the guidance.
    SaveData::FirstRentaiCheck.Set(true);
  }

  // A catalogue in which the player owns every stamp but `missing`.
  static void HoldCatalogue(int missing, int category, int need, int type = 0) {
    StampJson json;
    json.stampList.push_back({.id = 1, .category = -1});
    json.stampList.push_back(
        {.id = missing, .category = category, .need = need, .ver = "", ._type = type});
    StampShopState::Get().stampJson = json;
    StampShopManager::UpdateHaveStampIdList();
  }

  void OpenGuidance() {
    OpenFinalResult();
    app.WaitFor("解放条件");
    app.Settle();
  }

  // Looks the frame up anew on each call, since the dialog is opened several times in some tests.
  ui::View Guidance() const { return app.Find("guidanceFrame"); }
};

TEST_F(FriendGuidanceTest, AStampToWinComesAfterEveryFriendGameAndTheFreeStampsOnce) {
  HoldCatalogue(7, 4, 3);
  result.freeFriendStamp = 12;
  OpenGuidance();
  EXPECT_TRUE(
      app.Sees("フレンド対戦１２回の間、スタンプ・エフェクトが\n使い放題！プレイを盛り上げよう！"));
  app.Screenshot("friend_first_play");
  app.Wait(3);
  EXPECT_FALSE(app.CanTap("ホームへ")) << "the result waits for the free stamps to be read";
  app.Tap(app.Find("friendFirstPlayFrame").Child("close"));

  app.Settle();
  EXPECT_EQ(Guidance().Label("stampText").Text(), "解放条件\nシングルを３回プレイする");
  EXPECT_EQ(Guidance().Child("stampScale").Image("figure").Picture(), "stamps/7");
  // table.actions.openStampShop is not set in this test; the test of the shop button sets it
  // first.
  EXPECT_FALSE(Guidance().Button("stampButton").IsShown()) << "the table has no shop";
  app.Screenshot("friend_guidance");
  app.Tap(Guidance().Child("close"));
  EXPECT_EQ(Take("ホームへ"), "returnHome");
  EXPECT_TRUE(SaveData::FriendFirstPlayDialogOpened.Get());

  // The result still grants 12 free games, but the saved flag keeps the notice from coming a
  // second time.
  OpenGuidance();
  EXPECT_FALSE(app.Sees("使い放題"));
}

TEST_F(FriendGuidanceTest, InALandscapeWindowTheStampStandsBesideTheWaysOn) {
  HoldCatalogue(7, 4, 3);
  OpenGuidance();
  // The dialog stays open through the resizes, so it must rearrange itself: side by side when the
  // window is wider than high, otherwise one above the other.
  for (const WindowSize window : {kLandscapeWindow, kWideWindow, kPortraitWindow}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    app.Resize(window.width, window.height);
    app.Step();
    ExpectLaidOut({"stampScale", "stampText", "onlineHomeButton", "singleButton", "close"});
    const QRectF stamp = DrawnBox(Guidance().Child("stampText"));
    const QRectF wayOn = DrawnBox(Guidance().Child("onlineHomeButton"));
    if (window.width > window.height) {
      EXPECT_LT(stamp.right(), wayOn.left());
    } else {
      EXPECT_LT(stamp.bottom(), wayOn.top());
    }
  }
}

TEST_F(FriendGuidanceTest, AStampWithoutAPictureIsLeftOut) {
  // The message is expected, so it must not fail the test; it has to be logged exactly once, and
  // the condition is still shown without the figure.
  app.AllowError("存在しないスタンプを表示しようとしてるよ99");
  HoldCatalogue(99, 7, 10);
  OpenGuidance();
  EXPECT_EQ(app.TimesLogged("存在しないスタンプを表示しようとしてるよ99"), 1);
  EXPECT_FALSE(Guidance().Child("stampScale").Has("figure"));
  EXPECT_EQ(Guidance().Label("stampText").Text(), "解放条件\n10日間ログインする");
}

TEST_F(FriendGuidanceTest, TheStampButtonOpensTheShopOnThePageOfTheStamp) {
  std::vector<bool> opened;
  table.actions.openStampShop = [&](bool effectTab) { opened.push_back(effectTab); };
  // Type 1 has to open the effect page and type 0 the stamp page, which the callback receives as
  // true and false.
  for (const int type : {1, 0}) {
    HoldCatalogue(3, 4, 1, type);
    OpenGuidance();
    app.Tap("スタンプショップへ");
  }
  EXPECT_EQ(opened, (std::vector{true, false}));
}

TEST_F(FriendGuidanceTest, SinglePlayLeavesTheRoomsBehind) {
  OpenGuidance();
  EXPECT_EQ(Take("シングルプレイで遊ぶ"), "startCPU");
  // Leaving for single play must also end the friend state that the fixture's custom rule set up.
  EXPECT_FALSE(FriendSettingManager::FriendActive());
}

TEST_F(FriendGuidanceTest, TheOnlineHomeOpensOnlyWhenTheServiceIsUp) {
  OpenGuidance();
  // No canned server exists yet, so the first request fails. It must end in an error dialog and
  // leave the scene as it is.
  app.AllowError("GetManagerList");
  app.Tap("オンライン対戦で遊ぶ");
  app.WaitFor("通信エラー");
  EXPECT_FALSE(SceneChange::IsActive());
  app.Tap("閉じる");
  app.Settle();

  CannedServer server;
  const auto answer = [&](int closed) {
    // The argument closes or opens all four room rows together, while the last row stays open in
    // both answers. The maintenance notice therefore comes from the rooms.
    server.Answer(kStatusPath, Wire{kNil,
                                    Wire{StatusRow(0, closed), StatusRow(1, closed),
                                         StatusRow(2, closed), StatusRow(3, closed)},
                                    StatusRow(0, 0)}
                                   .bytes);
  };
  answer(1);
  app.Tap("オンライン対戦で遊ぶ");
  app.WaitFor("メンテナンス中です。");
  EXPECT_FALSE(SceneChange::IsActive());
  app.Tap("閉じる");
  app.Settle();

  answer(0);
  app.Tap("オンライン対戦で遊ぶ");
  app.WaitUntil([] { return SceneChange::IsActive(); });
}

}  // namespace
}  // namespace diraraz
