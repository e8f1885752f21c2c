// Friend rooms on the development server's hub, over real gRPC: the app, played by pointer, makes a
// room or joins one, and a peer of the test's own is the friend on the other side.
#include <gmock/gmock.h>

#include "base/string_format.h"
#include "devserver/playing_peer.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/save_data.h"
#include "lobby/friend/friend_setting_manager.h"
#include "session/lobby_state.h"
#include "session/table_mode.h"
#include "support/hub_journey.h"
#include "support/sight.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

using devserver::Content;
using Friend = HubPeer::FriendRequest;

// `app`, `server` and `game` come from HubJourney, and the test's parameter decides the window
// that the app is played in.
class FriendRoomJourney : public HubJourney, public testing::WithParamInterface<WindowSize> {
 protected:
  FriendRoomJourney() : HubJourney(GetParam()) {}

  // Waits for the welcome, so it suits the first full visit of a test. `refused` below goes in
  // again by フレンド alone, without expecting the welcome a second time.
  void EnterHome() {
    app.TapAndSettle("フレンド");
    WaitUntil([&] { return app.Sees("フレンド対戦へようこそ"); });
    app.Settle();
    app.TapAndSettle("はじめる");
  }

  // Types wherever the tap has put the focus and empties nothing first, so a field that already
  // holds text has to be cleared by the caller.
  void Fill(std::string_view field, std::string_view text) {
    app.Tap(app.Find(field));
    app.Type(text);
    app.Settle();
  }

  // The first request asks for a name. With `heldBack`, the request that the name lets go is held
  // back by the server, so the clock may run on from then, though not while the name is answered.
  void Named(std::string_view name, bool heldBack = false) {
    WaitUntil([&] { return app.Sees("ゲーム中で使用する名前を入力してください"); });
    app.Settle();
    app.TapNamed("nameChengeInputField");
    app.Type(name);
    app.TapAndSettle("決定");
    // Has to stand between the two taps: 決定 still answers the name, while 閉じる lets the held
    // request go.
    if (heldBack) app.AllowLag(true);
    app.TapAndSettle("閉じる");
  }
};

INSTANTIATE_TEST_SUITE_P(Windows, FriendRoomJourney, BothLayouts(),
                         [](const auto& info) { return WindowName(info.param); });

