/*
 * Plays each stored round in two ways from the same record, once by handing its moves to a live GM
 * and once by Replay, and expects the same results at the end. The last test checks that the first
 * two stored rounds follow on from each other.
 */
#include "engine/stored_round.h"

#include <utility>

#include <gmock/gmock.h>

#include "base/record_codec.h"
#include "engine/gm.h"

namespace diraraz {
namespace {

using ::testing::ElementsAre;

GM PlayMoveByMove(KyokuInit record) {
  // Takes the moves out of the record, so that the GM starts a live round and judges each move
  // like a player's.
  const std::vector<Command> moves = std::exchange(record.reproductionData, {});
  GM gm(record, Random(1));
  gm.ChangeSeats();
  gm.CardChenge();
  for (const Command& move : moves) {
    // Checked before each move, so a round that ends too early fails even if moves are left over.
    EXPECT_FALSE(gm.roundEnd) << move.ToString();
    EXPECT_TRUE(gm.AddCommand(move)) << move.ToString();
  }
  return gm;
}

TEST(EngineStoredRoundTest, EachIsALawfulRoundThatEndsOnItsLastMove) {
  for (int index = 0; index < kStoredRoundCount; ++index) {
    SCOPED_TRACE(index);
    const auto record = FromBytes<KyokuInit>(ToBytes(GetStoredRound(index).record));
    const GM played = PlayMoveByMove(record);
    EXPECT_TRUE(played.roundEnd);

    GM replayed(record, Random(1));
    EXPECT_TRUE(replayed.Replay());
    EXPECT_TRUE(replayed.output.empty());
    EXPECT_EQ(replayed.GetRoundEndPlayerData(), played.GetRoundEndPlayerData());
  }
}

TEST(EngineStoredRoundTest, TheFirstEarnsThePointsThatTheSecondStartsWith) {
  std::vector<int> points;
  for (const auto& row : PlayMoveByMove(GetStoredRound(0).record).GetRoundEndPlayerData()) {
    points.push_back(row.afterPoint);
  }
  EXPECT_THAT(points, ElementsAre(125, 72, 57, 92));
  for (const Player& player : GetStoredRound(1).record.player) {
    // Uses the player id as an index, which relies on the result rows being in the order of the
    // ids.
    EXPECT_EQ(player.point, points[player.playerId]);
  }
}

}  // namespace
}  // namespace diraraz
