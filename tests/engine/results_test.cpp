/*
 * Checks points and missions without playing a round, on rows and count tables written by hand. A
 * row starts with the points after the round; SetDisconnectRate derives the points left after
 * moves made while away, and MissionBonusPoint then adds the awards. Both steps also set the rank
 * with the bonus, so the tests call them in that order and read single columns of the result.
 */
#include <climits>
#include <cmath>

#include <gmock/gmock.h>

#include "base/random.h"
#include "engine/command.h"
#include "engine/mission_manager.h"
#include "engine/point_parameter.h"
#include "engine/round_end_player_data.h"
#include "engine/rule_set.h"

namespace diraraz {
namespace {

using enum Job;
using enum MissionType;
using Row = RoundEndPlayerData;
using ::testing::ElementsAre;

// Player ids are the positions in the list, which is how the rows match the ids in the count
// tables below.
std::vector<Row> Rows(const std::vector<int>& afterPoints) {
  std::vector<Row> rows;
  for (const int points : afterPoints) {
    rows.push_back({.playerId = static_cast<int>(rows.size()), .afterPoint = points});
  }
  return rows;
}

std::vector<int> Column(const std::vector<Row>& rows, int Row::*field) {
  std::vector<int> values;
  for (const Row& row : rows) values.push_back(row.*field);
  return values;
}

TEST(EnginePointsTest, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(PointParameter::GetPoint(1, 5, Commoner, GreatMillionaire), 106);
  EXPECT_EQ(PointParameter::GetPoint(1, 15, Commoner, GreatMillionaire), 120);
  EXPECT_EQ(PointParameter::GetPoint(3, 5, Commoner, Poor), 76);
}

// The first job is the old one and the second the new one. The steps add up: 5 from GreatPoor to
// Commoner and 5 more to GreatMillionaire make 10.
TEST(EnginePointsTest, RisingEarnsWhatFallingCosts) {
  EXPECT_EQ(PointParameter::GetDiffPT(GreatPoor, GreatMillionaire), 10);
  EXPECT_EQ(PointParameter::GetDiffPT(GreatMillionaire, Poor), -7);
  EXPECT_EQ(PointParameter::GetDiffPT(GreatMillionaire, Commoner), -5);
  EXPECT_EQ(PointParameter::GetDiffPT(GreatPoor, Commoner), 5);
}

TEST(EnginePointsTest, MovesMadeWhileAwayCutTheGain) {
  std::vector<int> kept;
  // Three moves cost nothing, each further one about 5 of the 100 points, and from 13 on half is
  // kept. The value for 12 is 54 and not 55, so a change in the arithmetic shows here.
  for (float moves = 3; moves <= 14; ++moves) {
    kept.push_back(Row::PointConverDisconnectHandCount(100, moves));
  }
  EXPECT_THAT(kept, ElementsAre(100, 95, 90, 85, 80, 75, 70, 65, 60, 54, 50, 50));

  std::vector<Row> rows = Rows({100, 101, 50, -10});
  // One count for four rows does not fit, so the rows stay as they are.
  Row::SetDisconnectRate(rows, {0});
  EXPECT_EQ(rows, Rows({100, 101, 50, -10}));
  // A count that is no number cuts nothing, and a huge one stops at half: 101 becomes 50. The loss
  // of 10 is not halved, as that would reward being away.
  Row::SetDisconnectRate(rows, {NAN, 1e30f, 0, 20});
  EXPECT_THAT(Column(rows, &Row::afterPointDisconnect), ElementsAre(100, 50, 50, -10));
  // Equal points share a rank and the next rank follows without a gap: 1, 2, 2, 3.
  EXPECT_THAT(Column(rows, &Row::afterRankBonus), ElementsAre(1, 2, 2, 3));
}

TEST(EngineMissionTest, EveryBestPlayerGetsTheBonus) {
  std::vector<Row> rows = Rows({100, 100, 160});
  Row::SetDisconnectRate(rows, {0, 0, 0});
  // Passing is shared by players 0 and 1 with 3 each. For Quick the lower value wins, so 30.5
  // beats 30.55, but 0 does not count as a time. Nobody has a cut, so that award goes to no one.
  const MissionCounts counts = {{0, {{Pass, 3}, {Quick, 30.5f}, {Cut, 0}}},
                                {1, {{Pass, 3}, {Quick, 30.55f}, {Cut, NAN}}},
                                {2, {{Pass, 2}, {Quick, 0}, {Cut, 0}}}};
  const HandCounts moves = {{0, 7}, {1, 7}, {2, 7}};

  const std::vector<Row> before = rows;
  MissionCounts lacking = counts;
  lacking[2].erase(Cut);
  // One missing count, or a player without a move count, leaves out the whole bonus and not just
  // that player's part.
  Row::MissionBonusPoint(rows, lacking, moves);
  Row::MissionBonusPoint(rows, counts, {{0, 7}});
  EXPECT_EQ(rows, before);

  Row::MissionBonusPoint(rows, counts, moves);
  EXPECT_THAT(rows[0].getAward, ElementsAre(Pass, Quick));
  // Each award is worth 50 here: two for player 0, one for player 1. That lifts player 1 to 150,
  // still behind the 160 of player 2.
  EXPECT_THAT(Column(rows, &Row::afterPointBonus), ElementsAre(200, 150, 160));
  EXPECT_THAT(Column(rows, &Row::afterRankBonus), ElementsAre(1, 3, 2));
}

TEST(EngineMissionTest, DrawsOnlyMissionsThatTheRulesAllow) {
  RuleSet rules = RuleSet::CreateDefaultRuleSet();
  rules.Set(RuleType::RevolutionMaster, 0);
  rules.Set(RuleType::StairsMin, 0);
  Random random(1);
  // Fewer than asked for come back when the rules leave too few: 9 are requested below, and 7
  // remain.
  EXPECT_EQ(MissionManager::ChoiceMission(rules, 3, random).size(), 3u);
  EXPECT_THAT(MissionManager::ChoiceMission(rules, 9, random),
              ::testing::UnorderedElementsAre(Double, Triple, Pass, Quick, RankChange, Cut, Bound));
}

TEST(EngineMissionTest, AReceivedMoveCountMayBeMissingOrHuge) {
  MissionManager manager;
  // One more would overflow the int, so the count has to stay at its limit. Player 2 has no entry
  // yet and starts from zero.
  manager.handCounts[1] = INT_MAX;
  for (const int id : {1, 2}) manager.MissionCheck({.type = {CommandType::Pass}}, id);
  EXPECT_EQ(manager.handCounts, HandCounts({{1, INT_MAX}, {2, 1}}));
  EXPECT_TRUE(manager.missionCounts.empty());
}

}  // namespace
}  // namespace diraraz
