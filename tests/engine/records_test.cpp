// The forms in which the engine's values are stored, sent and logged.
#include <gmock/gmock.h>

#include "base/record_codec.h"
#include "engine/kyoku_init.h"

namespace diraraz {
namespace {

using namespace std::string_literals;
using enum CommandType;

TEST(EngineRecordsTest, RuleSet) {
  const std::string bytes = ToBytes(RuleSet::CreateDefaultRuleSet());
  // Four header bytes and 0x44 = 68 rules of three bytes each: 4 + 68 × 3 = 208. A default value
  // that needs more than one byte would change this size.
  EXPECT_EQ(bytes.size(), 208u);
  EXPECT_EQ(bytes.substr(0, 7), "\x91\xdc\x00\x44\x92\x00\x03"s);
  EXPECT_EQ(FromBytes<RuleSet>(bytes), RuleSet::CreateDefaultRuleSet());

  // [[[0, 5], nil]]
  const auto sparse = FromBytes<RuleSet>("\x91\x92\x92\x00\x05\xc0"s);
  // The pair sets rule 0 to 5 and the nil entry is passed over. Rules that the bytes do not list
  // still have values, here 4 players and stairs from 3 cards.
  EXPECT_EQ(sparse.Get(RuleType::RoundMax), 5);
  EXPECT_EQ(sparse.Get(RuleType::PlayerCount), 4);
  EXPECT_EQ(sparse.Get(RuleType::StairsMin), 3);
  // As the engine reads them while it plays.
  const RuleValues values(sparse);
  for (int type = 0; type < kRuleSetSize; ++type) {
    EXPECT_EQ(values.Get(RuleType(type)), sparse.Get(RuleType(type))) << ToString(RuleType(type));
  }
}

// A flag reads as on at exactly 1 and as off at exactly 0, the same from a set and from its values.
TEST(EngineRecordsTest, RuleReadings) {
  struct Case {
    int value;
    bool on, off, allEffects;
  };
  // At 2 the rule is neither on nor off, but jokers have all effects. At -1 none of the three
  // readings is true, so code must not take "not on" for "off".
  for (const Case& c : {Case{0, false, true, false}, Case{1, true, false, false},
                        Case{2, false, false, true}, Case{-1, false, false, false}}) {
    RuleSet rules = RuleSet::CreateDefaultRuleSet();
    rules.Set(RuleType::JokerEffect, c.value);
    const RuleValues values(rules);
    for (const auto& [label, on, off, allEffects] :
         {std::tuple{"set", rules.IsOn(RuleType::JokerEffect), rules.IsOff(RuleType::JokerEffect),
                     rules.JokersHaveAllEffects()},
          std::tuple{"values", values.IsOn(RuleType::JokerEffect),
                     values.IsOff(RuleType::JokerEffect), values.JokersHaveAllEffects()}}) {
      EXPECT_EQ(on, c.on) << label << " at " << c.value;
      EXPECT_EQ(off, c.off) << label << " at " << c.value;
      EXPECT_EQ(allEffects, c.allEffects) << label << " at " << c.value;
    }
  }
}

TEST(EngineRecordsTest, Command) {
  EXPECT_EQ(ToBytes(Command{1, 7, {}, {Pass}}), "\x94\x01\x07\x90\x91\x00"s);
  EXPECT_EQ(ToBytes(Command{0, 2, {kWildSymbol, 52}, {Pair}, {22}}),
            "\x94\x00\x02\x92\xd0\x9d\x34\x91\x02"s);
  // Nil in place of a list reads as an empty list.
  EXPECT_EQ(FromBytes<Command>("\x94\x01\x07\xc0\xc0"s), (Command{1, 7}));

  // Neither the id 260 nor the type 33 may pass for a known one.
  const auto foreign = FromBytes<Command>("\x94\x00\x02\x91\xcd\x01\x04\x91\x21"s);
  EXPECT_TRUE(foreign.Cards().empty());
  EXPECT_FALSE(foreign.IsPlay());
  // A list of 25 ids is refused as a whole and not shortened.
  EXPECT_THROW(FromBytes<Command>("\x94\x00\x02\xdc\x00\x19"s + std::string(25, 1) + "\x90"),
               DecodeError);
}

// The start hand is stored as one flag for each card of its deck: card 1 in a deck of 2 gives
// false, true. The mission counts are stored as floats, so the single cut appears as 1.0.
TEST(EngineRecordsTest, KyokuInit) {
  KyokuInit record = {.player = {Player(1, "A", Job::Poor, 200, 0, -1, StartHand{{1}, 2})},
                      .mission = {MissionType::Cut, MissionType::Double}};
  record.missionManager = MissionManager({1}, record.mission);
  record.missionManager->CutMissionCount(1);
  const std::string bytes =
      "\x98\xc0"
      "\x91\x97\xa1\x41\x01\x01\xcc\xc8\x92\xc2\xc3\x00\xff"
      "\x01\x90\xc0\x02\x92\x08\x00"
      "\x92\x81\x01\x82\x08\xca\x3f\x80\x00\x00\x00\xca\x00\x00\x00\x00\x81\x01\x00"s;
  EXPECT_EQ(ToBytes(record), bytes);
  EXPECT_EQ(FromBytes<KyokuInit>(bytes), record);

  // What a short array lacks is zero, and not as in a new record.
  const auto cut = FromBytes<KyokuInit>("\x93\xc0\x91\x96\xc0\x00\x02\x00\xc0\x00\x04"s);
  EXPECT_EQ(cut.round, 4);
  EXPECT_EQ(cut.ver, 0);
  // A new player has -1 here, as the log text of a player below shows, so the decoder must not
  // start from a new player's values.
  EXPECT_EQ(cut.player[0].afterOrder, 0);
}

TEST(EngineRecordsTest, LogTexts) {
  EXPECT_EQ((Command{2, 12, {22, 52}, {Pair, EightCuts}, {22}}).ToString(),
            "[playerId]2 [turn]12 [type]Pair,EightCuts [data]H8,J[jokerTransform]22");
  // The data of this type are ranks and not card ids, so they are logged as plain numbers. As ids
  // they would appear as card names.
  EXPECT_EQ((Command{3, 9, {5, 1}, {TwelveBomberResult}}).GetDataString(),
            "[type]TwelveBomberResult [data]5,1");

  Player player(0, "P0", 0);
  player.hand = {0, 45, 52};
  EXPECT_EQ(player.ToString(), "[name]P0 [playerId]0 [afterOrder]-1 [handString]S3,C1,J");
}

}  // namespace
}  // namespace diraraz
