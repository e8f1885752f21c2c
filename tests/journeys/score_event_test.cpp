// The score event by pointer: its entry on the ranked home, its dialog with the group's ranking,
// the previous event's reward, and the best scores after a game, against the development server.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/log.h"
#include "foundation/save/save_data.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "session/table_mode.h"
#include "support/online_game.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"
#include "table/game_root.h"

namespace diraraz {
namespace {

constexpr std::string_view kRewardMessage = "スコアイベントで2位になりました！";
constexpr std::string_view kHelp = "期間中の高ＰＴ(ポイント)10戦分の合計スコアを競うイベントです。";

class ScoreEvent : public testing::TestWithParam<WindowSize> {
 protected:
  ScoreEvent() {
    server.Hub().Configure([](devserver::HubOptions& options) {
      options.timeScale = 0.05;
      options.computersFill = false;
    });
    ReachQuietTitle(app);
    SaveData::UserName.Set("ゆうき");
    Edit([](devserver::Account& account) { account.user.name = "ゆうき"; });
  }

  void Edit(const std::function<void(devserver::Account&)>& edit) {
    server.EditAccount(UserCustom::GenerateId(), edit);
  }

  // Placed among the sample rivals, level with two of them at rank 3.
  void PlacedAtATie() {
    Edit([](devserver::Account& account) {
      account.onlineGames = 3;
      account.eventScores = {900, 360};
    });
  }

  void WaitUntil(const std::function<bool()>& condition, double patience = Driver::kPatience) {
    WaitInRealTime(app, condition, patience);
  }

  // The day's free coins are announced at the first visit.
  void OpenTheHome() {
    app.TapAndSettle("オンライン");
    app.WaitForScene("OnlineHome");
    WaitUntil([&] {
      return app.CanTap("OK") || app.Sees(kRewardMessage) || ButtonShown() ||
             app.CanTap("フリーコインで参加");
    });
    app.Settle();
    if (app.CanTap("OK")) app.TapAndSettle("OK");
  }

  void LeaveTheHome() {
    app.TapAndSettle("戻る");
    app.WaitForScene("Title");
    app.Settle();
  }

  static bool ButtonShown() { return !sight::WithName("groupBattleButton").empty(); }

  // Into the home, past its help, and the event's dialog open once `shown` is seen.
  void OpenTheDialog(std::string_view shown) {
    SaveData::GroupBattleHelpDialogOpened.Set(true);
    OpenTheHome();
    WaitUntil([&] { return ButtonShown(); });
    app.Tap(sight::WithName("groupBattleButton").front());
    app.WaitFor(shown);
    app.Settle();
  }

  static std::string ButtonText() {
    return ui::View(sight::WithName("groupBattleButton").front()).GetText("text");
  }

  // From the top of the list down.
  static std::vector<std::string> ShownRows(const char* part) {
    std::vector<std::string> texts;
    for (const ui::Node& node : sight::WithName(part)) texts.push_back(ui::Label(node).Text());
    std::ranges::reverse(texts);
    return texts;
  }

  // The pop-ups that a game's first online result may bring, by what each of them says.
  std::vector<std::string> PopUpsShown() const {
    std::vector<std::string> shown;
    for (const auto& [popUp, text] :
         {std::pair{"login bonus", "本日のログインボーナスを獲得しました！"},
          {"score event", "ベストスコア"},
          {"mission card", "４つのミッションをクリアして"}}) {
      if (app.Sees(text)) shown.emplace_back(popUp);
    }
    return shown;
  }

  void CloseFrontDialog() {
    app.Tap("閉じる");
    app.Settle();
  }

