// The online rankings by pointer, against the development server: the pick-up result announced on
// entering the home, the choosers, the ranking of a kind over each range, and the past months.
#include <algorithm>
#include <string>

#include <QQuickItem>
#include <gmock/gmock.h>

#include "base/outside_text.h"
#include "foundation/save/save_data.h"
#include "platform/ui/keys.h"
#include "platform/ui/quick/item_ref.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "support/layout_checks.h"
#include "support/sight.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

using testing::Contains;

constexpr std::string_view kRewardMessage = "オンラインランキングで2位に入賞しました！";
constexpr std::string_view kFailure = "ランキングを読み込めませんでした。";

class OnlineRanking : public testing::Test {
 protected:
  OnlineRanking() { ReachQuietTitle(app); }

  void Edit(const std::function<void(devserver::Account&)>& edit) {
    server.EditAccount(UserCustom::GenerateId(), edit);
  }

  // The result of the last period's pick-up ranking of `room`, at `rank`, waits for the player.
  int Pending(RoomType room, int rank) {
    int coins = 0;
    Edit([&](devserver::Account& account) {
      account.pickUpResultPending = true;
      account.pickUpResultRoom = static_cast<int>(room);
      account.pickUpResultRank = rank;
      coins = account.coin;
    });
    return coins;
  }

  void WaitUntil(const std::function<bool()>& condition, double patience = Driver::kPatience) {
    WaitInRealTime(app, condition, patience);
  }

  // Into the home, until its ranking button or the announcement of a reward shows.
  void OpenTheHome() {
    app.TapAndSettle("オンライン");
    app.WaitForScene("OnlineHome");
    WaitUntil(
        [&] { return app.Sees(kRewardMessage) || app.CanTap("ランキング") || app.CanTap("OK"); });
    app.Settle();
  }

  // The day's free coins are announced at the first visit, over or under the rankings.
  void PassTheFreeCoins() {
    if (app.CanTap("OK")) app.TapAndSettle("OK");
  }

  void OpenTheChooser() {
    PassTheFreeCoins();
    app.TapAndSettle("ランキング");
    app.WaitFor("特別ランキング");
    app.Settle();
  }

  void OpenKind(std::string_view kind) {
    app.TapAndSettle(kind);
    WaitUntil([&] { return !sight::WithName("rankText").empty() || app.Sees(kFailure); });
    app.Settle();
  }

  // From the top of the list down.
  static std::vector<std::string> Shown(const char* part) {
    std::vector<std::string> texts;
    for (const ui::Node& node : sight::WithName(part)) texts.push_back(ui::Label(node).Text());
    std::ranges::reverse(texts);
    return texts;
  }

  // Drags the list up, a screen at a time, until `done` or its end.
  void ScrollUntil(const std::function<bool()>& done) {
    for (int drag = 0; drag < 40 && !done(); ++drag) {
      app.Drag({0, -250}, {0, 200});
      app.Settle();
    }
  }

  TestServer::Request LastRanking() const { return server.Last("Online/GetOnlineRanking"); }

  TestServer server;
  Driver app{{.launch = server.Launch()}};
};

