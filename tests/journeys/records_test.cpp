// The records of the title, played by pointer: what a finished game counts, the online record as
// the server keeps it, and the last friend games.
#include <algorithm>
#include <regex>
#include <set>
#include <vector>

#include <QQuickItem>
#include <gmock/gmock.h>

#include "devserver/playing_peer.h"
#include "foundation/save/save_data.h"
#include "platform/sdk/local/sdk_journal.h"
#include "platform/ui/quick/item_ref.h"
#include "server/user_custom.h"
#include "session/record_content.h"
#include "support/hub_journey.h"
#include "support/layout_checks.h"
#include "support/sight.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

constexpr char kGetOnlineRecord[] = "Online/GetOnlineRecord";

// The value that the shown row of the figure `name` gives, without the unit's markup.
std::string Figure(std::string_view name) {
  for (const ui::Node& label : sight::WithName("mainName")) {
    if (ui::Label(label).Text() != name) continue;
    const std::string value = ui::View(label.Parent()).Label("countName").Text();
    return std::regex_replace(value, std::regex("<[^>]*>"), "");
  }
  return "(not shown)";
}

class RecordsJourney : public HubJourney {
 protected:
  static bool Shown(std::string_view badge) { return !sight::WithName(badge).empty(); }
};

TEST_F(RecordsJourney, AFinishedGameCountsAfterARestartAndTheOnlineTabFollowsTheServer) {
  game.Start();
  for (int round = 1; round <= 3; ++round) {
    if (round > 1) game.NextRound();
    game.PlayRound();
  }
  game.ShowFinalResult();
  app.Tap("タイトルへ");
  ReachQuietTitle(app);
  app.Restart();
  ReachQuietTitle(app);

  app.TapAndSettle("記録");
  EXPECT_EQ(Figure("プレイ数"), "1回");
  EXPECT_EQ(Figure("ラウンド数"), "3回");

  app.AllowError(kGetOnlineRecord);
  server.Script(TestServer::kEveryAction, Fault::Http500);
  app.Tap("オンライン");
  app.WaitFor("オンラインの記録を取得できませんでした");
  app.Settle();
  EXPECT_EQ(Figure("プレイ数"), "0回") << "no copy has been fetched yet";
  app.TapAndSettle("閉じる");

  server.Script(TestServer::kEveryAction, Fault::None);
  server.EditAccount(UserCustom::GenerateId(), [](devserver::Account& account) {
    account.onlineRecord[RecordType::TotalKyoku] = 4;
    account.onlineRecord[RecordType::TotalRoundNum] = 12;
    account.onlineRecord[RecordType::TotalPoint] = 30;
  });
  app.Tap("シングル");
  app.Settle();
  app.Tap("オンライン");
  WaitUntil([] { return Figure("プレイ数") == "4回"; });
  app.Settle();
  app.Screenshot("records_online");
  EXPECT_EQ(Figure("ラウンド数"), "12回");
  EXPECT_EQ(Figure("平均ＰＴ"), "2.50pt") << "by the round";
  EXPECT_FALSE(app.Sees("取得できませんでした"));
}

TEST_F(RecordsJourney, AFriendGameRaisesBothBadgesAndListsItsPlayersAsTheyNamedThemselves) {
  const std::string friendName = "<b>とも</b>ↇだちↂ1";
  app.TapAndSettle("フレンド");
  WaitUntil([&] { return app.Sees("フレンド対戦へようこそ"); });
  app.Settle();
  app.TapAndSettle("はじめる");
  app.TapAndSettle("2人");
  for (const auto& [field, text] : {std::pair{"roomName", "ひみつきち"}, {"passWord", "さくら"}}) {
    app.Tap(app.Find(field));
    app.Type(text);
    app.Settle();
  }
  app.TapAndSettle("作成する");
  WaitUntil([&] { return app.Sees("ゲーム中で使用する名前を入力してください"); });
  app.Settle();
  app.TapNamed("nameChengeInputField");
  app.Type("はじめ");
  app.TapAndSettle("決定");
  app.TapAndSettle("閉じる");
  WaitUntil([&] { return app.Sees("3/4"); });

  PlayingPeer peer(server, [&](HubPeer& b) { b.Friend({.name = friendName}); });
  WaitUntil([&] { return Scenes::Current() == "Game"; });
  PlayFriendGameToItsResult();
  WaitUntil([&] { return peer.GameOver(); });
  WaitUntil([&] { return PressOnThroughFriendResults(); }, 120);
  app.TapAndSettle("ホームへ");
  WaitUntil([&] { return Scenes::Current() == "FriendHome" && app.CanTap("戻る"); });
  app.TapAndSettle("戻る");
  ReachQuietTitle(app);

  // The stored game reads back whole, with the separators in the name replaced.
  const std::vector<FriendGame> games = SaveData::GetFriendRecord();
  ASSERT_EQ(games.size(), 1u);
  ASSERT_EQ(games[0].players.size(), 4u);
  const std::string stored = "<b>とも</b>〓だち〓1";
  EXPECT_THAT(games[0].players,
              testing::Contains(testing::Field(&FriendGame::Player::name, stored)));

  EXPECT_TRUE(Shown("recordFlagIcon"));
  app.Screenshot("title_new_friend_record");
  app.TapAndSettle("記録");
  EXPECT_FALSE(Shown("recordFlagIcon")) << "any tab lowers the footer's badge";
  EXPECT_TRUE(Shown("friendTabFlagIcon"));
  app.TapAndSettle("フレンド");
  app.Screenshot("records_friend_game");
  EXPECT_FALSE(Shown("friendTabFlagIcon"));
  EXPECT_FALSE(SaveData::FriendRecordTabFlag.Get());
  constexpr char kFirstOpen[] = "analytics event diraraz_first_friend_record_open";
  EXPECT_EQ(SdkJournal::Count(kFirstOpen), 1);

  const auto frameOf = [&](std::string_view name) {
    for (const ui::Node& label : sight::WithName("nameText")) {
      if (ui::Label(label).Text() == name) return label.Parent().Parent().GetText("color");
    }
    ADD_FAILURE() << name << " is not listed";
    return std::string();
  };
  EXPECT_EQ(frameOf("はじめ"), "#5c4a1c");
  EXPECT_NE(frameOf(stored), "#5c4a1c");

  // On another visit the tab is built again, and the first opening has been told already.
  app.TapAndSettle("閉じる");
  RevisitTitle(app);
  app.TapAndSettle("記録");
  app.TapAndSettle("フレンド");
  EXPECT_TRUE(app.Sees(stored));
  EXPECT_EQ(SdkJournal::Count(kFirstOpen), 1);
}

