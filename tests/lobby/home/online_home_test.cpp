#include <gmock/gmock.h>

#include "base/date_time.h"
#include "base/outside_text.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/title_requests.h"
#include "foundation/settings/debug_switch.h"
#include "foundation/settings/setting_manager.h"
#include "lobby/home/fake_lobby_room.h"
#include "lobby/home/online_home_manager_base.h"
#include "platform/scene/scenes.h"
#include "server/user_custom.h"
#include "services/analytics/google_analytics.h"
#include "session/lobby_state.h"
#include "session/table_mode.h"
#include "support/long_texts.h"
#include "support/opened_links.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"

using diraraz::devserver::Content;

namespace diraraz {
namespace {

constexpr double kDialog = 0.5;

// Each test gets its own server and app, in the window size given as the parameter, and starts on
// the title with nothing open over it.
class OnlineHomeTest : public testing::TestWithParam<WindowSize> {
 protected:
  OnlineHomeTest() { ReachQuietTitle(app); }

  // From the title's tile to the home, past the announcement of the day's free coins.
  void EnterHome() {
    // The fake has to be in place before the tap, because the home starts calling the room as it
    // opens. Its call list starts empty here and then grows across later visits in the same test,
    // so counts of Join or Leave are totals.
    room = FakeLobbyRoom::Install();
    app.TapAndSettle("オンライン");
    app.WaitForScene("OnlineHome");
    // This wait needs an account that has not had its free coins today. A test that takes them
    // away beforehand has to enter by hand instead.
    app.WaitFor("フリーコイン獲得");
  }