TEST_P(FriendRoomJourney, AFriendFindsTheRoomAndTheyPlayItToTheEnd) {
  // Set before the room is made, because the checks of the mission list and of the roulette
  // further down need a room that plays for a mission.
  server.Hub().Configure(
      [](devserver::HubOptions& options) { options.missions = {{MissionType::Quick}}; });
  EnterHome();
  app.TapAndSettle("2人");
  app.TapAndSettle("ルール");
  app.TapAndSettle("７渡し");
  app.TapAndSettle("ＯＦＦ");
  // One Escape may not close everything that the rules opened, and one too many would leave the
  // home for the title. So each press is made only while 2人 still cannot be tapped, three at most.
  for (int step = 0; step < 3 && !app.CanTap("2人"); ++step) {
    app.PressEscape();
    app.Settle();
  }
  ASSERT_TRUE(app.CanTap("2人")) << "back on the home";
  Fill("roomName", "ひみつきち");
  Fill("passWord", "さくら");
  app.TapAndSettle("作成する");
  Named("はじめ");
  // A room for two friends has four places, two of them not waiting for a friend. The host alone
  // therefore makes 3/4, and the one friend brings it to 4/4.
  WaitUntil([&] { return app.Sees("3/4"); });
  EXPECT_EQ(ui::Label(app.Find("friendRoomName")).Text(), "ひみつきち");
  EXPECT_EQ(ui::Label(app.Find("friendPassword")).Text(), "さくら");

  std::optional<JoinResult> found;
  // The callback fills the local `found`, which is read as soon as the constructor has returned,
  // so the search and the join have to be done by then.
  PlayingPeer peer(server, [&](HubPeer& b) {
    // A wrong password is answered with an empty room id. The next search names neither room nor
    // password, so the request's defaults have to match what the app typed. Searching takes no
    // seat: after two searches the join still gets player 1, next to the host's 0.
    EXPECT_EQ(b.Friend({.kind = Friend::Search, .password = "もも"}).RoomMember.RoomId, "");
    found = b.Friend({.kind = Friend::Search});
    EXPECT_EQ(b.Friend({.name = "ともだち"}).RoomMember.PlayerId, 1);
  });
  ASSERT_TRUE(found);
  EXPECT_EQ(found->HostName, "はじめ");
  // The rules travel as text in the answer. Reading them back shows that the ＯＦＦ tapped on the
  // host's screen reached the friend, and not just the host's own settings.
  const std::optional<RuleSet> theirs = StringFormat::Deserialize<RuleSet>(found->Rule);
  ASSERT_TRUE(theirs);
  EXPECT_EQ(theirs->Get(RuleType::SevenSend), Rule::kOff) << "the rules that the host edited";

  WaitUntil([&] { return app.Sees("4/4"); });
  EXPECT_TRUE(app.Sees("ともだち"));
  ScreenshotOnce(app, GetParam(), "friend_room_full");
  WaitUntil([&] { return Scenes::Current() == "Game"; });
  EXPECT_TRUE(TableMode::FriendOnlineMode());

  PlayFriendGameToItsResult();
  EXPECT_FALSE(game.Engine().missionList.empty()) << "a bonus room plays for missions";
  WaitUntil([&] { return peer.GameOver(); });
  // On through the roulette of the missions, their table, the final result and the guidance.
  bool sawRoulette = false;
  bool sawGuidance = false;
  bool sawFreeStamps = false;
  bool sawShop = false;
  std::vector<std::string> averages;
  // The condition does the work: each poll notes what is on the screen, then its last call presses
  // on. Noting has to come before pressing, or a screen could be gone unseen. The flags keep their
  // value once set, as a screen seen in one poll is missing from later ones.
  WaitUntil(
      [&] {
        sawRoulette = sawRoulette || app.Sees("スキップ");
        // Runs once: after the first reading `averages` is no longer empty. Without that guard
        // every poll would add the records again and the size would pass four.
        if (averages.empty() && app.CanTap("最終結果へ") &&
            !sight::WithName("recordText").empty()) {
          app.Settle();
          for (const ui::Node& node : sight::WithName("recordText")) {
            averages.push_back(ui::Label(node).Text());
          }
          ScreenshotOnce(app, GetParam(), "friend_bonus_result");
        }
        sawGuidance = sawGuidance || app.Sees("解放条件");
        // While フレンド対戦特典 is showing, the shop's button is left alone and the press-on call deals
        // with that screen. After the visit the shop has to be closed, so that the results can be
        // pressed on.
        if (!sawShop && app.Sees("スタンプショップへ") && !app.Sees("フレンド対戦特典")) {
          app.Settle();
          app.TapAndSettle("スタンプショップへ");
          sawShop = GameRoot::Instance()->stampShop.IsOpen();
          if (app.CanTap("はじめる")) app.TapAndSettle("はじめる");
          ScreenshotOnce(app, GetParam(), "table_stamp_shop");
          app.Tap(app.Find("shopDialog").Child("close"));
          app.Settle();
        }
        return PressOnThroughFriendResults([&] {
          EXPECT_FALSE(sawFreeStamps) << "the free stamps are told once";
          sawFreeStamps = true;
        });
      },
      120);
  EXPECT_TRUE(sawRoulette);
  // Every player's average time to play, in seconds and hundredths.
  EXPECT_THAT(averages, testing::SizeIs(4));
  // The raw text of the label holds markup, so the number is looked for between the end of one tag
  // and the start of the next: `>3.25<` passes, `>3.2<` does not.
  EXPECT_THAT(averages,
              testing::Each(testing::AllOf(testing::ContainsRegex(">[0-9]+\\.[0-9][0-9]<"),
                                           testing::HasSubstr("秒"))));
  EXPECT_TRUE(sawGuidance);
  EXPECT_TRUE(sawShop) << "the guidance leads to the shop on the table";
  EXPECT_TRUE(sawFreeStamps) << "the first friend game lends the stamps";
  app.TapAndSettle("ホームへ");
  WaitUntil([&] { return Scenes::Current() == "FriendHome" && app.CanTap("作成する"); });
  // The home is a new visit of the scene, yet the name typed before the game is still in its
  // field.
  EXPECT_EQ(ui::TextField(app.Find("roomName")).Text(), "ひみつきち");
}

