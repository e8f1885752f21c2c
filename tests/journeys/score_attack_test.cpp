// The score attack from the title: its home, a game left and resumed, the ranking with the rules
// behind each score, and what the server may say instead.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/string_format.h"
#include "engine/rule_set.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "lobby/limit/limit_kyoku_init.h"
#include "lobby/limit/limit_util.h"
#include "platform/scene/scenes.h"
#include "platform/ui/keys.h"
#include "platform/ui/quick/item_ref.h"
#include "server/user_custom.h"
#include "session/table_mode.h"
#include "support/layout_checks.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

constexpr std::string_view kDiscarded =
    "開催期間が過ぎた為\nスコアアタックを途中から再開できません。";

constexpr std::string_view kOwnFrame = "#5c4a1c";

bool BadgeShown(const Driver& app) {
  return TriangleButton::Of(app.Find("limit")).popObject.IsActive();
}

// The row of the ranking in sight that shows the name.
ui::View RowOf(std::string_view name) {
  for (const ui::Node& label : sight::WithName("mainName")) {
    if (ui::Label(label).Text() == name) return ui::View(label.Parent().Parent());
  }
  throw std::runtime_error("no row of " + std::string(name));
}

class ScoreAttack : public testing::TestWithParam<WindowSize> {
 protected:
  // Straight into the home, past its guidance.
  void ToHome(Driver& app) {
    TapScoreAttackTile(app);
    app.WaitForScene("LimitHome");
    app.Settle();
  }

  // From a quiet title to the running event's ranking, under an acceptable name.
  void ToRanking(Driver& app) {
    ReachQuietTitle(app);
    SaveData::UserName.Set("はじめ");
    SaveData::FirstLimitHomeCheck.Set(true);
    ToHome(app);
    app.TapAndSettle("ランキング");
    app.WaitFor("報酬一覧");
  }

  TestServer server;
};