  TestServer server;
  Driver app{{.launch = server.Launch(), .window = GetParam()}};
};

TEST_P(ScoreEvent, WithoutARunningEventTheButtonStaysHiddenAndNoHelpOpens) {
  OpenTheHome();
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(app.Sees(kHelp));
  EXPECT_FALSE(SaveData::GroupBattleHelpDialogOpened.Get());

  LeaveTheHome();
  server.PublishScoreEvent();
  server.Edit([](devserver::Content& content) { content.lobby.groupBattleJson->currentData = {}; });
  OpenTheHome();
  EXPECT_FALSE(ButtonShown()) << "a block without a running event";
  EXPECT_FALSE(app.Sees(kHelp));
  EXPECT_FALSE(app.Sees(kRewardMessage)) << "a new account played in no past event";
}

// The parts that a record lacks are left out; none of them stops the rest.
TEST_P(ScoreEvent, AnEventWithoutItsMasterRowKeepsTheButtonTextAndShowsTheHintAlone) {
  server.PublishScoreEvent();
  server.Edit([](devserver::Content& content) {
    content.lobby.groupBattleJson->currentData->mstGroupBattle = {};
    content.lobby.groupBattleJson->currentData->rewardList = {};
  });
  SaveData::GroupBattleHelpDialogOpened.Set(true);
  OpenTheHome();
  WaitUntil([&] { return ButtonShown(); });
  EXPECT_EQ(ButtonText(), "スコア\nイベント");
  app.Tap(sight::WithName("groupBattleButton").front());
  app.WaitFor("10回以上プレイで自動的に参加します。");
  app.Settle();
  EXPECT_FALSE(app.Sees("ベストスコア"));
  app.TapAndSettle("報酬");
  EXPECT_FALSE(app.Sees("報酬一覧"));
  EXPECT_FALSE(app.Sees("データがありません。")) << "without a table the button does nothing";
}

// The previous event's reward comes with that event's dialog; the button and the help wait for
// both. The server pays it with the record that carries it, and leaves it out of later ones.
TEST_P(ScoreEvent, ThePreviousRewardIsAnnouncedOnceBeforeTheButtonAndTheHelp) {
  server.PublishScoreEvent();
  PlacedAtATie();
  Edit([](devserver::Account& account) { account.previousEventScores = {420, 380, 260}; });
  int coins = 0;
  Edit([&](const devserver::Account& account) { coins = account.coin; });
  OpenTheHome();
  WaitUntil([&] { return app.Sees(kRewardMessage); });
  app.Settle();
  EXPECT_TRUE(app.Sees("+150"));
  EXPECT_TRUE(app.Sees("ユイ")) << "the previous event's group behind the announcement";
  EXPECT_FALSE(ButtonShown());
  ScreenshotOnce(app, GetParam(), "score_event_reward");

  CloseFrontDialog();
  EXPECT_FALSE(app.Sees(kRewardMessage));
  EXPECT_FALSE(app.Sees(kHelp)) << "the previous event's dialog is still open";
  EXPECT_FALSE(ButtonShown());
  CloseFrontDialog();

  app.WaitFor(kHelp);
  EXPECT_TRUE(ButtonShown());
  ScreenshotOnce(app, GetParam(), "score_event_help");
  CloseFrontDialog();
  // The day's free coins wait below.
  app.TapAndSettle("OK");
  EXPECT_EQ(SaveData::Coin(), coins + 150) << "the balance comes with the lobby record";

  // The end of this month, as the button tells it.
  const std::string& end =
      LobbyState::Get().OnlineJsonData->groupBattleJson->currentData->mstGroupBattle->end_datetime;
  EXPECT_EQ(ButtonText(), DateTime::Parse(end)->Format("MM/dd HH:mm") + "\nまで");
  ScreenshotOnce(app, GetParam(), "score_event_home");

  LeaveTheHome();
  OpenTheHome();
  WaitUntil([&] { return ButtonShown(); });
  app.Wait(1);
  EXPECT_FALSE(app.Sees(kRewardMessage)) << "announced once";
  EXPECT_FALSE(app.Sees(kHelp)) << "the help opens by itself only once";
  EXPECT_EQ(SaveData::Coin(), coins + 150);
}

TEST_P(ScoreEvent, TheDialogRanksTheGroupAndLightsEveryRowOfThePlayersRank) {
  server.PublishScoreEvent();
  PlacedAtATie();
  OpenTheDialog("グループランキング");

  EXPECT_THAT(ShownRows("rankText"), testing::ElementsAre("1", "2", "3", "3", "3", "6"));
  EXPECT_THAT(ShownRows("mainName"),
              testing::ElementsAre("ソウタ", "ミナト", "さくら", "ひなた", "ゆうき", "レン"))
      << "ties in the order in which they came";
  EXPECT_EQ(sight::WithName("myFilter").size(), 3u) << "all three at the player's rank";
  const auto none = testing::HasSubstr(">-<");
  EXPECT_THAT(ShownRows("scoreText"),
              testing::ElementsAre(testing::HasSubstr(">900<"), testing::HasSubstr(">360<"), none,
                                   none, none, none, none, none, none, none));
  ScreenshotOnce(app, GetParam(), "score_event_dialog");

  // A tapped row only notes itself.
  std::vector<std::string> notes;
  const LogListener listener([&](LogLevel, std::string_view line) { notes.emplace_back(line); });
  app.TapAndSettle("ミナト");
  WaitUntil([&] { return std::ranges::find(notes, "groupBattleRankingNode") != notes.end(); });
  EXPECT_TRUE(app.Sees("グループランキング"));
  EXPECT_EQ(sight::WithName("myFilter").size(), 3u);

  app.TapAndSettle("報酬");
  app.WaitFor("報酬一覧");
  for (const char* text : {"1位", "2～3位", "4～10位", "x300", "x150", "x50"}) {
    EXPECT_TRUE(app.Sees(text)) << text;
  }
  ScreenshotOnce(app, GetParam(), "score_event_reward_table");
  CloseFrontDialog();

  app.TapAndSettle("ヘルプ");
  EXPECT_TRUE(app.Sees(kHelp));
}

// Rows of 50 in a list 250 high: the list moves 145 short of the player's row.
TEST_P(ScoreEvent, TheRankingOpensWithThePlayersRowInSight) {
  server.PublishScoreEvent();
  server.Edit([](devserver::Content& content) {
    auto& rivals = content.lobby.groupBattleJson->currentData->groupBattleInfo->rankingDatas;
    for (int i = 0; i < 8; ++i) rivals.push_back({"リク", 0, 0, 3000 + i});
    rivals.back() = {"ながいながいなまえのリク", 0, 0, 123456};
  });
  PlacedAtATie();
  OpenTheDialog("グループランキング");
  // Rank 11 of 14: 11 × 50 - 145, within 14 × 50 - 250.
  EXPECT_EQ(ui::ScrollView(app.Find("rankingScroll")).Offset(), 405);
  ui::ScrollView(app.Find("rankingScroll")).SetOffset(0);
  app.Settle();
  ScreenshotOnce(app, GetParam(), "score_event_long_list");
}

TEST_P(ScoreEvent, APlayerNotYetPlacedIsToldHowManyGamesToPlay) {
  server.PublishScoreEvent();
  server.Edit([](devserver::Content& content) {
    content.lobby.groupBattleJson->currentData->mstGroupBattle->need_play = 5;
  });
  OpenTheDialog("5回以上プレイで自動的に参加します。");
  EXPECT_TRUE(sight::WithName("rankText").empty());
  ScreenshotOnce(app, GetParam(), "score_event_no_data");
}

// The room books the game's points first, so they are always among the player's best here.
TEST_P(ScoreEvent, AfterAGameTheBestScoresShowItMarkedWithoutTheRanking) {
  server.PublishScoreEvent();
  SaveData::GroupBattleHelpDialogOpened.Set(true);
  app.SetFrameLength(SingleGame::kFrameLength);
  server.Hub().Configure([](devserver::HubOptions& options) {
    options.timeScale = 0.1;
    options.humansToWait = 1;
  });
  OpenTheHome();
  app.TapAndSettle("フリーコインで参加");
  WaitUntil(
      [&] {
        return TableMode::OnlineMode() && GameRoot::Instance() &&
               GameRoot::Instance()->dirarazManager.HasEngine();
      },
      60);
  PlayOnlineToTheLastResult(app, server);
  app.Tap("最終結果へ");
  // The day's login bonus comes first, and the card of the mission that the game has cleared
  // after the scores. Each waits for the one before it, and Enter closes each.
  WaitUntil([&] { return !PopUpsShown().empty(); });
  const std::vector<std::string> loginBonus = {"login bonus"};
  EXPECT_EQ(PopUpsShown(), loginBonus);
  app.Settle();
  app.PressEnter();
  WaitUntil([&] { return !PopUpsShown().empty() && PopUpsShown() != loginBonus; });
  app.Settle();
  const std::vector<std::string> scoreEvent = {"score event"};
  ASSERT_EQ(PopUpsShown(), scoreEvent);

  EXPECT_FALSE(app.Sees("グループランキング")) << "the table shows the scores alone";
  const auto lit = sight::WithName("flame");
  EXPECT_EQ(std::ranges::count_if(lit, [](const ui::Node& node) { return node.GetBool("lit"); }),
            1);
  EXPECT_FALSE(app.CanTap("続けて対戦")) << "the result waits under the dialog";
  ScreenshotOnce(app, GetParam(), "score_event_after_game");

  app.PressEnter();
  WaitUntil([&] { return PopUpsShown() != scoreEvent; });
  app.Settle();
  EXPECT_EQ(PopUpsShown(), std::vector<std::string>{"mission card"});
  app.PressEnter();
  app.Settle();
  EXPECT_TRUE(PopUpsShown().empty());
  EXPECT_TRUE(app.CanTap("続けて対戦"));
}

INSTANTIATE_TEST_SUITE_P(ScoreEventJourney, ScoreEvent, BothLayouts(),
                         [](const auto& info) { return WindowName(info.param); });

}  // namespace
}  // namespace diraraz