  // The order of these members matters: app is built from server.Launch(), so the server must be
  // declared first. Destruction runs the other way, so the app is gone before its server.
  TestServer server;
  Driver app{{.launch = server.Launch(), .window = GetParam()}};
  std::shared_ptr<FakeLobbyRoom> room;
};

TEST_P(OnlineHomeTest, AFreshPlayerNamesThemselvesAndPlaysWithAFreeCoin) {
  // Left-over friend room settings, saved so that the matching screen can later be shown to ignore
  // them in a ranked room.
  SaveData::FriendRoomNameSave.Set("ひみつきち");
  SaveData::FriendPasswordSave.Set("さくら");
  EnterHome();
  ScreenshotOnce(app, GetParam(), "online_home_free_coins");
  app.TapAndSettle("OK");
  ScreenshotOnce(app, GetParam(), "online_home");
  EXPECT_TRUE(app.Sees("3/3"));

  // This account has no name yet, so play asks for one before it joins. Other tests call
  // NameTheUser to skip this step.
  app.TapAndSettle("フリーコインで参加");
  app.WaitFor("ゲーム中で使用する名前を入力してください");
  app.TapNamed("nameChengeInputField");
  app.Type("ゆうき");
  app.TapAndSettle("決定");
  app.TapAndSettle("閉じる");
  app.WaitUntil([&] { return std::ranges::count(room->calls, "Join") == 1; });
  EXPECT_EQ(room->roomType, RoomType::d);
  // A free coin pays for the game, so no paid coin may be noted as used.
  EXPECT_EQ(LobbyState::Get().UseCoin, 0);

  room->Seat("room-1", 0, "ゆうき");
  room->Members({Seated(0, "ゆうき")}, 0);
  app.Settle();
  ScreenshotOnce(app, GetParam(), "online_home_matching");
  EXPECT_TRUE(app.Sees("1/4"));
  EXPECT_FALSE(app.Sees("さくら")) << "a ranked room shows no friend room";
  EXPECT_TRUE(app.Sees("メンバーを待っています"));
  // The rules open on top of the matching, and closing them must return to it with the wait still
  // running.
  app.TapAndSettle("ルール");
  EXPECT_TRUE(app.Sees("の専用ルールです"));
  app.TapAndSettle("閉じる");
  EXPECT_TRUE(app.Sees("メンバーを待っています"));

  // Two people and two computer players fill the four seats, so the table is complete although the
  // counter, which counts people, reads 2/4. The second name carries markup that must show as
  // plain characters: a name from outside may not style the label.
  room->Members({Seated(0, "ゆうき"), Seated(1, "<b>あおい</b>")}, 2);
  app.Step();
  ScreenshotOnce(app, GetParam(), "online_home_table_complete");
  EXPECT_TRUE(app.Sees("2/4"));
  EXPECT_TRUE(app.Sees("メンバーが集まりました"));
  EXPECT_TRUE(app.Sees("<b>あおい</b>"));
  // Once the table is complete there is no way back out of the matching.
  EXPECT_FALSE(app.CanTap("キャンセル"));

  app.WaitForScene("Game", 5);
  EXPECT_TRUE(TableMode::OnlineMode());
  // The room id from the own seat is saved on the way into the game.
  EXPECT_EQ(SaveData::RoomIdSave.Get(), "room-1");
}

TEST_P(OnlineHomeTest, ALeaveEmptiesTheSeatsAndANewMatchingStartsAfresh) {
  server.NameTheUser("ゆうき");
  EnterHome();
  app.TapAndSettle("OK");
  app.TapAndSettle("フリーコインで参加");
  // The members may come before the answer that tells the own seat.
  room->Members({Seated(0, "ゆうき"), Seated(2, "りん")}, 0);
  // The member list came first, when the home could not yet know which seat was its own. The
  // answer must still mark seat0, and seat0 alone of the two.
  room->Seat("room-1", 0, "ゆうき");
  app.Settle();
  EXPECT_TRUE(app.Sees("りん"));
  EXPECT_TRUE(app.Find("seat0").Child("self").IsShown());
  EXPECT_FALSE(app.Find("seat2").Child("self").IsShown());

  // During matching the back key does nothing; leaving goes through the cancel button, which tells
  // the room.
  app.PressEscape();
  app.Settle();
  EXPECT_EQ(Scenes::Current(), "OnlineHome") << "the back key leaves no matching";
  app.TapAndSettle("キャンセル");
  EXPECT_EQ(std::ranges::count(room->calls, "Leave"), 1);
  EXPECT_FALSE(app.Sees("マッチング"));
  app.TapAndSettle("フリーコインで参加");
  // The second Join counts on top of the first, as the fake keeps its calls for the whole test.
  EXPECT_EQ(std::ranges::count(room->calls, "Join"), 2);
  // No member list has come for the new matching, so anything left of the old one would show here.
  // りん had player id 2, which is seat 3 on screen, and that seat must read as open again.
  EXPECT_FALSE(app.Sees("りん"));
  EXPECT_TRUE(app.Sees("席3　募集中…"));
  EXPECT_TRUE(app.Sees("0/4"));
  app.TapAndSettle("キャンセル");
  // With the matching cancelled, the back key works again and leads to the title.
  app.PressEscape();
  app.WaitForScene("Title");
}

#ifdef DIRARAZ_DEBUG_TOOLS
TEST_P(OnlineHomeTest, TheDevelopersEndOfTheRulePeriodLeavesTheMatchingWithTheSwitchOn) {
  DebugSwitch::Set(true);
  server.NameTheUser("ゆうき");
  EnterHome();
  app.TapAndSettle("OK");
  app.TapAndSettle("フリーコインで参加");
  room->Seat("room-1", 0, "ゆうき");
  room->Members({Seated(0, "ゆうき")}, 0);
  app.Settle();
  ScreenshotOnce(app, GetParam(), "online_home_debug_rule_period");

  // The period ends while the player waits in a room, so the room is left exactly once and the
  // matching closes before the notice is confirmed.
  app.TapAndSettle("期間終了");
  EXPECT_EQ(std::ranges::count(room->calls, "Leave"), 1);
  EXPECT_FALSE(app.Sees("メンバーを待っています"));
  EXPECT_TRUE(app.Sees("期間が終わりました"));
  app.TapAndSettle("OK");
  app.WaitForScene("OnlineHome");
  EXPECT_FALSE(app.Sees("期間が終わりました"));
}
#endif

TEST_P(OnlineHomeTest, TheInvitationToPlayAloneComesOnceAMatchingWhileFewWait) {
  server.NameTheUser("ゆうき");
  EnterHome();
  app.TapAndSettle("OK");
  app.TapAndSettle("フリーコインで参加");
  // A negative wait means the time before the invitation has already run out. What is left to hold
  // it back is the number of people waiting, and that is what this part tests.
  room->cpuEntryWait = -1;
  room->Seat("room-1", 0, "ゆうき");
  room->Members({Seated(0, "ゆうき"), Seated(1, "a"), Seated(2, "b")}, 0);
  app.Settle();
  EXPECT_FALSE(app.Sees("ひとりで遊びませんか？")) << "three wait already";

  // One of the three has gone, and with two waiting the invitation appears.
  room->Members({Seated(0, "ゆうき"), Seated(1, "a")}, 0);
  app.Settle();
  ScreenshotOnce(app, GetParam(), "online_home_invitation");
  // Declining lasts for the whole matching: the wait is still over and still two people are
  // seated, yet it must not return a second later.
  app.TapAndSettle("待ち続ける");
  app.Wait(1);
  EXPECT_FALSE(app.Sees("ひとりで遊びませんか？"));

  app.TapAndSettle("キャンセル");
  app.TapAndSettle("フリーコインで参加");
  // A new matching may invite again. Seat also arms the fake's entry time anew.
  room->Seat("room-2", 0, "ゆうき");
  app.Settle();
  app.TapAndSettle("ひとりで遊ぶ");
  app.WaitForScene("Title");
  EXPECT_TRUE(TitleRequests::Get().isAutoOpenOnlineRule) << "single play under the online rules";
}

TEST_P(OnlineHomeTest, AFailedOrSilentRoomLeadsBackToTheTitle) {
  server.NameTheUser("ゆうき");
  app.AllowError("The room server gave no answer");
  EnterHome();
  // The join does answer, but with a refusal, which must show the error and lead to the title
  // without a tap.
  room->joinAnswers = false;
  app.TapAndSettle("OK");
  app.TapAndSettle("フリーコインで参加");
  app.Settle();
  ScreenshotOnce(app, GetParam(), "online_home_load_error");
  EXPECT_TRUE(app.Sees("通信エラー"));
  app.WaitForScene("Title", 5);

  ReachQuietTitle(app);
  // The set-up now stays unanswered, so the home's own time limit is the one thing that can end
  // the wait. The fake from the first visit is still in use, and the free coins have been
  // announced already, hence no EnterHome here.
  room->setUpAnswers = std::nullopt;
  app.TapAndSettle("オンライン");
  app.WaitForScene("OnlineHome");
  app.TapAndSettle("フリーコインで参加");
  // The two waits bracket the limit: nothing one second before it, the error by one second after
  // it.
  app.Wait(OnlineHomeManagerBase::kRoomCallLimit - 1);
  EXPECT_FALSE(app.Sees("通信エラー"));
  app.Wait(2);
  EXPECT_TRUE(app.Sees("通信エラー"));
  app.WaitForScene("Title", 5);
}

TEST_P(OnlineHomeTest, ADisconnectMattersOnceThePlayerHasASeat) {
  server.NameTheUser("ゆうき");
  EnterHome();
  app.TapAndSettle("OK");
  // The same event is sent twice in this test. Before the player has a seat it must be ignored, as
  // there is no game to lose; after Seat it is an error.
  room->disconnected.Emit(Room::DisconnectType::Reconnect);
  app.Settle();
  EXPECT_FALSE(app.Sees("通信エラー"));
  app.TapAndSettle("フリーコインで参加");
  room->Seat("room-1", 0, "ゆうき");
  room->disconnected.Emit(Room::DisconnectType::Reconnect);
  app.Settle();
  EXPECT_TRUE(app.Sees("通信エラー"));
}

TEST_P(OnlineHomeTest, TheNextMatchingStartsByItselfOnceAndOnlyOnTheNextVisit) {
  server.NameTheUser("ゆうき");
  EnterHome();
  app.TapAndSettle("OK");
  // This first visit uses up the announcement of the free coins, so no dialog stands in the way of
  // the automatic start below.
  app.TapAndSettle("戻る");
  ReachQuietTitle(app);

  // The lobby fails: the request is dropped with the visit.
  LobbyState::Get().AutoNextMatching = true;
  app.AllowError("GetOnline");
  server.Script("Online/GetOnline", Fault::Http500);
  app.TapAndSettle("オンライン");
  app.WaitForScene("Title", 6);
  // The request is spent although no matching began. If it stayed set, a much later visit would
  // start a matching the player no longer expects.
  EXPECT_FALSE(LobbyState::Get().AutoNextMatching);
  server.Script("Online/GetOnline", Fault::None);

  ReachQuietTitle(app);
  LobbyState::Get().AutoNextMatching = true;
  app.TapAndSettle("オンライン");
  app.WaitForScene("OnlineHome");
  app.WaitUntil([&] { return std::ranges::count(room->calls, "Join") == 1; });
  // Cleared as the matching starts, so coming back to the home does not start another.
  EXPECT_FALSE(LobbyState::Get().AutoNextMatching);
}

// The announcement of a ranking reward keeps the next matching from starting under it.
TEST_P(OnlineHomeTest, ARankingRewardOnEntryHoldsBackTheNextMatching) {
  server.NameTheUser("ゆうき");
  EnterHome();
  app.TapAndSettle("OK");
  app.TapAndSettle("戻る");
  ReachQuietTitle(app);

  // The earlier visit has shown the free coins already, so on the next entry the ranking reward is
  // the announcement that comes up.
  server.EditAccount(UserCustom::GenerateId(), [](devserver::Account& account) {
    account.pickUpResultPending = true;
    account.pickUpResultRoom = static_cast<int>(RoomType::d);
    account.pickUpResultRank = 1;
  });
  LobbyState::Get().AutoNextMatching = true;
  app.TapAndSettle("オンライン");
  app.WaitForScene("OnlineHome");
  app.WaitFor("オンラインランキングで1位に入賞しました！");
  // Gives a wrongly started matching time to show itself; checking at once would pass even if the
  // Join came a moment later.
  app.Wait(3);
  EXPECT_EQ(std::ranges::count(room->calls, "Join"), 0);
  // Held back means dropped, not postponed: the request does not fire once the reward is closed.
  EXPECT_FALSE(LobbyState::Get().AutoNextMatching);
}

TEST_P(OnlineHomeTest, TheCardTellsWhenTheRoomCannotBePlayed) {
  server.NameTheUser("ゆうき");
  server.Edit([](Content& content) {
    // Closes each row of the room on the card, so no current room is left to play or to explain,
    // and both of its buttons go dead.
    for (MstRoomDto& row : content.lobby.infoList[3]->mstRoomDtoList) row.active = 0;
  });
  EnterHome();
  app.TapAndSettle("OK");
  ScreenshotOnce(app, GetParam(), "online_home_in_preparation");
  EXPECT_TRUE(app.Sees("ただいま準備中です"));
  EXPECT_FALSE(app.CanTap("フリーコインで参加"));
  EXPECT_FALSE(app.CanTap("詳しく"));

  app.TapAndSettle("戻る");
  ReachQuietTitle(app);
  server.Edit([](Content& content) {
    // Puts the sample rows back first, since the closed rows from above would otherwise hide the
    // effect of the closing hours.
    content.lobby = Content::SampleLobby();
    content.Sleep(30, "朝までお休みです。");
  });
  app.TapAndSettle("オンライン");
  app.WaitForScene("OnlineHome");
  app.Settle();
  ScreenshotOnce(app, GetParam(), "online_home_closed_hours");
  // At most 30 seconds remain, yet the card reads one minute: the rest is rounded up, so it never
  // shows 00:00 while still closed.
  EXPECT_TRUE(app.Sees("00:01"));
  EXPECT_FALSE(app.CanTap("フリーコインで参加"));
  // One second past the 30. The card must open by itself, without a new visit.
  app.Wait(31);
  EXPECT_FALSE(app.Sees("ただいま営業時間外です"));
  EXPECT_TRUE(app.CanTap("フリーコインで参加"));
}

TEST_P(OnlineHomeTest, TheHelpExplainsEachTopicAndListsTheGrades) {
  server.NameTheUser("ゆうき");
  EnterHome();
  app.TapAndSettle("OK");
  app.TapAndSettle("ヘルプ");
  ScreenshotOnce(app, GetParam(), "online_home_help_matching");
  app.TapAndSettle("ランク");
  ScreenshotOnce(app, GetParam(), "online_home_help_grades");
  EXPECT_TRUE(app.Sees("+20"));
  app.TapAndSettle("ステージ");
  ScreenshotOnce(app, GetParam(), "online_home_help_stages");
  app.TapAndSettle("コイン");
  ScreenshotOnce(app, GetParam(), "online_home_help_coins");
  // The help is closed on the coin page and opened again: it remembers its page rather than going
  // back to the first topic.
  app.TapAndSettle("戻る");
  app.TapAndSettle("ヘルプ");
  EXPECT_TRUE(app.Sees("参加費とコイン")) << "the page shown last";
  app.TapAndSettle("戻る");

  app.TapNamed("gradeUpCampaign");
  app.Settle();
  ScreenshotOnce(app, GetParam(), "online_home_campaign");
  EXPECT_TRUE(app.Sees("ランクアップキャンペーン"));
  app.TapAndSettle("閉じる");

  app.TapAndSettle("詳しく");
  ScreenshotOnce(app, GetParam(), "online_home_rules");
  EXPECT_TRUE(app.Sees("の専用ルールです"));
  // The online rules leave out the computer players' level.
  EXPECT_FALSE(app.Sees("ＣＰＵレベル"));
}

TEST_P(OnlineHomeTest, AGameSeenStartingOnTheHomeIsJoinedThreeSecondsLater) {
  server.NameTheUser("ゆうき");
  EnterHome();
  app.TapAndSettle("OK");
  app.TapAndSettle("フリーコインで参加");
  room->Seat("room-1", 0, "ゆうき");
  // The seat was taken but no complete member list ever came. A move in the room is proof enough
  // that the game has begun, so the home must follow it.
  room->act.Emit(ActResponse{.Members = std::vector{Seated(0, "ゆうき"), Seated(1, "a")}});
  // Half a second before the forced start the home is still showing, so the delay is real and not
  // an immediate jump.
  app.Wait(OnlineHomeManagerBase::MatchingEndWaitForce - 0.5);
  EXPECT_EQ(Scenes::Current(), "OnlineHome");
  app.WaitForScene("Game", 3);
}

TEST_P(OnlineHomeTest, AnInterruptedGameIsResumedOrDeclaredOver) {
  server.NameTheUser("ゆうき");
  // The server says a game is still running for this player, so entering the home must try to
  // return to it.
  server.Service().SetGameRunning(UserCustom::GenerateId(), true);
  EnterHome();
  // The whole list is compared, so order and absence both count: the room is reset and set up
  // before the comeback, and no Join is sent.
  EXPECT_EQ(room->calls, (std::vector<std::string>{"Reset", "SetUp", "Comeback"}));
  // A member made without a room id is how the room says that the comeback failed. The home then
  // disposes of the connection and gives up the restore, so that the player is free to start a new
  // game.
  room->comeback.Emit(ComebackResult{.RoomMember = RoomMember::Create()});
  app.WaitFor("対戦に復帰できません");
  app.Settle();
  ScreenshotOnce(app, GetParam(), "online_home_comeback_error");
  EXPECT_THAT(room->calls, testing::Contains("Dispose"));
  EXPECT_FALSE(LobbyState::Get().Restore());
  app.TapAndSettle("閉じる");
  app.TapAndSettle("OK");

  app.TapAndSettle("戻る");
  ReachQuietTitle(app);
  // With a room id saved, the way in from the title asks whether to return before the home opens.
  SaveData::RoomIdSave.Set("room-9");
  app.TapAndSettle("オンライン");
  app.TapAndSettle("復帰する");
  app.WaitForScene("OnlineHome");
  app.Settle();
  // The successful answer names both the room and its type, and the checks below expect the
  // connection to be set to that type before the game opens.
  room->comeback.Emit(
      ComebackResult{.RoomMember = Seated(2, "ゆうき", "room-9"), .RoomType = RoomType::d});
  app.WaitForScene("Game");
  EXPECT_EQ(room->roomType, RoomType::d);
  EXPECT_EQ(SaveData::RoomIdSave.Get(), "room-9");
}

TEST_P(OnlineHomeTest, PlayChecksBansAndCoinsBeforeItJoins) {
  server.NameTheUser("ゆうき");
  // Today's free coins count as already given, so there is no announcement to wait for and the
  // card shows 0/3. That is why this test does not use EnterHome.
  server.EditAccount(UserCustom::GenerateId(), [](devserver::Account& account) {
    account.lastTicketDay = DateTime::UtcNow().Date();
  });
  room = FakeLobbyRoom::Install();
  app.TapAndSettle("オンライン");
  app.WaitForScene("OnlineHome");
  app.Settle();
  EXPECT_FALSE(app.Sees("フリーコイン獲得"));
  EXPECT_TRUE(app.Sees("0/3"));
  // With the free coins gone the button asks for paid coins, and the check for enough of them must
  // stop play before any matching appears.
  app.TapAndSettle("コインで参加");
  app.Settle();
  EXPECT_FALSE(app.Sees("マッチング")) << "too few coins, and no free coin";
  EXPECT_TRUE(app.Sees("コインが足りません。"));
  ScreenshotOnce(app, GetParam(), "online_home_too_few_coins");
  app.TapAndSettle("閉じる");

  app.TapAndSettle("戻る");
  ReachQuietTitle(app);
  server.Edit([](Content& content) { content.lobby.ban = 1; });
  app.TapAndSettle("オンライン");
  app.WaitForScene("OnlineHome");
  app.Settle();
  app.TapAndSettle("コインで参加");
  app.Settle();
  ScreenshotOnce(app, GetParam(), "online_home_ban");
  EXPECT_TRUE(app.Sees("メッセージ"));
  // The report's text tells a banned account from a banned device; the player sees the same kind
  // of message in both cases.
  EXPECT_EQ(server.Last("History/InsertDefectReport").Text("description"), "BANユーザー");
  EXPECT_EQ(std::ranges::count(room->calls, "Join"), 0);

  // The device is listed in the configuration, and the account is not.
  server.Edit([](Content& content) {
    // The account's ban is lifted so that the device list alone can stop play. The identifier
    // stands second after a comma, so the setting has to be searched as a list and not compared as
    // a whole.
    content.lobby.ban = 0;
    content.Row(GeneralId::Ads).string2 = "other," + GoogleAnalytics::DeviceUniqueIdentifier();
  });
  app.TapAndSettle("閉じる");
  app.TapAndSettle("戻る");
  ReachQuietTitle(app);
  app.TapAndSettle("オンライン");
  app.WaitForScene("OnlineHome");
  app.Settle();
  app.TapAndSettle("コインで参加");
  app.Settle();
  EXPECT_TRUE(app.Sees("メッセージ"));
  EXPECT_EQ(server.Last("History/InsertDefectReport").Text("description"), "端末BANユーザー");
  EXPECT_EQ(std::ranges::count(room->calls, "Join"), 0);
}

TEST_P(OnlineHomeTest, AnUpdateAMaintenanceOfTheStageOrAPenaltyKeepsPlayFromJoining) {
  server.NameTheUser("ゆうき");
  const OpenedLinks links;
  EnterHome();
  app.TapAndSettle("OK");
  // The stage's number doubles as the index of its row in mstManagerList. It is read here, while
  // the lobby's data is loaded, for the maintenance further down.
  const int stage = static_cast<int>(LobbyState::Get().OnlineJsonData->Get(RoomType::d).dateType);

  // Play asks for the status again.
  server.Edit([](Content& content) {
    // The new version is required after the home has opened, so the notice can come up only if
    // play asks the server again instead of trusting the status from entry.
    content.RequireVersion("99.0", "更新が必要です。", "https://store.example/new");
  });
  app.TapAndSettle("フリーコインで参加");
  EXPECT_TRUE(app.Sees("更新が必要です。"));
  app.TapAndSettle("更新ページを開く");
  EXPECT_THAT(links.All(), testing::ElementsAre("https://store.example/new"));
  app.WaitForScene("Title");

  // The other stages stay open, so the way in is open too.
  ReachQuietTitle(app);
  server.Edit([stage](Content& content) {
    // OpenOnline comes first to lift the state set by the previous part; then the one stage is
    // closed.
    content.OpenOnline();
    content.status.mstManagerList[stage].maintenance = 1;
    content.status.mstManagerList[stage].maintenance_text = "15時に終了します。";
  });
  app.TapAndSettle("オンライン");
  app.WaitForScene("OnlineHome");
  app.Settle();
  ScreenshotOnce(app, GetParam(), "online_home_maintenance");
  EXPECT_TRUE(app.Sees("メンテナンス中"));
  EXPECT_TRUE(app.Sees("15時に終了します。"));
  EXPECT_FALSE(app.CanTap("フリーコインで参加"));

  app.TapAndSettle("戻る");
  ReachQuietTitle(app);
  server.Edit([](Content& content) {
    content.OpenOnline();
    // The 600 seconds must reach the player as 10 minutes. This penalty does not shut the home: it
    // is told when the player tries to join.
    content.BanFor(600);
  });
  app.TapAndSettle("オンライン");
  app.WaitForScene("OnlineHome");
  app.Settle();
  app.TapAndSettle("フリーコインで参加");
  ScreenshotOnce(app, GetParam(), "online_home_penalty");
  EXPECT_TRUE(app.Sees("10分間の参加制限"));
  app.TapAndSettle("閉じる");
  // The total for the whole test: none of the three obstacles let a Join through.
  EXPECT_EQ(std::ranges::count(room->calls, "Join"), 0);
}

TEST_P(OnlineHomeTest, EveryOutsideTextIsCutBeforeItReachesALabel) {
  // Two mebibytes, since 2 << 20 is 2,097,152. Text this long must be cut before layout, not
  // merely clipped on screen.
  const std::string huge(2 << 20, 'x');
  server.EditAccount(UserCustom::GenerateId(),
                     [&](devserver::Account& account) { account.user.name = huge; });
  server.Edit([&](Content& content) {
    for (MstRoomDto& row : content.lobby.infoList[3]->mstRoomDtoList) row.name = huge;
    content.lobby.mstGradeDtoList[0].name = huge;
  });
  EnterHome();
  app.TapAndSettle("OK");
  // The user's name is cut before it is saved, so later readers of the save get the short form.
  // The limit checked here is in bytes.
  EXPECT_LE(SaveData::UserName.Get().size(), 40u);
  app.TapAndSettle("フリーコインで参加");
  app.WaitUntil([&] { return std::ranges::count(room->calls, "Join") == 1; });
  room->Seat("room-1", 0, "ゆうき");
  // Checked once with the room and grade names on screen, and again below after another member's
  // name has come through the room, a separate way in that has to cut for itself.
  EXPECT_LE(LongestShownText("xxxxxxxxxx"), kRoomNameLimit);
  room->Members({Seated(0, "ゆうき"), Seated(1, huge)}, 0);
  app.WaitUntil([&] { return app.Sees("2/4"); });
  EXPECT_LE(LongestShownText("xxxxxxxxxx"), kRoomNameLimit);
  ScreenshotOnce(app, GetParam(), "online_home_long_texts");
}

TEST_P(OnlineHomeTest, AFreeCoinAsksFirstOnlyWhenThePlayerWantsToBeAsked) {
  server.NameTheUser("ゆうき");
  // Turns the question on for this player; the other tests join with a free coin without being
  // asked.
  SettingManager::SetKey(SettingType::FreeCoinCheck, 1);
  EnterHome();
  app.TapAndSettle("OK");
  app.TapAndSettle("フリーコインで参加");
  ScreenshotOnce(app, GetParam(), "online_home_free_coin_question");
  EXPECT_TRUE(app.Sees("※毎日00：00に３枚付与されます"));
  app.TapAndSettle("やめる");
  EXPECT_EQ(std::ranges::count(room->calls, "Join"), 0);

  app.TapAndSettle("フリーコインで参加");
  // The tick has to be stored together with the join, so the setting is read back at the end.
  app.TapAndSettle("次回から確認しない");
  app.TapAndSettle("参加する");
  app.WaitUntil([&] { return std::ranges::count(room->calls, "Join") == 1; });
  EXPECT_FALSE(SettingManager::GetKeyBool(SettingType::FreeCoinCheck));
}

TEST_P(OnlineHomeTest, TheEventBadgeCountsTowardsItsNextRewardAndAnnouncesAGrant) {
  server.NameTheUser("ゆうき");
  server.Edit([](Content& content) {
    const auto coins = [](int needCount, int volume) {
      return EventReward{
          .need_count = needCount, .item_id = EventReward::Item::DailyTicket, .volume = volume};
    };
    // After five games the reward at 5 has just been granted, so the badge moves on to the next
    // one and reads 5/10. The remaining 30 hours show as one day: whole days are counted and the
    // other six hours dropped.
    content.lobby.eventInfo = EventInfo{.open = true,
                                        .count = 5,
                                        .eventRewards = {coins(5, 1), coins(10, 2)},
                                        .getRewards = {coins(5, 1)},
                                        .restTime = TimeSpan::FromHours(30)};
  });
  EnterHome();
  // The day's free coins and the event's come at once: the one announcement tells the event's.
  app.Settle();
  // The event's grant is one coin while the day's is three, so x1 shows which of the two the
  // announcement tells.
  EXPECT_EQ(ui::Label(app.Find("freeCoinGetNum")).Text(), "x1");
  ScreenshotOnce(app, GetParam(), "online_home_event_free_coins");
  app.TapAndSettle("OK");
  app.Wait(1);
  EXPECT_FALSE(app.Sees("フリーコイン獲得")) << "no second announcement";
  ScreenshotOnce(app, GetParam(), "online_home_event");
  EXPECT_TRUE(app.Sees("5/10"));
  EXPECT_TRUE(app.Sees("あと1日"));
  app.TapNamed("eventInfo");
  app.Settle();
  ScreenshotOnce(app, GetParam(), "online_home_event_info");
  EXPECT_TRUE(app.Sees("期間内に10回遊ぶと\nフリーコインがもらえます！"));
}

TEST_P(OnlineHomeTest, ASilentLobbyCanBeLeftAndItsLateAnswerIsStillKept) {
  server.NameTheUser("ゆうき");
  room = FakeLobbyRoom::Install();
  // The lobby request is left hanging on purpose, so the app has to be let run behind while real
  // time passes.
  app.AllowLag(true);
  server.Script("Online/GetOnline", Fault::Silence);
  app.TapAndSettle("オンライン");
  // The stamp catalogue comes first, in real time, and the home opens only after it.
  WaitInRealTime(app, [] { return Scenes::Current() == "OnlineHome"; });
  // The request must have reached the server before the player leaves; otherwise there would be no
  // late answer to test.
  WaitInRealTime(app, [&] { return server.Count("Online/GetOnline") == 1; });
  app.Wait(2);
  app.PressEscape();
  app.WaitForScene("Title");

  // The answer can now arrive while the title is showing. Its data must still be stored, though
  // the home that asked for it is gone.
  server.Script("Online/GetOnline", Fault::None);
  app.AllowLag(false);
  app.WaitUntil([] { return LobbyState::Get().OnlineJsonData.has_value(); });
  // Time enough for a left-over step of the home to change the scene, if one were still running.
  app.Wait(4);
  EXPECT_EQ(Scenes::Current(), "Title") << "the home's own steps ended with it";
  // The coins are saved from the late answer too, so the title does not go on with an old count.
  EXPECT_EQ(SaveData::Coin(), LobbyState::Get().OnlineJsonData->coin);
}

// Runs each test once in each layout and names the run after its window, so a failure tells which
// layout it belongs to.
INSTANTIATE_TEST_SUITE_P(OnlineHome, OnlineHomeTest, BothLayouts(),
                         [](const auto& info) { return WindowName(info.param); });

}  // namespace
}  // namespace diraraz