TEST_P(ScoreAttack, FromTheTileThroughAResumedGameToANewBestAndTheRules) {
  // One rival above the player and the rest below, some of them without a score that counts.
  std::string period;
  server.Edit([&period](devserver::Content& content) {
    period =
        content.scoreAttack.startDateTimeString + " ～ " + content.scoreAttack.endDateTimeString;
    for (int i = 0; i < std::ssize(content.scoreAttackRivals); ++i) {
      content.scoreAttackRivals[i].points = i == 0 ? 5000 : 12 - i;
    }
  });
  SingleGame game({.launch = server.Launch(), .seed = 3, .window = GetParam()});
  Driver& app = game.app;

  TapScoreAttackTile(app);
  app.WaitForScene("LimitHome");
  app.WaitFor("スコアアタックとは");
  EXPECT_TRUE(app.Sees(period)) << period;
  for (const char* line : {"８切りあり", "11バックあり", "革命あり"}) EXPECT_TRUE(app.Sees(line));
  ScreenshotOnce(app, GetParam(), "limit_home_guidance");
  app.TapAndSettle("OK");
  ScreenshotOnce(app, GetParam(), "limit_home");

  app.TapAndSettle("プレイ");
  app.WaitFor("スコアアタックのルール");
  EXPECT_GE(sight::WithName("lockIcon").size(), 2) << "the categories of the fixed rules";
  app.Tap("ゲームスタート");
  game.WaitForNextTable();
  ASSERT_TRUE(TableMode::LimitMode());
  EXPECT_FALSE(SaveData::LimitGameID.Get().empty());
  EXPECT_EQ(SingleGame::Engine().Rules().Get(RuleType::EightCuts), Rule::kOn);

  game.WaitForTurn();
  game.Choose("中断する");
  app.WaitForScene("LimitHome");
  app.Settle();
  EXPECT_FALSE(SaveData::ReproductionLimitData.Get().empty());
  EXPECT_FALSE(app.Sees("スコアアタックとは")) << "the guidance comes once";

  app.TapAndSettle("戻る");
  ReachQuietTitle(app);
  app.WaitUntil([&] { return BadgeShown(app); });
  ScreenshotOnce(app, GetParam(), "limit_title_badge");

  TapScoreAttackTile(app);
  app.WaitFor("続きから再開しますか？");
  ScreenshotOnce(app, GetParam(), "limit_resume_question");
  app.Tap("再開する");
  game.WaitForNextTable();
  ASSERT_TRUE(TableMode::LimitMode());
  EXPECT_TRUE(SaveData::ReproductionLimitData.Get().empty()) << "the table has taken it";

  for (int round = 1; round <= 3; ++round) {
    if (round > 1) game.NextRound();
    game.PlayRound();
  }
  app.Tap("最終結果へ");
  app.WaitFor("記録更新");
  ScreenshotOnce(app, GetParam(), "limit_new_best");
  app.TapAndSettle("閉じる");
  EXPECT_EQ(server.Count("Limit/LimitResult"), 1);

  // Once more: a new game, which is left for the home.
  const std::string firstGame = SaveData::LimitGameID.Get();
  app.Tap("もう一度");
  game.WaitForNextTable();
  EXPECT_NE(SaveData::LimitGameID.Get(), firstGame);
  game.WaitForTurn();
  game.Choose("中断する");
  app.WaitForScene("LimitHome");
  app.Settle();
  app.TapAndSettle("ランキング");
  app.WaitFor("ゲーム中で使用する名前を入力してください");
  // The ranking waits for a name, and the back key leaves neither the question nor the home.
  app.Settle();
  EXPECT_FALSE(app.CanTap("閉じる"));
  app.PressEscape();
  app.Wait(1);
  EXPECT_TRUE(SceneChange::IsCurrent(SceneName::LimitHome));
  EXPECT_TRUE(app.CanTap("決定"));
  app.TapNamed("nameChengeInputField");
  app.Type("はじめ");
  app.TapAndSettle("決定");
  app.TapAndSettle("閉じる");
  app.WaitFor("報酬一覧");
  app.Settle();
  EXPECT_EQ(RowOf("はじめ").Label("rankText").Text(), "2");
  EXPECT_EQ(RowOf("はじめ").Child("frame").GetText("color"), kOwnFrame);
  EXPECT_EQ(RowOf("Leo").Label("rankText").Text(), "13") << "the last with a score above 0";
  EXPECT_FALSE(app.Sees("ひなた")) << "no score above 0";
  EXPECT_NE(RowOf("さくら").Child("frame").GetText("color"), kOwnFrame);
  ScreenshotOnce(app, GetParam(), "limit_ranking_running");

  app.Tap(RowOf("さくら"));
  app.WaitFor("このプレイヤーのルール");
  app.Settle();
  EXPECT_TRUE(app.Sees("さくら"));
  EXPECT_EQ(server.Last("Limit/GetLimitRankingRule").Text("user_id"), "100");
  ScreenshotOnce(app, GetParam(), "limit_user_rule");
  app.TapAndSettle("閉じる");

  app.Tap(RowOf("はじめ"));
  app.WaitFor("このプレイヤーのルール");
  EXPECT_EQ(server.Last("Limit/GetLimitRankingRule").Text("user_id"), "-1") << "one's own row";
  app.TapAndSettle("閉じる");

  // The first event has none before it.
  app.TapAndSettle("前回");
  app.WaitFor("ランキングに載っている\nプレイヤーはまだいません。");
  EXPECT_EQ(server.Last("Limit/GetLimitRanking").Text("event_id"), "0");
}

TEST_P(ScoreAttack, ASaveOfAnEventThatIsOverIsDiscardedWithItsMessage) {
  Driver app({.launch = server.Launch(), .window = GetParam()});
  ReachQuietTitle(app);
  SaveData::ReproductionLimitData.Set(StringFormat::Serialize(LimitKyokuInit{1, KyokuInit{}}));
  SaveData::LimitGameID.Set("game");
  server.Edit([](devserver::Content& content) { content.NextScoreAttack(); });
  RevisitTitle(app);
  ReachQuietTitle(app);
  app.WaitUntil([&] { return BadgeShown(app); });

  TapScoreAttackTile(app);
  app.WaitFor(kDiscarded);
  ScreenshotOnce(app, GetParam(), "limit_save_discarded");
  EXPECT_TRUE(SaveData::ReproductionLimitData.Get().empty());
  EXPECT_TRUE(SaveData::LimitGameID.Get().empty());
  EXPECT_FALSE(BadgeShown(app));
  app.TapAndSettle("閉じる");
  app.WaitForScene("LimitHome");
}