TEST_P(FriendRoomJourney, AJoinerIsTurnedAwayOnAWrongWordAndMayLeaveBeforeTheGame) {
  HubPeer host(server.HubTarget(), "host");
  RuleSet rules = RuleSet::CreateDefaultRuleSet();
  rules.Set(RuleType::SevenSend, Rule::kOff);
  ASSERT_EQ(host.Friend({.kind = Friend::Create,
                         .rule = StringFormat::Serialize(rules),
                         .name = "<b>ホスト</b>"})
                .RoomMember.PlayerId,
            0);
  // Takes away the message about the host's own entry, so that the next OnJoin taken is the one
  // that the app's joining causes.
  host.client.TakeBody<JoinResponse>("OnJoin");

  EnterHome();
  app.TapAndSettle("ルームに参加");
  Fill("roomName", "ひみつきち");
  Fill("passWord", "もも");
  app.TapAndSettle("検索する");
  Named("みどり");
  WaitUntil([&] { return app.Sees("ルームが見つかりません"); });
  app.Settle();
  app.TapAndSettle("閉じる");

  // もも is still in the field, and Fill would type the right word in addition to it.
  ui::TextField(app.Find("passWord")).SetText("");
  Fill("passWord", "さくら");
  app.TapAndSettle("検索する");
  WaitUntil([&] { return app.Sees("ルームが見つかりました"); });
  app.Settle();
  // The tags have to appear as typed: a player's name is shown as plain text and not read as
  // markup.
  EXPECT_TRUE(app.Sees("<b>ホスト</b>"));
  app.TapAndSettle("ルール");
  EXPECT_EQ(RuleSettingManager::GetRuleSet(false).Get(RuleType::SevenSend), Rule::kOff)
      << "the screen shows the room's rules";
  app.PressEscape();
  app.Settle();

  app.TapAndSettle("参加する");
  WaitUntil([&] { return app.Sees("2/4"); });
  EXPECT_EQ(host.client.TakeBody<JoinResponse>("OnJoin").Members->size(), 2);
  app.TapAndSettle("キャンセル");
  WaitUntil([&] { return !app.Sees("マッチング"); });
  // Leaving is told by the same OnJoin message as joining, now with just the host among the
  // members.
  EXPECT_EQ(host.client.TakeBody<JoinResponse>("OnJoin").Members->size(), 1);
  EXPECT_FALSE(FriendSettingManager::FriendActive());
  app.TapAndSettle("戻る");
  WaitUntil([&] { return Scenes::Current() == "Title"; });
}

