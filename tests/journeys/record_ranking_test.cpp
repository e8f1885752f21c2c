// The record ranking: what a single game sends to it, and its two tabs from the title.
#include <cstdint>
#include <map>
#include <numeric>
#include <string>

#include <QQuickItem>
#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/record_codec.h"
#include "platform/ui/quick/item_ref.h"
#include "records/record_ranking/record_ranking_node.h"
#include "server/user_custom.h"
#include "session/record_content.h"
#include "support/layout_checks.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr std::string_view kOwnFrame = "#5c4a1c";
constexpr std::string_view kFailure = "ランキングを読み込めませんでした。";
constexpr std::string_view kNoData = "この部門のランキングに\n載っているプレイヤーはまだいません。";
constexpr int kPlayCount = static_cast<int>(RecordRankingNode::RankingType::_プレイ数);

int Counted(RecordType type) { return RecordContent::Single().GetKey(type); }

// The rows in sight, by the rank that they show.
std::map<int, ui::View> RowsInSight() {
  std::map<int, ui::View> rows;
  for (const ui::Node& label : sight::WithName("rankText")) {
    rows.emplace(std::stoi(ui::Label(label).Text()), ui::View(label.Parent().Parent()));
  }
  return rows;
}

std::string NameOf(const ui::View& row) { return row.Label("mainName").Text(); }

constexpr float kRowHeight = 56;

// Whether the whole row of the rank is within the list's window, as the player sees it. The list
// keeps a few rows beyond it at hand.
bool InView(const Driver& app, int rank) {
  const auto lists = ui::ScrollView::AllIn(app.Find("rankingDialog"));
  const float top = static_cast<float>(rank - 1) * kRowHeight - lists.at(0).Offset();
  return top >= 0 && top + kRowHeight <= lists.at(0).Size().y + 1;
}

// Moves the list by `rows` rows' height, and rests the finger before it lets go, so that the list
// does not fly on. `watch` sees every step.
void Push(
    Driver& app, float rows, const std::function<void()>& watch = [] {}) {
  constexpr int kSteps = 20;
  constexpr double kRest = 0.2;
  const Vec2 from{0, -100};
  const Vec2 to{from.x, from.y + rows * kRowHeight};
  app.Press(from);
  for (int step = 1; step <= kSteps; ++step) {
    app.MoveTo(Lerp(from, to, static_cast<float>(step) / kSteps));
    watch();
  }
  app.Release(kRest);
  app.Wait(0.5);
  watch();
}

class RecordRanking : public testing::Test {
 protected:
  // From the title, once both tabs' rankings have come.
  void OpenFromTitle(Driver& app) {
    app.TapAndSettle("ランキング");
    app.WaitFor("累計");
    app.Settle();
  }

  // Pushes through the whole list, and gives every row that came by, by its rank.
  static std::map<int, std::string> ScrollToTheEnd(Driver& app, int lastRank) {
    std::map<int, std::string> seen;
    const auto watch = [&seen] {
      for (const auto& [rank, row] : RowsInSight()) seen.emplace(rank, NameOf(row));
    };
    watch();
    for (int push = 0; push < 100 && !InView(app, lastRank); ++push) Push(app, 5, watch);
    return seen;
  }

  TestServer server;
};