TEST_P(ScoreAttack, StartingOverFromTheHomeDropsTheSaveAndDealsANewGame) {
  SingleGame game({.launch = server.Launch(), .window = GetParam()});
  Driver& app = game.app;
  SaveData::FirstLimitHomeCheck.Set(true);
  ToHome(app);
  SaveData::ReproductionLimitData.Set(StringFormat::Serialize(LimitKyokuInit{1, KyokuInit{}}));
  SaveData::LimitGameID.Set("game");
  // The screens that the home opens stand in the middle of the window, as the home does.
  const auto expectCentred = [&](std::initializer_list<std::string_view> names) {
    QRectF drawn;
    for (std::string_view name : names) drawn |= DrawnBox(app.Find(name));
    EXPECT_NEAR(drawn.center().x(), GetParam().width / 2.0, 2) << *names.begin();
  };
  app.TapAndSettle("プレイ");
  expectCentred({"frame"});
  app.Tap("ゲームスタート");
  app.WaitFor("続きから再開しますか？");
  app.Settle();
  expectCentred({"no", "yes"});
  ScreenshotOnce(app, GetParam(), "limit_resume_question_home");
  app.Tap("最初から");
  game.WaitForNextTable();
  EXPECT_TRUE(TableMode::LimitMode());
  EXPECT_TRUE(SaveData::ReproductionLimitData.Get().empty());
  EXPECT_NE(SaveData::LimitGameID.Get(), "game");
  EXPECT_FALSE(SaveData::LimitGameID.Get().empty());
}

TEST_P(ScoreAttack, ASaveThatHoldsNoRoundIsDroppedAndTheHomeOpens) {
  Driver app({.launch = server.Launch(), .window = GetParam()});
  ReachQuietTitle(app);
  app.AllowError("The score-attack save");
  SaveData::FirstLimitHomeCheck.Set(true);
  for (const std::string& save : {StringFormat::Serialize(LimitKyokuInit{1, std::nullopt}),
                                  StringFormat::BytesToString("\xc0"), std::string("壊れた")}) {
    SaveData::ReproductionLimitData.Set(save);
    TapScoreAttackTile(app);
    app.WaitForScene("LimitHome");
    EXPECT_TRUE(SaveData::ReproductionLimitData.Get().empty());
    app.TapAndSettle("戻る");
    ReachQuietTitle(app);
  }
}

// The home cannot do without its event: whatever keeps it away sends the player back.
TEST_P(ScoreAttack, AHomeWithoutItsEventTellsWhyAndGoesBackToTheTitle) {
  Driver app({.launch = server.Launch(), .window = GetParam()});
  ReachQuietTitle(app);
  app.AllowError("Limit/GetLimit");
  const std::vector<std::function<void()>> troubles = {
      [&] { server.Script("Limit/GetLimit", Fault::Http500); },
      [&] { server.Script("Limit/GetLimit", Fault::ErrorText); },
      [&] { server.Edit([](devserver::Content& content) { content.scoreAttack.eventId = 0; }); },
      [&] {
        server.Edit(
            [](devserver::Content& content) { content.scoreAttack.startDateTimeString = "近日"; });
      },
  };
  for (const auto& trouble : troubles) {
    app.WaitUntil([&] { return app.Find("limit").GetText("skin") == "bt_6_1"; });
    trouble();
    app.TapAndSettle("スコアアタック");
    app.WaitForScene("LimitHome");
    app.WaitFor("通信に失敗しました。");
    ScreenshotOnce(app, GetParam(), "limit_home_error");
    app.TapAndSettle("閉じる");
    app.WaitForScene("Title");
    EXPECT_FALSE(app.Sees("スコアアタックとは")) << "no guidance after a failed load";

    server.Edit([](devserver::Content& content) {
      content.scoreAttack = devserver::Content::Samples().scoreAttack;
    });
    server.Script("Limit/GetLimit", Fault::None);
    RevisitTitle(app);
    ReachQuietTitle(app);
  }
}

