/*
 * Checks the final result of online games: the grade meter, the chain of reward dialogs, the video
 * offer, and the missions and record of a friend game. Finish stores the grade points and opens
 * the screen; coins, login days and disconnects are set before it, because the dialogs follow from
 * them. Dialogs come one after another, so a test has to close one to reach the next. The last
 * test needs no scene and checks the mission places directly.
 */
#include "base/record_codec.h"
#include "base/string_format.h"
#include "foundation/save/save_data.h"
#include "lobby/friend/friend_setting_manager.h"
#include "online/online_game_manager.h"
#include "online/online_log.h"
#include "server/user_custom.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_video.h"
#include "services/analytics/adjust_event_controller.h"
#include "session/lobby_state.h"
#include "support/canned_server.h"
#include "support/wire.h"
#include "table/results/bonus/mission_standings.h"
#include "table/results/results_scene.h"

namespace diraraz {
namespace {

using enum MissionType;

class OnlineResultTest : public ResultsTest {
 protected:
  OnlineResultTest() {
    TableMode::SetMode(GameMode::Online);
    // Five grades of 100 points each, so 330 points lie in grade 3 with the meter at 0.3.
    for (int id = 0; id < 5; ++id) online.mstGrade.push_back({.id = id, .name = {}, .need = 100});
  }

  // gradePoint is the total after the game and gained the change that led there. With 330 and 60
  // the meter starts from 270.
  void Finish(int gradePoint, int gained) {
    online.gradePoint = gradePoint;
    online.getGradePoint = gained;
    OnlineGameManager::SetOnlineResult(online);
    OpenFinalResult();
  }

  float Fill() const { return table.view.Image("gradeMeter").Fill(); }