TEST_F(OnlineRanking, AWaitingResultIsAnnouncedOnceAndThenEveryRangeAndMonthCanBeBrowsed) {
  const int coins = Pending(RoomType::d, 2);
  OpenTheHome();
  app.WaitFor(kRewardMessage);
  app.Settle();
  EXPECT_TRUE(app.Sees("+500"));
  EXPECT_EQ(std::ranges::count_if(sight::Texts(),
                                  [](const std::string& text) { return text == kRewardMessage; }),
            1);
  EXPECT_EQ(SaveData::Coin(), coins + 500);
  ASSERT_FALSE(sight::WithName("coinText").empty());
  EXPECT_EQ(ui::Label(sight::WithName("coinText").front()).Text(), std::to_string(coins + 500))
      << "the home shows the new balance";
  EXPECT_EQ(LastRanking().Text("pickUp"), "1");
  EXPECT_EQ(LastRanking().Text("type"), "7") << "the last period's kind";
  EXPECT_EQ(LastRanking().Number("eventId"), LobbyState::Get().OnlineJsonData->eventId - 1);
  EXPECT_EQ(LobbyState::Get().OnlineJsonData->Get(RoomType::d).lc, 0);
  app.Screenshot("online_ranking_reward");

  // Under the announcement: the reward table, which opens by itself this once, and the ranking.
  app.TapAndSettle("閉じる");
  EXPECT_TRUE(app.Sees("x1000"));
  app.Screenshot("online_ranking_reward_table");
  app.TapAndSettle("閉じる");
  EXPECT_TRUE(app.Sees("最大連勝数"));
  app.Screenshot("online_ranking_pick_up");
  app.TapAndSettle("戻る");
  PassTheFreeCoins();
  EXPECT_TRUE(app.Sees("１位率")) << "this period's pick-up kind on the chooser";
  app.Screenshot("online_ranking_chooser");

  app.TapAndSettle("特別ランキングを見る");
  WaitUntil([&] { return !sight::WithName("rankText").empty(); });
  app.Settle();
  EXPECT_EQ(LastRanking().Text("pickUp"), "0");
  EXPECT_EQ(LastRanking().Text("type"), "5");
  EXPECT_FALSE(app.Sees("x1000")) << "the table opened by itself once only";
  app.TapAndSettle("戻る");

  OpenKind("プレイ数");
  EXPECT_EQ(LastRanking().Text("all"), "0");
  EXPECT_EQ(LastRanking().Number("eventId"), LobbyState::Get().OnlineJsonData->eventId);
  EXPECT_EQ(Shown("rankText").front(), "1");
  app.Screenshot("online_ranking_current");
  ScrollUntil([&] { return std::ranges::count(Shown("rankText"), "100") > 0; });
  EXPECT_THAT(Shown("rankText"), Contains("100"));

  // The profile of the player in the hundredth place.
  const std::vector<ui::Node> ranks = sight::WithName("rankText");
  const auto hundredth = std::ranges::find_if(
      ranks, [](const ui::Node& rank) { return ui::Label(rank).Text() == "100"; });
  ASSERT_TRUE(hundredth != ranks.end());
  app.Tap(*hundredth);
  app.WaitFor("プロフィール");
  app.Settle();
  EXPECT_GT(server.Last("Online/GetUserOnline").Number("userId"), 0);
  app.Screenshot("online_ranking_profile");
  app.TapAndSettle("閉じる");

  const int eventId = LobbyState::Get().OnlineJsonData->eventId;
  app.TapAndSettle("先月");
  WaitUntil([&] { return LastRanking().Number("eventId") == eventId - 1; });
  EXPECT_EQ(LastRanking().Text("all"), "0");
  app.TapAndSettle("累計");
  WaitUntil([&] { return LastRanking().Text("all") == "1"; });
  app.Settle();
  EXPECT_EQ(LastRanking().Number("eventId"), eventId);
  EXPECT_EQ(Shown("rankText").front(), "1") << "a new list starts at its top";
  app.Screenshot("online_ranking_all_time");

  const int requests = server.Count("Online/GetOnlineRanking");
  app.TapAndSettle("過去の月");
  EXPECT_EQ(server.Count("Online/GetOnlineRanking"), requests) << "the months are the app's own";
  EXPECT_EQ(std::ssize(Shown("monthTitle")) > 1, true);
  app.Screenshot("online_ranking_history");
  app.Tap(sight::WithName("monthTitle").end()[-2]);
  WaitUntil([&] { return server.Count("Online/GetOnlineRanking") > requests; });
  app.Settle();
  EXPECT_EQ(LastRanking().Number("eventId"), eventId - 1);
  EXPECT_EQ(LastRanking().Text("all"), "0");
  EXPECT_FALSE(app.CanTap("先月")) << "the month's page replaces the tabs";
  app.Screenshot("online_ranking_month");

  app.TapAndSettle("前へ");
  WaitUntil([&] { return LastRanking().Number("eventId") == eventId - 2; });
  app.TapAndSettle("次へ");
  WaitUntil([&] { return LastRanking().Number("eventId") == eventId - 1; });
  app.TapAndSettle("次へ");
  WaitUntil([&] { return LastRanking().Number("eventId") == eventId; });
  app.Settle();
  EXPECT_FALSE(app.CanTap("次へ")) << "no month after this one";
  app.TapAndSettle("月一覧");
  EXPECT_FALSE(sight::WithName("monthTitle").empty());
}

