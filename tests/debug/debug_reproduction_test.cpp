/*
 * Checks how a pasted replay text is prepared for the table. A call to Reproduction stores the
 * text to resume, may move its last moves to the shared queue, and sets the single mode and the
 * user's player id. The tests then read back the save data, the queue and the table mode without
 * ever building a table. Errors are collected from the log, since the calls themselves report no
 * more than success or failure. The last tests cover renaming the players and printing a rule
 * list.
 */
#include "debug/debug_reproduction.h"

#include <gmock/gmock.h>

#include "base/log.h"
#include "base/string_format.h"
#include "engine/test_round.h"
#include "foundation/save/save_data.h"
#include "session/table_mode.h"
#include "support/frame_test.h"
#include "table/director/reserve_command_manager.h"

namespace diraraz {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using Type = DebugReproduction::Type;

constexpr int kMoves = 10;

// Four players, and ten moves told apart by their turns. Nothing here plays them.
KyokuInit Recorded(const Hands& hands = {"♠3 ♠4", "♥3 ♥4", "♦3 ♦4", "♣3 ♣4"}) {
  KyokuInit record = MakeRecord(hands);
  // The turn numbers 0 to 9 are the only thing the tests compare, so a move can be traced to the
  // save data or to the queue. Players take turns in order, whatever their number.
  for (int turn = 0; turn < kMoves; ++turn) {
    const int player = turn % static_cast<int>(hands.size());
    record.reproductionData.push_back({player, turn, {}, {CommandType::Pass}});
  }
  return record;
}

std::vector<int> Turns(const auto& moves) {
  std::vector<int> turns;
  for (const Command& move : moves) turns.push_back(move.turn);
  return turns;
}

// Half open: TurnsFrom(7, 10) gives 7, 8, 9, and equal bounds give an empty list.
std::vector<int> TurnsFrom(int first, int end) {
  std::vector<int> turns;
  for (int turn = first; turn < end; ++turn) turns.push_back(turn);
  return turns;
}

class DebugReproductionTest : public FrameTest {
 protected:
  static std::deque<Command>& Queue() { return ReserveCommandManager::ReserveCommandList(); }
  static KyokuInit Resumed() {
    return StringFormat::Deserialize<KyokuInit>(SaveData::ReproductionLocalData.Get()).value();
  }

  std::vector<std::string> errors;
  // Declared after errors, which it writes to, so it is removed before that list is destroyed.
  LogListener listener{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  }};
  const std::string text = StringFormat::Serialize(Recorded());
};

TEST_F(DebugReproductionTest, TheHeldBackMovesGoToTheQueueOldestFirst) {
  struct Case {
    Type type;
    const char* heldBack;
    int kept;
  };
  // Holding back 3 of 10 keeps turns 0 to 6 and queues 7 to 9. Spaces around the number are
  // ignored, 99 is cut to the ten moves there are, and -2 counts as 0. FromDeal queues all moves
  // and never reads the number, so "x" does no harm.
  const Case cases[] = {{Type::HoldBack, "3", 7},       {Type::HoldBack, " 10 ", 0},
                        {Type::HoldBack, "99", 0},      {Type::HoldBack, "0", kMoves},
                        {Type::HoldBack, "-2", kMoves}, {Type::FromDeal, "x", 0}};
  for (const auto& [type, heldBack, kept] : cases) {
    // Filled beforehand to show that old moves are replaced, not added to.
    Queue().assign(3, Command{});
    ASSERT_TRUE(DebugReproduction::Reproduction(static_cast<int>(type), text, heldBack, 1))
        << heldBack;
    EXPECT_THAT(Turns(Queue()), ElementsAreArray(TurnsFrom(kept, kMoves))) << heldBack;
    EXPECT_THAT(Turns(Resumed().reproductionData), ElementsAreArray(TurnsFrom(0, kept)));
    EXPECT_TRUE(TableMode::SingleMode());
    EXPECT_EQ(TableMode::PlayerId(), 1);
  }
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(DebugReproductionTest, OnlyTheFirstLineIsPlayed) {
  const int resume = static_cast<int>(Type::Resume);
  ASSERT_TRUE(DebugReproduction::Reproduction(resume, text + "\r\nthe rest\r\n", "", 0));
  EXPECT_EQ(SaveData::ReproductionLocalData.Get(), text);
  EXPECT_THAT(Queue(), testing::IsEmpty());

  // A line that the table cannot read is its to turn down.
  ASSERT_TRUE(DebugReproduction::Reproduction(resume, text + "\nthe rest", "", 0));
  // Only "\r\n" ends the first line. With a bare "\n" the whole text counts as that line and is
  // stored as it stands.
  EXPECT_EQ(SaveData::ReproductionLocalData.Get(), text + "\nthe rest");
  EXPECT_THAT(errors, testing::IsEmpty());

  // Here the first line is empty, which is refused.
  EXPECT_FALSE(DebugReproduction::Reproduction(resume, "\r\n" + text, "", 0));
}

TEST_F(DebugReproductionTest, NothingIsStoredForATextThatCannotBePlayed) {
  KyokuInit stranger = Recorded();
  // The ids of four players run from 0 to 3, so 7 belongs to no seat.
  stranger.player[2].playerId = 7;
  KyokuInit otherDeck = Recorded();
  otherDeck.player[0].startHand->deckSize = 99;

  const std::pair<std::string, const char*> texts[] = {
      {"no replay", "DEFLATE"},
      {StringFormat::BytesToString(std::string(5 << 20, '\x90')), "limit"},
      {StringFormat::Serialize(stranger), "player id 7"},
      {StringFormat::Serialize(otherDeck), "another deck"},
  };
  for (const auto& [bad, reason] : texts) {
    SaveData::ReproductionLocalData.Set("");
    // Filled so that the check below proves a refused text still empties the queue.
    Queue().assign(3, Command{});
    EXPECT_FALSE(DebugReproduction::Reproduction(static_cast<int>(Type::FromDeal), bad, "", 0));
    EXPECT_EQ(SaveData::ReproductionLocalData.Get(), "");
    EXPECT_THAT(Queue(), testing::IsEmpty());
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.back(), HasSubstr(reason));
  }

  errors.clear();
  // Unlike the spaces above, a trailing character makes the number unreadable, and the call fails
  // instead of falling back to 0.
  EXPECT_FALSE(DebugReproduction::Reproduction(static_cast<int>(Type::HoldBack), text, "3つ", 0));
  EXPECT_THAT(errors, ElementsAreArray({"!int.TryParse(3つ, out num)"}));
  EXPECT_EQ(SaveData::ReproductionLocalData.Get(), "");
  // 9 is not the value of a known type.
  EXPECT_FALSE(DebugReproduction::Reproduction(9, text, "", 0));
}

