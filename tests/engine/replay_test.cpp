/*
 * Saves rounds, builds them again from the bytes and checks that the replay of the stored moves
 * reaches the position that was saved. The usual path is a live TestRound, its reproduction
 * record, the bytes, and a second TestRound whose constructor replays the moves. Damage is caught
 * in two stages: the GM constructor throws a DecodeError for a record that cannot make a round,
 * while a bad move is found when the replay comes to it and is told by ReplayFault.
 */
#include <functional>

#include <gmock/gmock.h>

#include "base/record_codec.h"
#include "engine/test_round.h"

namespace diraraz {
namespace {

using R = RuleType;
using ::testing::HasSubstr;

TestRound Resume(const GM& live) {
  return TestRound(FromBytes<KyokuInit>(ToBytes(live.CreateReproductionKyokuInit())));
}

TEST(EngineReplayTest, JokersGetTheirStandInsBack) {
  TestRound seven({"♠5 ♠6 JK ♥3 ♥4", "♣4"}, {{R::SevenSend, 2}});
  seven.Run("♠5 ♠6 JK");
  EXPECT_EQ(Resume(seven).Offer(), "*");

  TestRound five({"♠5 JK ♥3", "♣4", "♣6", "♣7"}, {{R::SkipFive, 1}});
  five.Run("♠5 JK");
  // Two fives skip players 1 and 2. If the joker no longer counted as a five, only player 1 would
  // be skipped and player 2 would be in control.
  EXPECT_EQ(Resume(five).InControl(), 3);
}

// A simulation lists fewer runs with jokers, but a stored run still takes its stand-ins from every
// run that the round might have offered, so the replay reaches the position that was saved.
TEST(EngineReplayTest, ASimulationRestoresStandInsOfRunsThatItDoesNotOffer) {
  TestRound live({"♠3 ♠4 ♠5 JK", "♥5 ♥6 ♥7"}, {{R::StairsOverlap, 1}});
  live.Run("♠3 ♠4 JK");
  ASSERT_EQ(Describe(live.board.ba.back()), "S3 S4 J=8");
  const TestRound simulated(FromBytes<KyokuInit>(ToBytes(live.CreateReproductionKyokuInit())),
                            /*simulationMode=*/true);
  EXPECT_EQ(Describe(simulated.board.ba.back()), "S3 S4 J=8");
  EXPECT_EQ(simulated.Offer(), live.Offer());
  EXPECT_EQ(simulated.Offer(), "-");
}

TEST(EngineReplayTest, OutputsOnlyThePositionReached) {
  TestRound live({"♠4 ♠9", "♥5 ♥3"}, {});
  live.Run("♠4, ♥5");
  const TestRound resumed = Resume(live);
  // One record tells that player 0 is in control and the last one carries the moves on offer. The
  // replayed moves themselves leave no record, or the host would show them again.
  ASSERT_EQ(resumed.output.size(), 2u);
  EXPECT_EQ(resumed.output.front().boardEvent, BoardEvent(0, {BoardEventType::ControlStart}));
  EXPECT_EQ(resumed.output.back().receiver, live.receiver);
}

// The host then asks for the next round's record itself.
TEST(EngineReplayTest, ARoundThatTheReplayEndsOutputsNothing) {
  TestRound live({"♠4 ♠9", "♥5 ♥3"}, {});
  // ♠9 is the last card of player 0, which ends a round of two.
  live.Run("♠4, ♥5, ♠9");
  ASSERT_TRUE(live.roundEnd);
  TestRound resumed = Resume(live);
  EXPECT_TRUE(resumed.roundEnd);
  EXPECT_FALSE(resumed.reproductionMode);
  EXPECT_TRUE(resumed.output.empty());
  // The missions are left out: the replay counts none of them again.
  const std::optional<KyokuInit> next = resumed.CreateNextRoundKyokuInit();
  const std::optional<KyokuInit> expected = live.CreateNextRoundKyokuInit();
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->player, expected->player);
  EXPECT_EQ(next->beforeNagare, expected->beforeNagare);
}

TEST(EngineReplayTest, StoredMovesAreIgnoredWhenTheRoundIsDealt) {
  KyokuInit record = MakeRecord({"♠4", "♥5"});
  // Without start hands the constructor deals new ones, and the stored move need not fit those.
  for (Player& player : record.player) player.startHand.reset();
  record.reproductionData = {{0, 2, Cards("♠4"), {CommandType::One}}};
  EXPECT_FALSE(GM(record, Random(1)).reproductionMode);
}

// Two jokers alone have no natural card that tells their rank. The replay still takes such a play,
// even with the turn number 99, and the next player must at least be able to pass.
TEST(EngineReplayTest, AnUnlawfulPlayOfJokersAloneCanStillBeAnswered) {
  KyokuInit record = MakeRecord({"JK JK2 ♠3", "♥4 ♥5 ♦5"});
  for (const CommandType shape : {CommandType::Pair, CommandType::Stairs}) {
    record.reproductionData = {{0, 99, Cards("JK JK2"), {shape}}};
    EXPECT_EQ(TestRound(record).Offer(), "-");
  }
}

TEST(EngineReplayTest, AReplayThatEndsInsideTheExchangeOffersWhatIsStillOpen) {
  KyokuInit record = MakeRecord({"♠4 ♠9", "♥5 ♥3"}, {{R::CardChengeMaster, 1}},
                                {Job::GreatMillionaire, Job::GreatPoor});
  // Only the gift of player 0 is stored. The resumed round must still wait for player 1, whose
  // strongest card is ♥5.
  record.reproductionData = {{0, 1, Cards("♠4"), {CommandType::CardChenge}}};
  const TestRound round(record);
  EXPECT_EQ(Describe(round.output.back().receiver), "H5");
}

TEST(EngineReplayTest, StopsAtADamagedMove) {
  using enum CommandType;
  // Each move breaks one thing. ♥5, for example, exists but is in the hand of player 1, and the
  // last one claims a seven's effect for a ♠4.
  const std::vector<std::pair<Command, const char*>> cases = {
      {{2, 2, Cards("♠4"), {One}}, "no such player"},
      {{0, 2, Cards("♠4"), {}}, "no type"},
      {{0, 2, {}, {One}}, "no cards"},
      {{0, 2, Cards("♥5"), {One}}, "not held"},
      {{0, 2, Cards("♠4 ♠4"), {Pair}}, "twice"},
      {{0, 2, Cards("♠4"), {One, SevenSend}}, "cannot go on"},
  };
  for (const auto& [move, reason] : cases) {
    KyokuInit record = MakeRecord({"♠4 ♠9", "♥5 ♥3"}, {{R::SevenSend, 1}});
    record.reproductionData = {move};
    // A plain GM, because the constructor of TestRound would go on to the seats and the exchange
    // after the failed replay.
    GM gm(record, Random(1));
    EXPECT_FALSE(gm.UpdateReproduction());
    EXPECT_FALSE(gm.reproductionMode);
    EXPECT_THAT(gm.ReplayFault().value_or(""), HasSubstr(reason));
    // A failed replay offers nothing, so nobody can play on from a position reached halfway.
    EXPECT_TRUE(gm.receiver.empty());
  }
}

TEST(EngineReplayTest, RefusesADamagedRecordWithAReason) {
  // Clears both hands, because a record with only one of them is refused earlier or for another
  // reason, "only some".
  const auto undeal = [](KyokuInit& r) { r.player[0].startHand = r.player[1].startHand = {}; };
  // Each change is made to a fresh copy of the sound record. Some rest on its cards: id 4 is the
  // ♠4 that player 0 already holds, and a lone joker is too few because the poor may not give
  // jokers under these rules.
  const std::vector<std::pair<std::function<void(KyokuInit&)>, const char*>> cases = {
      {[](auto& r) { r.reproductionData.resize(5000); }, "too many moves"},
      {[](auto& r) { r.mission.resize(5000); }, "too many missions"},
      {[](auto& r) { r.ruleSet.reset(); }, "no rule set"},
      {[](auto& r) { r.ruleSet->Set(R::PlayerCount, 0); }, "PlayerCount"},
      {[](auto& r) { r.ruleSet->Set(R::JokerCount, 3); }, "JokerCount"},
      {[&](auto& r) { undeal(r), r.ruleSet->Set(R::BlindCard, 3); }, "BlindCard"},
      {[](auto& r) { r.player.clear(); }, "0 players"},
      {[](auto& r) { r.player[1].playerId = 0; }, "player id"},
      {[](auto& r) { r.player[1].playerId = 2; }, "player id"},
      {[](auto& r) { r.player[1].job = Job(5); }, "unknown job"},
      {[](auto& r) { r.player[0].startHand.reset(); }, "only some"},
      {[](auto& r) { r.player[1].startHand.reset(); }, "only some"},
      {[](auto& r) { r.player[1].startHand->deckSize = 53; }, "another deck"},
      {[](auto& r) { r.player[1].startHand->cards.Add(4); }, "twice"},
      {[](auto& r) { r.player[0].startHand->cards = {}; }, "no cards"},
      {[](auto& r) { r.player[1].job = Job::Commoner; }, "jobs"},
      {[](auto& r) { r.player[1].startHand->cards = {kFirstJoker}; }, "too few"},
  };
  const KyokuInit sound =
      MakeRecord({"♠4 ♠9", "♥5"}, {{R::CardChengeMaster, 1}, {R::CardChengePoorJoker, 0}},
                 {Job::GreatMillionaire, Job::GreatPoor});
  // If the record had a fault of its own, the cases below could be refused for that and prove
  // nothing.
  EXPECT_EQ(sound.FindFault(), std::nullopt);
  for (const auto& [damage, reason] : cases) {
    KyokuInit record = sound;
    damage(record);
    EXPECT_THAT([&] { GM(record, Random(1)); },
                ::testing::ThrowsMessage<DecodeError>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace diraraz