TEST_F(OnlineRanking, NamesWithMarkupOrRecordSeparatorsReadAsTheyStand) {
  const std::vector<std::string> names = {"<b>x</b>", "ↂ区切りↇ", "<color=red>赤</color>",
                                          "<size=80>大</size>ↇ"};
  for (const std::string& name : names) app.AllowLiteral(BoundedText(name, kNameLimit));
  OpenTheHome();
  OpenTheChooser();
  OpenKind("プレイ数");
  app.TapAndSettle("累計");
  WaitUntil([&] { return LastRanking().Text("all") == "1"; });
  app.Settle();
  std::vector<std::string> wanted;
  for (const std::string& name : names) wanted.push_back(BoundedText(name, kNameLimit));
  std::vector<std::string> seen;
  ScrollUntil([&] {
    for (const std::string& shown : Shown("mainName")) seen.push_back(shown);
    return std::ranges::all_of(
        wanted, [&](const std::string& name) { return std::ranges::count(seen, name) > 0; });
  });
  for (const std::string& name : wanted) EXPECT_THAT(seen, Contains(name));
}

// The room's last period had no pick-up ranking: nothing is asked for or announced, and the home
// does not wait for it.
TEST_F(OnlineRanking, AWaitingResultWithoutAPickUpKindLeavesTheHomeFree) {
  Pending(RoomType::b, 2);
  OpenTheHome();
  WaitUntil([&] { return app.CanTap("ランキング") || app.CanTap("OK"); });
  OpenTheChooser();
  EXPECT_EQ(server.Count("Online/GetOnlineRanking"), 0);
  EXPECT_FALSE(app.Sees("入賞しました"));
  EXPECT_EQ(LobbyState::Get().OnlineJsonData->Get(RoomType::b).lc, 0);
}

TEST_F(OnlineRanking, TheEarlierRoomsStepRoundAndAFailedLoadSaysSo) {
  OpenTheHome();
  OpenTheChooser();
  app.TapAndSettle("過去のルーム");
  EXPECT_TRUE(app.Sees("初級ルーム"));
  EXPECT_TRUE(app.Sees("大富豪数")) << "room a's last pick-up kind";
  app.Screenshot("online_ranking_old_chooser");
  app.TapAndSettle("次のルーム");
  EXPECT_TRUE(app.Sees("中級ルーム"));
  EXPECT_TRUE(app.Sees("このルームの特別ランキングは"));
  app.Screenshot("online_ranking_old_chooser_without_pick_up");
  app.TapAndSettle("次のルーム");
  EXPECT_TRUE(app.Sees("上級ルーム"));
  EXPECT_FALSE(app.Sees("このルームの特別ランキングは")) << "room c has one again";
  app.TapAndSettle("次のルーム");
  EXPECT_TRUE(app.Sees("初級ルーム")) << "round to room a";
  app.TapAndSettle("前のルーム");
  EXPECT_TRUE(app.Sees("上級ルーム")) << "and back to room c";

  server.Script("Online/GetOnlineRanking", Fault::Http500);
  app.AllowError("GetOnlineRanking");
  app.TapAndSettle("プレイ数");
  app.WaitFor(kFailure);
  app.Settle();
  app.Screenshot("online_ranking_failure");
  app.TapAndSettle("閉じる");
  EXPECT_TRUE(app.CanTap("プレイ数")) << "the chooser stays, and no empty ranking opens";
}

// A period without a pick-up ranking leaves its button dimmed and out of use; the count of games
// against those needed tells whether the player takes part.
TEST_F(OnlineRanking, TheChooserFollowsThePickUpKindAndTheGamesPlayed) {
  server.Edit([](devserver::Content& content) {
    content.lobby.infoList[static_cast<int>(RoomType::d)]->pt = -1;
  });
  Edit([](devserver::Account& account) { account.onlineGames = 12; });
  OpenTheHome();
  OpenTheChooser();
  EXPECT_TRUE(app.Sees("準備中"));
  EXPECT_FALSE(app.CanTap("特別ランキングを見る"));
  EXPECT_TRUE(app.Sees("12/10"));
  EXPECT_TRUE(app.Sees("ランキングに参加しています"));
  EXPECT_FALSE(app.Sees("規定数に達するとランキングに参加できます"));
  app.Screenshot("online_ranking_chooser_without_pick_up");
}