TEST_P(ScoreAttack, ABannedPlayerIsToldWhyAndNoGameStarts) {
  Driver app({.launch = server.Launch(), .window = GetParam()});
  ReachQuietTitle(app);
  ToHome(app);
  app.TapAndSettle("OK");
  server.Edit([](devserver::Content& content) { content.scoreAttack.ban = 1; });
  app.TapAndSettle("プレイ");
  app.Tap("ゲームスタート");
  app.WaitFor("現在、お客様のプレイ履歴が");
  app.Wait(2);
  EXPECT_EQ(Scenes::Current(), "LimitHome");
}

TEST_P(ScoreAttack, ARejectedNameMustBeChangedAndTheRewardOfTheEventBeforeIsAnnounced) {
  Driver app({.launch = server.Launch(), .window = GetParam()});
  ReachQuietTitle(app);
  server.EditAccount(UserCustom::GenerateId(), [](devserver::Account& account) {
    account.limitEvent = 1;
    account.games = 1;
    account.bestScore = 2000;
  });
  server.Edit([](devserver::Content& content) {
    content.NextScoreAttack();
    content.scoreAttack.rankingCheck = 1;
    content.scoreAttack.ban_name_check = 1;
  });
  SaveData::FirstLimitHomeCheck.Set(true);
  ToHome(app);
  app.WaitFor("ユーザー名が不適切なため\n名前の変更をお願いします");
  EXPECT_FALSE(app.CanTap("閉じる")) << "no way out but a new name";
  app.TapNamed("nameChengeInputField");
  app.Type("あらた");
  app.TapAndSettle("決定");
  app.TapAndSettle("閉じる");
  EXPECT_EQ(LimitUtil::LimitJsonData()->ban_name_check, 0);

  app.WaitFor("スコアアタックで1位に入賞しました！");
  EXPECT_EQ(server.Count("Limit/GetLimitRanking"), 1);
  EXPECT_EQ(server.Last("Limit/GetLimitRanking").Text("event_id"), "1");
  ScreenshotOnce(app, GetParam(), "limit_reward");
  app.TapAndSettle("閉じる");
  EXPECT_EQ(LimitUtil::LimitJsonData()->rankingCheck, 0);

  // The reward is paid once; the ranking of the event before shows it in its table.
  app.TapAndSettle("ランキング");
  app.WaitFor("報酬一覧");
  // The first table of rewards opens by itself, once.
  app.TapAndSettle("前回");
  app.WaitFor("11～50位");
  EXPECT_FALSE(app.Sees("入賞しました"));
  ScreenshotOnce(app, GetParam(), "limit_reward_table");
  app.TapAndSettle("閉じる");
  EXPECT_EQ(RowOf("あらた").Label("rankText").Text(), "1");
  ScreenshotOnce(app, GetParam(), "limit_ranking_previous");
  app.TapAndSettle("開催中");
  app.TapAndSettle("前回");
  EXPECT_FALSE(app.Sees("11～50位"));
  app.TapAndSettle("報酬一覧");
  EXPECT_TRUE(app.Sees("11～50位"));
}