  OnlineResult online;
};

TEST_F(OnlineResultTest, TheMeterRunsIntoTheNextGradeAndTheRewardsTakeTurns) {
  online.fCoin = 150;
  online.addGetGradePoint = 20;
  online.bonus = 150;
  online.dayNeed = 5;
  online.dayCountBefore = 2;
  online.dayCountAfter = 3;
  online.coinJson = CoinJson::FromString("1%50,2%50,3%60,4%70,5%75,6%80,7%85=3%60=3=500");
  LobbyState::Get().OnlineJsonData.emplace().daily_coin_video = 1.5f;
  OnlineLog::SetWifiDisconnectCount(3);
  result.getCoin = 120;
  Finish(330, 60);
  // 270 points are 0.7 of the way through grade 2. After the grade is passed, the meter stands at
  // 0.3 of grade 3.
  EXPECT_FLOAT_EQ(Fill(), 0.7f);

  app.WaitFor("ランクアップ");
  EXPECT_FLOAT_EQ(Fill(), 0.3f);
  // The event names count grades from one, so grade 3 is sent as rank_4.
  EXPECT_TRUE(AdjustEventController::GetSend("rank_4"));
  app.Wait(1.2);
  app.Screenshot("result_grade_up");
  EXPECT_EQ(table.view.Image("gradeIcon2").Picture(), "grades/3");
  EXPECT_EQ(table.view.Image("gradeIcon4").Picture(), "");
  EXPECT_EQ(table.view.Animator("gradeBonusDayAnimetor").Clip(), "");

  // The order of these pairs is the order of the dialogs; closing one brings the next.
  for (const auto& [text, shot] : {std::pair{"x150", "result_first_bonus"},
                                   {"ログインボーナス", "result_login_bonus"},
                                   {"Wi-Fi", "result_wifi"}}) {
    app.Tap("ＯＫ");
    app.WaitFor(text);
    app.Wait(0.4);
    app.Screenshot(shot);
  }
  app.Tap("ＯＫ");
  app.Wait(1);
  app.Screenshot("result_final_online");
  EXPECT_EQ(table.view.Animator("gradeBonusDayAnimetor").Progress(), 1);
  EXPECT_EQ(Take("続けて対戦"), "returnHomeAndNextAutoMatching");

  app.Tap("動画視聴で報酬１.５倍！");
  // The login bonus of the third day is 60 coins, and 1.5 times that makes 90.
  app.WaitFor("x90");
  app.Wait(0.4);
  app.Screenshot("result_video_offer");
}

TEST_F(OnlineResultTest, TheVideoOfferStaysAfterAFailureAndGoesOnceItHasPaid) {
  constexpr std::string_view kOffer = "動画視聴で報酬２倍！";
  const std::string path = "/Android/Video/GetDailyVideoCoin";
  CannedServer server;
  // The first claim is refused on purpose. The offer must survive that, since the test taps it
  // again after the second answer is set.
  server.Answer(path, Wire{"refused"}.bytes);
  app.AllowError("GetDailyVideoCoin");
  server.Answer("/Android/Ad/GetAdList", ToBytes(AdJson::Default()));
  server.Answer("/Android/Ad/InsertAdvertisingId", Wire{kNil}.bytes);
  AdManager::InitializeAdmob();
  AdManager::Initialize();
  Scenes::AddPersistent<AdVideo>();
  UserCustom::SetGenerateId("abc");
  online.coinJson = CoinJson::FromString("7%50=7%50=1=500");
  LobbyState::Get().OnlineJsonData.emplace().daily_coin_video = 2;
  Finish(10, 0);

  app.WaitFor("ログインボーナス");
  app.Tap("ＯＫ");
  app.Tap(kOffer);
  app.Tap("動画を見る");
  app.WaitFor("失敗しました");
  app.Wait(2);
  app.Screenshot("result_video_error");
  app.Tap("ＯＫ");

  // The last number is the new total of coins, which the dialog shows as it was sent.
  server.Answer(path, Wire{kNil, 0, 550}.bytes);
  app.Tap(kOffer);
  app.Tap("動画を見る");
  app.WaitFor("所持コイン 550");
  app.Wait(2);
  app.Screenshot("result_video_coins");
  app.Tap("ＯＫ");
  EXPECT_FALSE(app.Sees(kOffer));
  EXPECT_TRUE(server.Requests().back().ends_with("&id=7")) << server.Requests().back();
}

TEST_F(OnlineResultTest, AFallIsAnnouncedToo) {
  // 190 after a loss of 20 means 210 before: the meter falls from grade 2 back into grade 1 and
  // ends at 0.9. Grade 1 would be rank_2, which a fall must not send.
  Finish(190, -20);
  app.WaitFor("ランクダウン");
  app.Wait(1.5);
  app.Screenshot("result_grade_down");
  EXPECT_FLOAT_EQ(Fill(), 0.9f);
  EXPECT_FALSE(AdjustEventController::GetSend("rank_2"));
}

TEST_F(OnlineResultTest, AGradeTableThatIsOfNoUseStillLeadsToTheExits) {
  // A grade that needs no points offers nothing to divide by; the meter must show full. With an
  // empty table there must be no word of a grade, and the exits must still open.
  online.mstGrade = {{.id = 0, .name = {}, .need = 0}};
  Finish(5, 5);
  EXPECT_EQ(Take("ホームへ"), "returnHome");
  EXPECT_EQ(Fill(), 1);

  online.mstGrade.clear();
  Finish(5, 5);
  EXPECT_EQ(Take("ホームへ"), "returnHome");
  EXPECT_FALSE(app.Sees("ランク"));
}

TEST_F(OnlineResultTest, AFriendGameShowsItsMissionsAndIsRecorded) {
  FriendSettingManager::SetCustamRule(StringFormat::Serialize(RuleSet::CreateDefaultRuleSet()));
  for (int id = 0; id < kMaxPlayerCount; ++id) {
    const auto n = static_cast<float>(id);
    // Player 0 has four doubles and two grades of change, and ten seconds over four hands, which
    // are shown as 4回, 2階級 and 2.50秒.
    result.missionCount[id] = {{Double, 4 - n}, {RankChange, id < 2 ? 2.f : 0.f}, {Quick, 10}};
    result.handCount[id] = 4 - id;
  }
  // Works the bonus into the players' data, so it has to run before the result is opened.
  RoundEndPlayerData::MissionBonusPoint(result.data, result.missionCount, result.handCount);
  TableMode::SetMissionList({Double, RankChange, Quick, static_cast<MissionType>(40)});
  OpenFinalResult("ボーナス発表へ");
  // Three missions lead on to a next one. The fourth, whose number is unknown, still has its turn
  // and leads to the table of bonuses.
  for (int phase = 0; phase < 3; ++phase) {
    app.Tap("スキップ");
    app.Tap("次のボーナスへ");
  }
  app.Tap("スキップ");
  app.Tap("ボーナス結果へ");
  app.Wait(0.3);
  app.Screenshot("result_bonus");
  for (const auto* text : {"4回", "2階級", "2.50秒"}) EXPECT_TRUE(app.Sees(text)) << text;

  app.Tap("最終結果へ");
  app.WaitFor("解放条件");
  app.Tap(app.Find("guidanceFrame").Child("close"));
  EXPECT_EQ(Take("ホームへ"), "returnHome");
  app.Wait(0.3);
  app.Screenshot("result_final_friend");
  EXPECT_FALSE(app.Sees("続けて対戦"));
  EXPECT_EQ(Row(0).Image("gradeImage").Picture(), "");
  const FriendGame game = SaveData::GetFriendRecord().at(0);
  EXPECT_EQ(game.myIndex, 0);
  EXPECT_EQ(game.players.at(0), (FriendGame::Player{"ゲスト", 265}));
}

TEST(MissionStandingsTest, PlacesSkipAfterTiesAndNeedARecord) {
  RoundResult result;
  for (const auto* name : {"a", "b", "c", "d"}) {
    result.data.emplace_back().name = name;
    result.data.back().playerId = *name - 'a';
  }
  // Player d has no entry here and a has no hand count below, so both gaps are covered.
  result.missionCount = {{0, {{Double, 1}, {Quick, 10}}},
                         {1, {{Double, 3}, {Quick, 10}}},
                         {2, {{Double, 3}, {Quick, 10}}}};
  result.handCount = {{1, 3}, {2, 4}};

  using Standings = std::vector<MissionStanding>;
  // Two share first place, so the next is third. A player without an entry counts as 0 and still
  // gets a place.
  EXPECT_EQ(GetMissionStandings(Double, result),
            (Standings{{"b", 3, 1}, {"c", 3, 1}, {"a", 1, 3}, {"d", 0, 4}}));
  // The value is time divided by hands, and the lowest leads: 10 / 4 is 2.5 for c and 10 / 3 is
  // 3.33 for b. Without both numbers there is neither value nor place.
  EXPECT_EQ(GetMissionStandings(Quick, result),
            (Standings{{"c", 2.5f, 1}, {"b", 3.33f, 2}, {"a", {}, {}}, {"d", {}, {}}}));
  // Nobody has a record of this mission, so all stand at 0 without a place, in the order of the
  // data.
  EXPECT_EQ(GetMissionStandings(Pass, result),
            (Standings{{"a", 0, {}}, {"b", 0, {}}, {"c", 0, {}}, {"d", 0, {}}}));
}

}  // namespace
}  // namespace diraraz