// The figures' rows where the dialog lays them out: one column in a portrait window, and in a
// landscape one as many as the room holds, each read from the top down; all on the window and
// clear of each other, and the friend tab's notice across the panel.
class RecordsLayout : public testing::TestWithParam<std::pair<WindowSize, int>> {};

INSTANTIATE_TEST_SUITE_P(Windows, RecordsLayout,
                         testing::Values(std::pair{kPortraitWindow, 1},
                                         std::pair{kLandscapeWindow, 4}, std::pair{kWideWindow, 4},
                                         std::pair{WindowSize{1000, 800}, 3}),
                         [](const auto& info) { return WindowName(info.param.first); });

TEST_P(RecordsLayout, TheFiguresStandInColumnsReadDownwards) {
  const auto [window, columns] = GetParam();
  TestServer server;
  Driver app({.launch = server.Launch(), .window = window});
  ReachQuietTitle(app);
  app.TapAndSettle("記録");
  ExpectLaidOut({"title", "tabs", "close"});

  // Topmost first, which is the last made.
  std::vector<ui::Node> rows = sight::WithName("frame");
  std::ranges::reverse(rows);
  ASSERT_EQ(rows.size(), 31u);
  std::set<int> lefts;
  for (const ui::Node& row : rows) lefts.insert(static_cast<int>(DrawnBox(row).left()));
  EXPECT_EQ(std::ssize(lefts), columns);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const QRectF box = DrawnBox(rows[i]), before = DrawnBox(rows[i - 1]);
    EXPECT_FALSE(box.intersects(before)) << "row " << i << " overlaps the one before";
    if (box.left() == before.left()) {
      EXPECT_GT(box.top(), before.top()) << "row " << i << " stands under the one before";
    } else {
      EXPECT_GT(box.left(), before.left()) << "row " << i << " begins the next column";
      EXPECT_LT(box.top(), before.top()) << "row " << i << " begins the next column";
    }
  }
  const QRectF scroll = DrawnBox(app.Find("scroll"));
  EXPECT_LE(DrawnBox(app.Find("tabs")).bottom(), scroll.top());

  app.TapAndSettle("フレンド");
  const QRectF notice = DrawnBox(app.Find("noDataText").Parent().Parent());
  EXPECT_GT(notice.width(), 0.6 * scroll.width()) << "the notice reads across the panel";

  // A landscape panel's only game stands in the middle, as wide as a column of two.
  SaveData::AddFriendRecord(0, {{"はじめ", 300}, {"あおい", 200}});
  app.TapAndSettle("閉じる");
  RevisitTitle(app);
  app.TapAndSettle("記録");
  app.TapAndSettle("フレンド");
  const auto games = [&] {
    std::vector<QRectF> boxes;
    for (const QQuickItem* item : ui::ItemOf(app.Find("rows")).childItems()) {
      if (item->isVisible()) boxes.push_back(item->mapRectToScene(item->boundingRect()));
    }
    return boxes;
  };
  ASSERT_EQ(games().size(), 1u);
  const QRectF game = games().front();
  EXPECT_NEAR(game.center().x(), scroll.center().x(), 0.02 * scroll.width());
  if (IsLandscape(window)) {
    EXPECT_LT(game.width(), 0.6 * scroll.width());
  }

  // Two games of different sizes side by side stand at the top of their line.
  SaveData::AddFriendRecord(0, {{"はじめ", 100}});
  app.TapAndSettle("閉じる");
  RevisitTitle(app);
  app.TapAndSettle("記録");
  app.TapAndSettle("フレンド");
  const std::vector<QRectF> two = games();
  ASSERT_EQ(two.size(), 2u);
  EXPECT_LT(two[0].height(), two[1].height()) << "the newer game has fewer players";
  if (IsLandscape(window)) {
    EXPECT_EQ(two[0].top(), two[1].top());
  } else {
    EXPECT_LT(two[0].bottom(), two[1].top());
  }
}

}  // namespace
}  // namespace diraraz