TEST_F(DebugReproductionTest, AUserWithoutASeatTakesThatOfPlayerZero) {
  const std::string three = StringFormat::Serialize(Recorded({"♠3", "♥3", "♦3"}));
  for (const Type type : {Type::Resume, Type::FromDeal}) {
    // Three players have the ids 0 to 2, so id 3 has no seat and falls back to 0 with an error in
    // the log.
    ASSERT_TRUE(DebugReproduction::Reproduction(static_cast<int>(type), three, "", 3));
    EXPECT_EQ(TableMode::PlayerId(), 0);
  }
  // The text cannot be read, so id 2 cannot be confirmed and becomes 0 as well. The call still
  // succeeds, and its error is the third after the two from the loop.
  ASSERT_TRUE(DebugReproduction::Reproduction(static_cast<int>(Type::Resume), "?", "", 2));
  EXPECT_EQ(TableMode::PlayerId(), 0);
  EXPECT_EQ(errors.size(), 3u);
}

TEST_F(DebugReproductionTest, RenamingDealsTheComputerNamesAnew) {
  const auto renamed = DebugReproduction::KyokuInitRename(text);
  ASSERT_TRUE(renamed);
  const KyokuInit record = StringFormat::Deserialize<KyokuInit>(*renamed).value();
  EXPECT_EQ(record.player[0].name, "ゲスト");
  for (int id = 1; id < 4; ++id) EXPECT_THAT(record.player[id].name, HasSubstr("Lv１"));
  EXPECT_EQ(record.reproductionData, Recorded().reproductionData);

  // The renaming expects more than two players and stops at the first one it cannot find.
  EXPECT_FALSE(DebugReproduction::KyokuInitRename(StringFormat::Serialize(Recorded({"♠3", "♥3"}))));
  EXPECT_THAT(errors, ElementsAreArray({HasSubstr("no player 2")}));
}

TEST_F(DebugReproductionTest, ARuleListReadsAsTheCatalogueNamesIt) {
  const auto rule = [](RuleType type) { return std::to_string(static_cast<int>(type)); };
  // The entry without a colon is skipped and the others are still printed. The value -1 reads as
  // endless.
  const std::string list = rule(RuleType::EightCuts) + ":1,bad," + rule(RuleType::RoundMax) + ":-1";
  const auto lines = DebugReproduction::RuleDiffToString(list);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, "EightCuts(８切り) : ＯＮ\nRoundMax(ラウンド数) : エンドレス");

  EXPECT_FALSE(DebugReproduction::RuleDiffToString(""));
  EXPECT_FALSE(DebugReproduction::RuleDiffToString(rule(RuleType::EightCuts) + ":77"));
  EXPECT_FALSE(DebugReproduction::RuleDiffToString("x:1"));
  // Three calls failed but only two errors were logged, so a failure does not always leave a line.
  EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace diraraz