TEST_F(RecordRanking, ASingleGameSendsEachRoundAndItsTotalsAndBothTabsLoad) {
  SingleGame game({.launch = server.Launch(), .seed = 2});
  game.Start();
  for (int round = 1; round <= 3; ++round) {
    if (round > 1) game.NextRound();
    game.PlayRound();
  }
  game.ShowFinalResult();
  WaitInRealTime(game.app, [&] { return server.Count("Record/AddRecordRanking") == 3; });

  const auto rounds = server.Requests("Record/AddRecordRanking");
  ASSERT_EQ(server.Count("Record/SetRecordRanking"), 1);
  const auto totals = server.Last("Record/SetRecordRanking");
  EXPECT_EQ(totals.Text("generate_id"), UserCustom::GenerateId());
  EXPECT_THAT(std::vector({totals.Text("is_total"), totals.Text("platform"), totals.Text("kyoku"),
                           totals.Text("round_num")}),
              ElementsAre("true", "0", "1", "3"));
  EXPECT_EQ(totals.Number("total_tensu"), Counted(RecordType::TotalPoint));
  EXPECT_EQ(totals.Number("max_tensu"), Counted(RecordType::BestPoint));
  EXPECT_EQ(totals.Number("total_greatmillionaire"), Counted(RecordType::TotalGreatMillionaire));

  int gained = 0;
  int greatMillionaires = 0;
  for (std::size_t k = 0; k < rounds.size(); ++k) {
    const bool last = k + 1 == rounds.size();
    EXPECT_EQ(rounds[k].Text("round_num"), "1");
    EXPECT_EQ(rounds[k].Text("generate_id"), UserCustom::GenerateId());
    EXPECT_EQ(rounds[k].Number("rank") > 0, last) << k;
    EXPECT_EQ(rounds[k].Text("max_tensu") != "0" || last, last) << k;
    const int jobs = rounds[k].Number("greatmillionaire") + rounds[k].Number("millionaire") +
                     rounds[k].Number("poor") + rounds[k].Number("greatpoor");
    EXPECT_LE(jobs, 1);
    gained += rounds[k].Number("tensu");
    greatMillionaires += rounds[k].Number("greatmillionaire");
  }
  EXPECT_EQ(gained, Counted(RecordType::TotalPoint)) << "the rounds add up to the game's points";
  EXPECT_EQ(rounds.back().Number("max_tensu"), Counted(RecordType::TotalPoint));
  EXPECT_EQ(greatMillionaires, Counted(RecordType::TotalGreatMillionaire));

  game.app.Tap("タイトルへ");
  ReachQuietTitle(game.app);
  OpenFromTitle(game.app);
  EXPECT_EQ(server.Last("Record/GetRecordRanking").Text("is_total"), "False");
  EXPECT_FALSE(RowsInSight().empty());
  game.app.TapAndSettle("累計");
  EXPECT_EQ(server.Last("Record/GetRecordRanking").Text("is_total"), "True");
  EXPECT_EQ(server.Last("Record/GetRecordRanking").Text("generate_id"), UserCustom::GenerateId());
  EXPECT_FALSE(RowsInSight().empty());
}

TEST_F(RecordRanking, TheTotalsScrollToTheEndWithTheOwnRowFramedAndNamesShownAsTyped) {
  server.Edit([](devserver::Content& content) { content.recordRankingType = kPlayCount; });
  Driver app({.launch = server.Launch()});
  ReachQuietTitle(app);
  constexpr int kOwnGames = 150;
  server.EditAccount(UserCustom::GenerateId(), [](devserver::Account& account) {
    account.user.name = "はじめ";
    account.recordTotals = TblRecordRankingDto{.kyoku = kOwnGames};
  });
  const auto rivals = devserver::Content::SampleRecordRankingRivals();
  const int ownRank = 1 + static_cast<int>(std::ranges::count_if(rivals, [](const auto& rival) {
                        return rival.total.kyoku > kOwnGames;
                      }));
  const int lastRank = static_cast<int>(rivals.size()) + 1;

  OpenFromTitle(app);
  EXPECT_TRUE(app.Sees("プレイ数"));
  app.Screenshot("record_ranking_month");
  app.TapAndSettle("累計");
  app.Screenshot("record_ranking_total");
  const std::map<int, std::string> seen = ScrollToTheEnd(app, lastRank);
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(lastRank)) << "every rank, none twice";
  EXPECT_EQ(seen.begin()->first, 1);
  EXPECT_EQ(seen.at(ownRank), "はじめ");
  std::vector<std::string> names;
  for (const auto& [rank, name] : seen) names.push_back(name);
  EXPECT_THAT(names, testing::Contains("<b>x</b>"));
  EXPECT_THAT(names, testing::Contains("ↂ名人ↇↈ"));
  const auto rows = RowsInSight();
  for (const auto& [rank, row] : rows) {
    EXPECT_NE(row.Child("frame").GetText("color"), kOwnFrame) << rank;
  }

  // Back up to the player's own row.
  for (int flick = 0; flick < 80 && !InView(app, ownRank); ++flick) Push(app, -5);
  const ui::View own = RowsInSight().at(ownRank);
  EXPECT_EQ(NameOf(own), "はじめ");
  EXPECT_EQ(own.Child("frame").GetText("color"), kOwnFrame);
  for (const auto& [rank, row] : RowsInSight()) {
    if (rank != ownRank) {
      EXPECT_NE(row.Child("frame").GetText("color"), kOwnFrame) << rank;
    }
  }
  app.Screenshot("record_ranking_own_row");
  app.TapAndSettle("戻る");
  EXPECT_FALSE(app.Sees("累計"));
}