TEST_P(FriendRoomJourney, EveryStateOfTheServerShowsItsDialogAndNoneHangs) {
  // Announced before the fault is set, as the failing call is expected to report an error with
  // this text.
  app.AllowError("GetOnline");
  server.Script("Online/GetOnline", Fault::Http500);
  app.TapAndSettle("フレンド");
  WaitUntil([&] { return app.Sees("通信に失敗しました"); });
  ScreenshotOnce(app, GetParam(), "friend_home_load_error");
  WaitUntil([&] { return Scenes::Current() == "Title"; });
  // A scripted fault lasts until it is taken back, and the home needs this call to load.
  server.Script("Online/GetOnline", Fault::None);
  ReachQuietTitle(app);

  EnterHome();
  Fill("roomName", "ひみつきち");
  Fill("passWord", "さくら");
  // Changes the server once the home is up, so that it is the making of the room that is refused
  // and not the loading of the home. The server is opened again before the dialog is closed,
  // because the way back through the title loads the home anew. It ends on the home, ready for the
  // next state.
  const auto refused = [&](const std::function<void(Content&)>& state, std::string_view text) {
    server.Edit(state);
    app.TapAndSettle("作成する");
    if (app.Sees("ゲーム中で使用する名前を入力してください")) Named("はじめ");
    WaitUntil([&] { return app.Sees(text); });
    app.Settle();
    server.Edit([](Content& content) { content.OpenOnline(); });
    app.TapAndSettle("閉じる");
    WaitUntil([&] { return Scenes::Current() == "Title"; });
    ReachQuietTitle(app);
    app.TapAndSettle("フレンド");
    WaitUntil([&] { return app.CanTap("作成する"); });
  };
  refused([](Content& content) { content.StartMaintenance("15時に終了します。"); },
          "15時に終了します。");

  // The hours of the public rooms leave friend rooms open.
  server.Edit([](Content& content) { content.Sleep(600, "朝までお休みです。"); });
  // No 2人 was tapped in this test, so the count starts from the host alone, at 1/4. The room's
  // fields were not filled again after the refusal.
  app.TapAndSettle("作成する");
  WaitUntil([&] { return app.Sees("1/4"); });
  app.Settle();
  app.TapAndSettle("キャンセル");
  WaitUntil([&] { return !app.Sees("マッチング"); });

  server.StopHub();
  app.TapAndSettle("作成する");
  // A stopped hub sends no refusal, so the dialog depends on the call itself failing, and the wait
  // is given four times the patience.
  WaitUntil([&] { return app.Sees("通信に失敗しました"); }, 4 * Driver::kPatience);
  WaitUntil([&] { return Scenes::Current() == "Title"; });
  server.StartHub();
}

TEST_P(FriendRoomJourney, TheHomeLeftAtOnceLeavesNothingBehind) {
  app.AllowLag(true);
  server.Script("Online/GetOnline", Fault::Silence);
  app.TapAndSettle("フレンド");
  WaitUntil([&] { return Scenes::Current() == "FriendHome"; });
  // The request has to be at the server before Escape, or there would be no call under way to
  // leave behind.
  WaitUntil([&] { return server.Count("Online/GetOnline") == 1; });
  app.PressEscape();
  app.WaitForScene("Title");
  server.Script("Online/GetOnline", Fault::None);
  // Shows that the late answer has arrived with the home already gone. Checking the scene before
  // this would prove nothing.
  WaitUntil([] { return LobbyState::Get().OnlineJsonData.has_value(); });
  app.AllowLag(false);
  // Gives a step left over from the home the time to change the scene, if there were one.
  app.Wait(4);
  EXPECT_EQ(Scenes::Current(), "Title") << "the home's own steps ended with it";

  // A room call that is still under way when the home goes.
  ReachQuietTitle(app);
  EnterHome();
  server.Hub().Script("FriendCreateOrJoin", devserver::HubFault::Silence);
  Fill("roomName", "ひみつきち");
  Fill("passWord", "さくら");
  app.TapAndSettle("作成する");
  if (app.Sees("ゲーム中で使用する名前を入力してください")) Named("はじめ", true);
  // Covers the case where no name was asked and Named did not allow the lag.
  app.AllowLag(true);
  WaitUntil([&] { return server.Hub().Calls("FriendCreateOrJoin") > 0; });
  app.PressEscape();
  app.WaitForScene("Title");
  // As above, a leftover of the room call gets time to act before the scene is checked.
  app.Wait(2);
  EXPECT_EQ(Scenes::Current(), "Title");
}

}  // namespace
}  // namespace diraraz