// With every earlier room closed, the chooser has no way to their rankings.
TEST_F(OnlineRanking, NoWayToTheEarlierRoomsWhileAllAreClosed) {
  server.Edit([](devserver::Content& content) {
    for (const RoomType room : {RoomType::a, RoomType::b, RoomType::c}) {
      for (MstRoomDto& row : content.lobby.infoList[static_cast<int>(room)]->mstRoomDtoList) {
        row.active = 0;
      }
    }
  });
  OpenTheHome();
  OpenTheChooser();
  EXPECT_FALSE(app.CanTap("過去のルーム"));
}

// In a landscape window the tabs, the months' bar and the note stand in a pane beside the list,
// the two across the room.
class OnlineRankingWindows : public OnlineRanking, public testing::WithParamInterface<WindowSize> {
 protected:
  // Each named control lies left of the list, clear of it.
  void ExpectBesideTheList(std::initializer_list<std::string_view> names) {
    ExpectLaidOut(names);
    const QQuickItem& well = ui::ItemOf(app.Find("scrollRectNormal").Parent());
    const QRectF list = well.mapRectToScene(well.boundingRect());
    EXPECT_TRUE(QRectF(0, 0, GetParam().width, GetParam().height).contains(list));
    for (const std::string_view name : names) {
      EXPECT_LT(DrawnBox(app.Find(name)).right(), list.left()) << name << " stands beside the list";
    }
    EXPECT_GE((list.right() - DrawnBox(app.Find(*names.begin())).left()) / GetParam().width, 0.6);
  }
};

INSTANTIATE_TEST_SUITE_P(Windows, OnlineRankingWindows,
                         testing::Values(kWideWindow, WindowSize{1000, 800}),
                         [](const auto& info) { return WindowName(info.param); });

TEST_P(OnlineRankingWindows, TheTabsAndTheMonthsStandInAPaneBesideTheList) {
  app.Resize(GetParam().width, GetParam().height);
  app.Settle();
  OpenTheHome();
  OpenTheChooser();
  OpenKind("プレイ数");
  ExpectBesideTheList({"tab0", "tab1", "tab2", "tab3", "kyokuMinText"});
  EXPECT_LT(DrawnBox(app.Find("tab0")).bottom(), DrawnBox(app.Find("tab1")).top())
      << "the tabs stand one above the other";
  // The ring reads the pane through before the list.
  std::vector<std::string> ring;
  for (int stop = 0; stop < 6; ++stop) {
    app.PressKeys("Tab");
    app.Settle();
    ring.push_back(sight::NameOf(ui::Keys::Focus()));
  }
  EXPECT_THAT(ring, testing::ElementsAre("close", "tab0", "tab1", "tab2", "tab3", testing::_));
  const QQuickItem& list = ui::ItemOf(app.Find("scrollRectNormal"));
  EXPECT_TRUE(list.isAncestorOf(&ui::ItemOf(ui::Keys::Focus()))) << "then its rows";

  app.TapAndSettle("過去の月");
  app.Tap(sight::WithName("monthTitle").end()[-2]);
  WaitUntil([&] { return app.CanTap("月一覧"); });
  app.Settle();
  ExpectBesideTheList({"backToHistory", "previous", "pageText", "next", "kyokuMinText"});
}

// The chooser's buttons of kinds keep their words whole at their full size, side by side.
TEST_P(OnlineRankingWindows, TheChoosersKindsKeepTheirWordsWhole) {
  app.Resize(GetParam().width, GetParam().height);
  app.Settle();
  OpenTheHome();
  OpenTheChooser();
  const ui::Node kinds = app.Find("typeContent");
  std::vector<ui::Node> buttons;
  for (const ui::Node& control : sight::Controls()) {
    if (control.Parent() == kinds) buttons.push_back(control);
  }
  ASSERT_EQ(buttons.size(), 11u);
  ExpectUncut(buttons);
  ExpectLaidOut(buttons);
}

}  // namespace
}  // namespace diraraz
