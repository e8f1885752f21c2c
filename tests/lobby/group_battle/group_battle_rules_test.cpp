/*
 * Pins the group battle rules with hand-made values, with no app or server running. Standings and
 * score lists go in as plain structs, and each rule's return value is compared with a worked
 * result. The cases cluster round the edges: ties, a missing standing, ranks and scores of zero or
 * below, lists shorter than their viewport and texts that hold no date. An absent standing (no
 * myData) is a normal input throughout and must give a quiet answer.
 */
#include "lobby/group_battle/group_battle_rules.h"

#include <gmock/gmock.h>

namespace diraraz::GroupBattleRules {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;

// The rank of 1 gives the player a standing, so an empty score list here still differs from an
// info without myData. Tests that need the latter pass {} instead.
GroupBattleInfo WithScores(std::vector<int> scores) {
  return {.myData = GroupBattleInfo::MyData{.scores = std::move(scores), .rank = 1}};
}

TEST(GroupBattleRules, RowsGoByRankAndTiesKeepTheServersOrder) {
  // b1 and b2 share rank 2 and stand on either side of a. Equal ranks must keep their incoming
  // order, so a sort that is not stable could swap the two and break the expectation below.
  std::vector<GroupBattleInfo::RankingData> rows = {
      {"c", 0, 3, 10}, {"b1", 0, 2, 20}, {"a", 0, 1, 30}, {"b2", 0, 2, 20}};
  SortByRank(rows);
  EXPECT_THAT(rows, ElementsAre(Field(&GroupBattleInfo::RankingData::name, "a"),
                                Field(&GroupBattleInfo::RankingData::name, "b1"),
                                Field(&GroupBattleInfo::RankingData::name, "b2"),
                                Field(&GroupBattleInfo::RankingData::name, "c")));
}

TEST(GroupBattleRules, EveryRowOfThePlayersRankIsLitAndNoneWithoutARank) {
  EXPECT_TRUE(IsMyRank(2, 2));
  EXPECT_FALSE(IsMyRank(3, 2));
  // Without a standing of the player's own, rows that came without a rank stay dark too.
  const GroupBattleInfo noMyData{.rankingDatas = {{"a", 0, 0, 5}}};
  // With no myData the player's rank reads as 0, the value that stands for having no rank.
  EXPECT_EQ(MyRank(noMyData), 0);
  // Both ranks are 0 here, so a bare comparison for equality would light the row. IsMyRank has to
  // refuse rank 0 as well as compare.
  EXPECT_FALSE(IsMyRank(0, MyRank(noMyData)));
  // A standing can exist and still carry no usable rank: -1 is brought to 0, so callers have one
  // value to test for.
  EXPECT_EQ(MyRank({.myData = GroupBattleInfo::MyData{.rank = -1}}), 0);
}

TEST(GroupBattleRules, TheListScrollsToThePlayerWithinItsBounds) {
  struct Case {
    float rowHeight;
    int myRank, rows;
    float expected;
  };
  // The wanted position is rowHeight × myRank - 145, held between 0 and rowHeight × rows - 250. In
  // the second case 2000 - 145 = 1855 stays under 3000 - 250 = 2750. In the third 100 - 145 = -45
  // is raised to 0. In the fourth 150 - 145 = 5 meets a bound of 200 - 250 = -50, and 0 must win
  // over that bound, so the lower limit has the last word.
  const Case cases[] = {
      {100, 2, 3, 50},      // -145 + 200 = 55, past the end 3 × 100 - 250.
      {100, 20, 30, 1855},  // Within the bounds.
      {100, 1, 30, 0},      // Above the top.
      {50, 3, 4, 0},        // A list shorter than its viewport: the bound is negative.
      {50, 5, 5, 0},       {50, 6, 10, 155},
  };
  for (const Case& c : cases) {
    // Exact comparison of floats holds because these inputs and results are small whole numbers,
    // which a float stores without rounding.
    EXPECT_EQ(ScrollPosition(c.rowHeight, c.myRank, c.rows), c.expected)
        << c.rowHeight << " " << c.myRank << " " << c.rows;
  }
}

// Reduces each row to its score and mark, so that a whole list can be compared, order included, in
// one expectation.
std::vector<std::pair<int, bool>> Shown(const std::vector<ScoreRow>& rows) {
  std::vector<std::pair<int, bool>> shown;
  for (const ScoreRow& row : rows) shown.emplace_back(row.score, row.nowUpdate);
  return shown;
}

TEST(GroupBattleRules, TenScoreRowsHighestFirstWithTheFirstEqualScoreMarked) {
  // A place without a score is filled with -1 and is never marked, the same -1 that ScoreText
  // turns into a dash.
  const std::pair<int, bool> empty{-1, false};
  // The scores arrive unsorted as 120, 300, 90. They come out as 300, 120, 90 with the game's 120
  // marked, and seven filler rows bring the list to ten.
  EXPECT_THAT(Shown(ScoreRows(WithScores({120, 300, 90}), 120)),
              ElementsAreArray(std::vector<std::pair<int, bool>>{{300, false},
                                                                 {120, true},
                                                                 {90, false},
                                                                 empty,
                                                                 empty,
                                                                 empty,
                                                                 empty,
                                                                 empty,
                                                                 empty,
                                                                 empty}));
  // When the new score equals an older one, a single row carries the mark: the upper of the two.
  const std::vector<ScoreRow> twice = ScoreRows(WithScores({120, 120}), 120);
  EXPECT_TRUE(twice[0].nowUpdate);
  EXPECT_FALSE(twice[1].nowUpdate);

  // Twelve scores rising from 10 to 120 overfill the ten places. Sorting must come before cutting:
  // the best ten run from 120 down to 30, while cutting first would keep 10 to 100.
  std::vector<int> many(12);
  for (int i = 0; i < 12; ++i) many[static_cast<std::size_t>(i)] = 10 * (i + 1);
  const std::vector<ScoreRow> ten = ScoreRows(WithScores(many), -1);
  ASSERT_EQ(ten.size(), 10u);
  EXPECT_EQ(ten.front().score, 120);
  EXPECT_EQ(ten.back().score, 30);

  EXPECT_THAT(Shown(ScoreRows({}, 5)), testing::Each(empty)) << "no standing of the player's";
}

TEST(GroupBattleRules, ScoresAndEndTimesReadAsTheyShould) {
  EXPECT_EQ(ScoreText(0), "-");
  EXPECT_EQ(ScoreText(-1), "-");
  EXPECT_EQ(ScoreText(420), "420<size=20>pt</size>");
  // The year and the seconds are dropped, and the suffix is appended as given, with its line
  // break.
  EXPECT_EQ(EndText("2027/01/05 09:03:00", "\nまで"), "01/05 09:03\nまで");
  // Month and day without leading zeros are accepted and padded to two digits, so 1/5 reads 01/05.
  EXPECT_EQ(EndText("2027/1/5 21:30:00", "まで"), "01/05 21:30まで");
  // Text that is no date gives no value at all, so the caller can tell it from a text to show.
  EXPECT_EQ(EndText("soon", "まで"), std::nullopt);
  EXPECT_EQ(EndText("", "まで"), std::nullopt);
}

TEST(GroupBattleRules, TheHintNamesTheGamesToPlay) {
  EXPECT_EQ(NoDataText(MstGroupBattleDto{.need_play = 5}), "5回以上プレイで自動的に参加します。");
  // Without a master row the hint falls back to 10 games.
  EXPECT_EQ(NoDataText(std::nullopt), "10回以上プレイで自動的に参加します。");
}

TEST(GroupBattleRules, OnlyARewardReallyWonIsAnnounced) {
  const GroupBattleInfo standing{.myData = GroupBattleInfo::MyData{.rank = 2}};
  // The reward's three numbers are rank, kind and amount. Starting from the valid {2, 1, 150}, the
  // lines below set one of them to zero at a time, and each zero alone must silence the
  // announcement.
  const auto data = [&](MstGroupBattleRewardDto reward) {
    return GroupBattleData{.groupBattleInfo = standing, .getReward = reward};
  };
  EXPECT_NE(RewardToAnnounce(data({2, 1, 150})), nullptr);
  EXPECT_EQ(RewardToAnnounce(data({0, 1, 150})), nullptr) << "no rank";
  EXPECT_EQ(RewardToAnnounce(data({2, 0, 150})), nullptr) << "no kind";
  EXPECT_EQ(RewardToAnnounce(data({2, 1, 0})), nullptr) << "nothing";
  // A complete reward is not enough: the player's standing has to be there too.
  EXPECT_EQ(RewardToAnnounce({.getReward = MstGroupBattleRewardDto{2, 1, 150}}), nullptr)
      << "no standing";
  EXPECT_EQ(RewardToAnnounce({.groupBattleInfo = standing}), nullptr);
  EXPECT_EQ(RewardMessage(2), "スコアイベントで2位になりました！\n上記の報酬を獲得しました。");
}

TEST(GroupBattleRules, AGameEntersTheBestListFromItsLowestScoreOn) {
  // The threshold is the lowest listed score, and it counts as entering: against 300 and 90, a 90
  // enters and an 89 does not. A 400 enters although the list does not contain it, so the rule
  // compares with the lowest entry and does not search for the score.
  EXPECT_TRUE(EnteredBestList(WithScores({300, 90}), 90));
  EXPECT_TRUE(EnteredBestList(WithScores({300, 90}), 400));
  EXPECT_FALSE(EnteredBestList(WithScores({300, 90}), 89));
  // An empty list has no lowest score to compare with and must answer false, just as a missing
  // standing does.
  EXPECT_FALSE(EnteredBestList(WithScores({}), 500));
  EXPECT_FALSE(EnteredBestList({}, 500));
}

}  // namespace
}  // namespace diraraz::GroupBattleRules
