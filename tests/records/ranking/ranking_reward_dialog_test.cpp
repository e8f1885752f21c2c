/*
 * Checks how reward rows turn into rank ranges and how opening the announcement pays coins into
 * the saved balance. The range rules run on plain data; the other tests boot a scene with both
 * dialogs, open them through the scene's instance, let the frames settle and read the screen. The
 * balance lives in SaveData, so in the payment test it carries over from one opening to the next.
 */
#include "records/ranking/ranking_reward_dialog.h"

#include <climits>

#include <gmock/gmock.h>

#include "foundation/dialogs/common_dialogs.h"
#include "foundation/save/save_data.h"
#include "platform/audio/audio_source.h"
#include "records/ranking/ranking_reward_view_dialog.h"
#include "support/driver.h"

namespace diraraz {
namespace {

using RowText = RankingRewardViewDialog::RowText;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The view has to stay the first member: members are built in declaration order, and both reward
// dialogs take their nodes from it.
struct RewardScene : Component, Singleton<RewardScene> {
  RewardScene() : Singleton(this) {}

  ui::Screen view{"tests/records/ranking/RewardScene.qml"};
  CommonDialogs dialogs;
  RankingRewardViewDialog table{view.Child("rewardViewDialog")};
  RankingRewardDialog announcement{view.Child("rewardDialog")};
};

// A row stores only its last rank, so its range starts one after the previous row's bound, or at 1
// for the first row. Bound 10 after 3 gives 4～10, while bound 2 after 1 is a single rank. The
// start after INT_MAX is 2147483648, which needs a type wider than int.
TEST(RankingRewardViewDialog, RowsCoverTheRanksAfterThePreviousBound) {
  struct Case {
    std::vector<RankingRewardRow> rows;
    std::vector<std::string> ranks;
  };
  const Case cases[] = {
      {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {10, 0, 0}, {50, 0, 0}},
       {"1位", "2位", "3位", "4～10位", "11～50位"}},
      {{{3, 0, 0}}, {"1～3位"}},
      // Unsorted rows stay in their order, and still count on from the previous bound.
      {{{10, 0, 0}, {5, 0, 0}, {5, 0, 0}}, {"1～10位", "11～5位", "6～5位"}},
      {{{INT_MAX, 0, 0}, {7, 0, 0}}, {"1～2147483647位", "2147483648～7位"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> ranks;
    for (const RowText& text : RankingRewardViewDialog::RowTexts(c.rows))
      ranks.push_back(text.rank);
    EXPECT_THAT(ranks, ElementsAreArray(c.ranks));
  }
  EXPECT_THAT(RankingRewardViewDialog::RowTexts({{1, 1, 300}, {4, 0, -2}}),
              ElementsAre(RowText{"1位", "x300"}, RowText{"2～4位", "x-2"}));
}

class RankingRewardTest : public testing::Test {
 protected:
  static RankingRewardViewDialog& Table() { return RewardScene::Instance()->table; }

  Driver app{{.boot = BootScene<RewardScene>}};
};

TEST_F(RankingRewardTest, TheTableShowsOnlyTheRowsOfItsLastOpening) {
  Table().Open(std::vector<RankingRewardRow>{
      {1, 0, 1000}, {2, 0, 500}, {3, 0, 300}, {10, 0, 100}, {50, 0, 50}});
  app.Settle();
  app.Screenshot("ranking_reward_table");
  EXPECT_TRUE(app.Sees("4～10位"));
  EXPECT_TRUE(app.Sees("x1000"));

  Table().Close();
  app.Settle();
  Table().Open(std::vector<RankingRewardRow>{{5, 0, 20}});
  app.Settle();
  EXPECT_TRUE(app.Sees("1～5位"));
  EXPECT_FALSE(app.Sees("4～10位"));
  EXPECT_FALSE(app.Sees("x1000"));

  app.TapAndSettle("閉じる");
  EXPECT_FALSE(app.Sees("1～5位"));
}

TEST_F(RankingRewardTest, ATableWithoutRowsIsANoDataMessage) {
  for (const auto& dto : {std::optional<std::vector<RankingRewardRow>>(),
                          std::optional(std::vector<RankingRewardRow>())}) {
    Table().Open(dto);
    app.Settle();
    EXPECT_TRUE(app.Sees("報酬情報"));
    EXPECT_TRUE(app.Sees("データがありません。"));
    EXPECT_FALSE(app.Sees("報酬一覧"));
    // Closes the message so that the second pass cannot succeed on text left over from the first.
    app.TapAndSettle("閉じる");
  }
}

TEST_F(RankingRewardTest, ACoinRewardRaisesTheBalanceWithinItsRange) {
  std::vector<std::string> played;
  AudioSource::Played().Subscribe(Owner::App(),
                                  [&](const std::string& name) { played.push_back(name); });
  RankingRewardDialog& dialog = RewardScene::Instance()->announcement;
  ASSERT_FALSE(SaveData::IsCoin());

  dialog.Open(100, RankingRewardDialog::kCoin, "オンラインランキングで3位に入賞しました！");
  EXPECT_TRUE(dialog.IsOpen());
  app.Settle();
  app.Screenshot("ranking_reward_announcement");
  EXPECT_TRUE(app.Sees("+100"));
  EXPECT_TRUE(app.Sees("3位に入賞しました！"));
  EXPECT_THAT(played, ElementsAre("coin"));
  EXPECT_EQ(SaveData::Coin(), 100);
  EXPECT_TRUE(SaveData::IsCoin());

  // Tap alone does not run the closing to its end, so the dialog is no longer open but stays
  // active until Settle.
  app.Tap("閉じる");
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_TRUE(dialog.IsActive()) << "still closing";
  app.Settle();
  EXPECT_FALSE(dialog.IsActive());

  // A kind other than kCoin shows its amount but changes no balance and plays no coin sound.
  dialog.Open(5, 1, "スコアイベントで1位になりました！\n上記の報酬を獲得しました。");
  app.Settle();
  EXPECT_TRUE(app.Sees("+5"));
  EXPECT_EQ(SaveData::Coin(), 100) << "only coins are counted";
  EXPECT_EQ(played.size(), 1u);
  app.TapAndSettle("閉じる");

  // Open itself makes the payment, so no frames are needed before the check. The 64-bit amount has
  // to be added before it is narrowed: INT64_MIN cut to 32 bits would be 0 and leave the balance
  // as it was.
  SaveData::SetCoin(INT_MAX - 5);
  dialog.Open(100, RankingRewardDialog::kCoin, "");
  EXPECT_EQ(SaveData::Coin(), INT_MAX);
  dialog.Open(INT64_MIN, RankingRewardDialog::kCoin, "");
  EXPECT_EQ(SaveData::Coin(), INT_MIN);
}

}  // namespace
}  // namespace diraraz