TEST_F(RecordRanking, AFailedLoadSaysSoAndARankingWithoutRowsShowsItsMarker) {
  Driver app({.launch = server.Launch()});
  ReachQuietTitle(app);
  app.AllowError("Record/GetRecordRanking");
  server.Script("Record/GetRecordRanking", Fault::ErrorText);
  app.TapAndSettle("ランキング");
  app.WaitFor(kFailure);
  app.Screenshot("record_ranking_failure");
  EXPECT_FALSE(app.Sees("累計")) << "the ranking opens only once it has loaded";
  app.TapAndSettle("閉じる");
  EXPECT_FALSE(app.Sees(kFailure));

  // Nobody has played yet.
  server.Script("Record/GetRecordRanking", Fault::None);
  server.Edit([](devserver::Content& content) {
    content.recordRankingType = static_cast<int>(RecordRankingNode::RankingType::_最大連勝数);
    content.recordRankingRivals.clear();
  });
  OpenFromTitle(app);
  EXPECT_TRUE(app.Sees("最大連勝数"));
  EXPECT_TRUE(app.Sees(kNoData));
  EXPECT_TRUE(RowsInSight().empty());
  app.Screenshot("record_ranking_no_data");

  // A failure on a tab leaves the ranking open and empty.
  server.Script("Record/GetRecordRanking", Fault::Http500);
  app.TapAndSettle("累計");
  app.WaitFor(kFailure);
  app.TapAndSettle("閉じる");
  EXPECT_TRUE(app.Sees("累計"));
  EXPECT_FALSE(app.Sees(kNoData));

  // Rows the server left nil are dropped, and so are those without a figure: the ranks count the
  // rows that remain, and the own frame goes to the position of the player's rank.
  server.Answer("Record/GetRecordRanking",
                FromHex("95 C0 94 C0 92 A0 05 92 A1 7A 00 92 A3 3C 62 3E 03 C0 02 00"));
  app.TapAndSettle("今月");
  const auto rows = RowsInSight();
  ASSERT_THAT(rows, testing::SizeIs(2));
  EXPECT_EQ(NameOf(rows.at(1)), "ゲスト");
  EXPECT_EQ(NameOf(rows.at(2)), "<b>");
  EXPECT_NE(rows.at(1).Child("frame").GetText("color"), kOwnFrame);
  EXPECT_EQ(rows.at(2).Child("frame").GetText("color"), kOwnFrame);
  EXPECT_FALSE(app.Sees("z"));
  EXPECT_TRUE(app.Sees("プレイ数"));

  // The widest figure there is keeps clear of a long name.
  RecordRankingJson wide;
  wide.rankingType = kPlayCount;
  wide.rankingDtoList = {{.name = "とても長い名前のプレイヤーです", .kyoku = INT32_MAX}};
  server.Answer("Record/GetRecordRanking", ToBytes(wide));
  app.TapAndSettle("累計");
  const ui::View row = RowsInSight().at(1);
  const ui::Node name = row.Child("mainName");
  EXPECT_LE(name.GetFloat("x") + name.GetFloat("width"), row.Child("pointText").GetFloat("x"));
  app.Screenshot("record_ranking_wide_figure");
}

// In a landscape window the tabs and the ranking's name stand in a pane beside the list, the two
// across the room, over the title, whose dock reaches across the whole window.
class RecordRankingWindows : public RecordRanking,
                             public testing::WithParamInterface<WindowSize> {};

INSTANTIATE_TEST_SUITE_P(Windows, RecordRankingWindows,
                         testing::Values(kLandscapeWindow, kWideWindow, WindowSize{1000, 800}),
                         [](const auto& info) { return WindowName(info.param); });

TEST_P(RecordRankingWindows, TheTabsStandInAPaneBesideTheList) {
  Driver app({.launch = server.Launch(), .window = GetParam()});
  ReachQuietTitle(app);
  const QRectF dock = DrawnBox(app.Find("howToPlay").Parent().Parent());
  EXPECT_LE(dock.left(), 0);
  EXPECT_GE(dock.right(), GetParam().width);

  OpenFromTitle(app);
  ExpectLaidOut({"close", "title", "tab0", "tab1", "titleText"});
  const QQuickItem& well = ui::ItemOf(app.Find("content"));
  const QRectF list = well.mapRectToScene(well.boundingRect());
  EXPECT_TRUE(QRectF(0, 0, GetParam().width, GetParam().height).contains(list));
  for (const char* name : {"tab0", "tab1", "titleText"}) {
    EXPECT_LT(DrawnBox(app.Find(name)).right(), list.left()) << name << " stands beside the list";
  }
  EXPECT_LT(DrawnBox(app.Find("tab0")).bottom(), DrawnBox(app.Find("tab1")).top());
  EXPECT_GE((list.right() - DrawnBox(app.Find("tab0")).left()) / GetParam().width, 0.6);
  EXPECT_NEAR(DrawnBox(app.Find("title")).center().x(), GetParam().width / 2.0, 1);
}

}  // namespace
}  // namespace diraraz