// In a landscape window a ranked player's rules stand in two columns, each read from the top
// down, and the whole rule set shows without scrolling.
TEST_F(ScoreAttack, ARankedPlayersRulesStandInTwoColumnsInALandscapeWindow) {
  Driver app({.launch = server.Launch(), .window = kLandscapeWindow});
  ToRanking(app);
  app.Settle();
  app.Tap(RowOf("さくら"));
  app.WaitFor("このプレイヤーのルール");
  app.Settle();
  std::vector<ui::Node> rows = sight::WithName("ruleName");
  ASSERT_GE(rows.size(), 4u);
  std::ranges::sort(rows, {}, [](const ui::Node& row) {
    const QRectF box = DrawnBox(row);
    return std::pair(box.left(), box.top());
  });
  const QRectF first = DrawnBox(rows.front());
  const QRectF last = DrawnBox(rows.back());
  EXPECT_LT(first.right(), last.left()) << "two columns";
  EXPECT_EQ(ui::Label(rows.front()).Text(), "革命")
      << "the first column begins with the first rule";
  rows.insert(rows.end(), {app.Find("ok"), app.Find("close")});
  ExpectLaidOut(rows);
  ExpectPressable({"ok", "close"});
  EXPECT_GE(ui::ItemOf(app.Find("ruleScroll")).height(), ui::ItemOf(app.Find("ruleRows")).height())
      << "every row in sight";
  app.TapAndSettle("閉じる");
  EXPECT_FALSE(app.Sees("このプレイヤーのルール"));
}

// In a landscape window the tabs and the note stand in a pane beside the list, the two across the
// room, and the ring reads the pane through before the rows.
class ScoreAttackWindows : public ScoreAttack {};

INSTANTIATE_TEST_SUITE_P(Windows, ScoreAttackWindows,
                         testing::Values(kWideWindow, WindowSize{1000, 800}),
                         [](const auto& info) { return WindowName(info.param); });

TEST_P(ScoreAttackWindows, TheRankingsTabsStandInAPaneBesideTheList) {
  Driver app({.launch = server.Launch(), .window = GetParam()});
  ToRanking(app);
  app.Settle();
  ExpectLaidOut({"close", "tab0", "tab1", "rewardButton"});
  const QQuickItem& well = ui::ItemOf(app.Find("content"));
  const QRectF list = well.mapRectToScene(well.boundingRect());
  EXPECT_TRUE(QRectF(0, 0, GetParam().width, GetParam().height).contains(list));
  const QRectF tab0 = DrawnBox(app.Find("tab0"));
  EXPECT_LT(tab0.right(), list.left()) << "the tabs stand beside the list";
  EXPECT_LT(tab0.bottom(), DrawnBox(app.Find("tab1")).top()) << "one above the other";
  EXPECT_GE((list.right() - tab0.left()) / GetParam().width, 0.6);

  std::vector<std::string> ring;
  for (int stop = 0; stop < 4; ++stop) {
    app.PressKeys("Tab");
    app.Settle();
    ring.push_back(sight::NameOf(ui::Keys::Focus()));
  }
  EXPECT_THAT(ring, testing::ElementsAre("close", "tab0", "tab1", testing::_));
  EXPECT_TRUE(well.isAncestorOf(&ui::ItemOf(ui::Keys::Focus()))) << "then its rows";
}

// Rankings that lack their parts: no rows, no reward, no own row, and a table that has none.
TEST_P(ScoreAttack, ARankingWithoutItsPartsShowsNothingAndOffersNoRewards) {
  Driver app({.launch = server.Launch(), .window = GetParam()});
  ToRanking(app);
  for (const char* hex : {"95 A0 C0 C0 03 C0", "93 A0 C0 C0", "95 A0 C0 C0 00 93 C0 C0 C0",
                          "95 A0 91 94 05 A0 01 00 C0 01 C0"}) {
    server.Answer("Limit/GetLimitRanking", FromHex(hex));
    app.TapAndSettle("前回");
    app.WaitFor("ランキングに載っている\nプレイヤーはまだいません。");
    app.TapAndSettle("報酬一覧");
    app.WaitFor("データがありません。");
    app.TapAndSettle("閉じる");
  }
  ScreenshotOnce(app, GetParam(), "limit_ranking_empty");

  // Without the own row the server's rank still marks the player's, and a tap on it asks for the
  // rules by the row's id.
  server.Answer("Limit/GetLimitRanking",
                FromHex("95 A0 92 94 64 A1 61 01 0A 94 65 A1 62 01 05 C0 02 C0"));
  app.TapAndSettle("前回");
  EXPECT_EQ(RowOf("b").Child("frame").GetText("color"), kOwnFrame);
  EXPECT_NE(RowOf("a").Child("frame").GetText("color"), kOwnFrame);
  app.Tap(RowOf("b"));
  app.WaitFor("このプレイヤーのルール");
  EXPECT_EQ(server.Last("Limit/GetLimitRankingRule").Text("user_id"), "101");
  app.Settle();
  app.TapAndSettle("閉じる");

  // A failed load leaves the list empty, and the tab chosen.
  app.AllowError("Limit/GetLimitRanking");
  server.Script("Limit/GetLimitRanking", Fault::ErrorText);
  app.TapAndSettle("開催中");
  app.WaitFor("通信に失敗しました。");
  app.TapAndSettle("閉じる");
  EXPECT_FALSE(app.Sees("プレイヤーはまだいません"));
  EXPECT_EQ(app.Find("tab1").GetText("skin"), "bt_1_1");
}

