/*
 * Plays series of online games through SameOpponentWatch::Count and checks when meeting an
 * opponent again is reported. Count keeps its state in SaveData, the streak in CombinationCounter
 * and the last game's names in LastOnlinePlayerName, so calls within a test build on one another
 * and their order matters. The player's own name is left out of the comparison.
 */
#include "lobby/home/same_opponent_watch.h"

#include <gmock/gmock.h>

#include "base/outside_text.h"
#include "foundation/save/save_data.h"
#include "lobby/home/fake_lobby_room.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using testing::ElementsAre;

class SameOpponentWatchTest : public FrameTest {
 protected:
  static std::optional<SameOpponentWatch::Suspicion> Game(std::vector<std::string> opponents) {
    std::vector<RoomMember> members = {Seated(0, "me")};
    for (std::size_t i = 0; i < opponents.size(); ++i) {
      members.push_back(Seated(static_cast<int>(i) + 1, opponents[i]));
    }
    return SameOpponentWatch::Count(members, members[0], /*threshold=*/2);
  }
};

TEST_F(SameOpponentWatchTest, GamesInARowWithASharedOpponentAreReportedAtTheThreshold) {
  EXPECT_EQ(Game({"a", "b"}), std::nullopt);
  EXPECT_EQ(Game({"b", "c", ""}), std::nullopt);
  EXPECT_EQ(SaveData::CombinationCounter.Get(), 1);
  // The second game shared b and made the streak 1; this one shares c and makes it 2, the
  // threshold, so it is reported and the counter starts over. c sits here twice but is named once.
  const auto suspicion = Game({"c", "c", "d"});
  ASSERT_TRUE(suspicion);
  EXPECT_EQ(suspicion->counter, 2);
  EXPECT_THAT(suspicion->sharedNames, ElementsAre("c"));
  EXPECT_EQ(SaveData::CombinationCounter.Get(), 0);
  EXPECT_EQ(SameOpponentWatch::ReportText(*suspicion, "room-1"),
            "counter 2 \nroomId room-1 \nnames c \n");
  EXPECT_THAT(SaveData::LastOnlinePlayerName.Get(), ElementsAre("c", "c", "d"));

  // The reported game is still compared with: d carries over and gives 1, e is new and clears the
  // streak.
  EXPECT_EQ(Game({"d"}), std::nullopt);
  EXPECT_EQ(SaveData::CombinationCounter.Get(), 1);
  EXPECT_EQ(Game({"e"}), std::nullopt);
  EXPECT_EQ(SaveData::CombinationCounter.Get(), 0);
}

// The names stay in the save, so a peer's text is kept only as far as a name goes; the same
// long name is still known again.
TEST_F(SameOpponentWatchTest, KeepsOnlyAsMuchOfANameAsANameMayHave) {
  // About two million characters. The saved name is the cut one, so a new name must be cut before
  // it is compared, or the third game would not reach 2.
  const std::string huge(2 << 20, 'x');
  EXPECT_EQ(Game({huge}), std::nullopt);
  EXPECT_EQ(Game({huge}), std::nullopt);
  const auto suspicion = Game({huge});
  ASSERT_TRUE(suspicion);
  EXPECT_THAT(suspicion->sharedNames, ElementsAre(BoundedText(huge, kNameLimit)));
  EXPECT_THAT(SaveData::LastOnlinePlayerName.Get(), ElementsAre(BoundedText(huge, kNameLimit)));
}

TEST_F(SameOpponentWatchTest, AThresholdOfZeroWatchesNothing) {
  SaveData::LastOnlinePlayerName.Set({"a"});
  const std::vector<RoomMember> members = {Seated(0, "me"), Seated(1, "a")};
  EXPECT_EQ(SameOpponentWatch::Count(members, members[0], 0), std::nullopt);
  EXPECT_THAT(SaveData::LastOnlinePlayerName.Get(), ElementsAre("a"));
}

}  // namespace
}  // namespace diraraz