// What another player wrote is read within bounds; a text without rules opens nothing.
TEST_P(ScoreAttack, RulesThatCannotBeReadOpenNoView) {
  const std::string garbage(64, 'x');
  server.Edit([&](devserver::Content& content) {
    content.scoreAttackRivals[0].rule = garbage;
    content.scoreAttackRivals[1].rule = StringFormat::BytesToString("\xc0");
    content.scoreAttackRivals[2].rule = StringFormat::Serialize(RuleSet{});
  });
  Driver app({.launch = server.Launch(), .window = GetParam()});
  ToRanking(app);
  app.AllowError("The rules of a ranked player cannot be read");
  for (const char* name : {"さくら", "たけし", "Mika"}) {
    app.Tap(RowOf(name));
    app.WaitFor("通信に失敗しました。");
    EXPECT_FALSE(app.Sees("このプレイヤーのルール"));
    app.TapAndSettle("閉じる");
  }
}

// The home can be left by the back key while it waits; what answers after it is gone changes
// nothing on the title, and the event is still kept.
TEST_P(ScoreAttack, LeavingTheHomeWhileItsRepliesAreSlowLeavesTheTitleAlone) {
  Driver app({.launch = server.Launch(), .window = GetParam()});
  ReachQuietTitle(app);
  SaveData::FirstLimitHomeCheck.Set(true);
  app.AllowLag(true);
  const auto leave = [&] {
    app.PressEscape();
    app.WaitForScene("Title");
  };

  server.Script("Limit/GetLimit", Fault::Silence);
  app.TapAndSettle("スコアアタック");
  app.WaitForScene("LimitHome");
  leave();
  server.Edit([](devserver::Content& content) { content.scoreAttack.eventId = 7; });
  server.Script("Limit/GetLimit", Fault::None);
  // The clock holds still until both answers are in: the home's, and the title's own, which opens
  // its tile.
  app.AllowLag(false);
  app.WaitUntil([] { return LimitUtil::EventId() == 7; });

  server.Edit([](devserver::Content& content) { content.scoreAttack.rankingCheck = 1; });
  server.Script("Limit/GetLimitRanking", Fault::Silence);
  app.AllowLag(true);
  TapScoreAttackTile(app);
  app.WaitForScene("LimitHome");
  WaitInRealTime(app, [&] { return server.Count("Limit/GetLimitRanking") == 1; });
  leave();
  app.AllowError("Limit/GetLimitRanking");
  server.Script("Limit/GetLimitRanking", Fault::ErrorText);
  app.AllowLag(false);
  app.Wait(3);
  EXPECT_EQ(Scenes::Current(), "Title") << "the reward check ended with its home";
  EXPECT_FALSE(app.Sees("通信に失敗しました。"));
  EXPECT_TRUE(sight::WithName("loading").empty());
  EXPECT_EQ(LimitUtil::LimitJsonData()->rankingCheck, 1) << "the check never finished";
  TapScoreAttackTile(app);
  app.WaitForScene("LimitHome");
}

INSTANTIATE_TEST_SUITE_P(ScoreAttackJourney, ScoreAttack, BothLayouts(),
                         [](const auto& info) { return WindowName(info.param); });

}  // namespace
}  // namespace diraraz
