/*
 * Plays short scripted rounds through the engine and checks the records, hands, jobs and effects
 * they leave. A round is built from the hands of players 0, 1 and so on, plus house rules; Run
 * then plays a comma-separated script, with "-" for a pass. Afterwards the output holds the
 * records of the last move only, so checking an earlier move means running the script in parts.
 * Discarded cards appear as ids: (number - 3) * 4 plus 0 to 3 for ♠, ♣, ♥, ♦, where the ace counts
 * as 14 and the 2 as 15; JK is 52.
 */
#include "engine/gm.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/test_round.h"
#include "engine/time_setting.h"

namespace diraraz {
namespace {

using enum Job;
using R = RuleType;
using E = BoardEventType;
using ::testing::Contains;
using ::testing::ElementsAre;

BoardEvent At(int value, BoardEventTypes types) { return {value, types}; }

// One letter a record: state, event, command, receiver, wait, log, round-end data, or a dot.
std::string Kinds(const GM& gm) {
  std::string kinds;
  for (const OutPut& record : gm.output) {
    if (record.state) kinds += 's';
    if (record.boardEvent) kinds += 'e';
    if (!record.command.empty()) kinds += 'c';
    if (!record.receiver.empty()) kinds += 'r';
    if (record.serverEffectWait > 0) kinds += 'w';
    if (record.log) kinds += 'l';
    if (record.roundEndData) kinds += 'd';
    if (kinds.empty()) kinds += '.';
  }
  return kinds;
}

TEST(EngineGMTest, ReportsARoundInOrder) {
  TestRound round({"♠4 ♠9", "♥5 ♥3"}, {});
  EXPECT_EQ(Kinds(round), ".sessre");
  EXPECT_THAT(round.Events(), ElementsAre(At(50, {E::Blindcard}), At(0, {E::ControlStart})));
  // The opening move belongs to turn 2, so commands written by hand for it carry 2 in their second
  // field.
  EXPECT_EQ(round.Turn(), 2);

  round.Run("♠4");
  EXPECT_EQ(Kinds(round), "eceer");
  EXPECT_THAT(round.Events(),
              ElementsAre(At(0, {E::ControlEnd}), At(0, {}), At(1, {E::ControlStart})));
  EXPECT_EQ(Describe(round.output.back().nextAutoCommand), "H5");

  // There is one c although two moves were run, since only the ♠9 is still in the output. It
  // empties player 0's hand, which ranks player 0 first and leaves player 1 last, so the round
  // ends within the same move.
  round.Run("♥5, ♠9");
  EXPECT_EQ(Kinds(round), "eceeeesed");
  EXPECT_THAT(round.Events(),
              ElementsAre(At(0, {E::ControlEnd}), At(0, {}), At(0, {E::FinishGreatMillionaire}),
                          At(1, {E::Cut}), At(1, {E::FinishGreatPoor}), At(1, {E::RoundEnd})));

  const KyokuInit next = *round.output.back().roundEndData->nextKyokuInit;
  EXPECT_EQ(next.round, 2);
  EXPECT_EQ(next.player[0], Player(0, "P0", GreatMillionaire, 101, 0, -1, std::nullopt));
  // These are the plays in order, ♠4 = 4, ♥5 = 10 and ♠9 = 24, and then the ♥3 = 2 that the loser
  // still held.
  EXPECT_THAT(std::vector(next.beforeNagare->end() - 4, next.beforeNagare->end()),
              ElementsAre(4, 10, 24, 2));
}

TEST(EngineGMTest, TheLastRoundEndsTheGame) {
  // With RoundMax 3, round 2 has a successor and round 3 has none. With -1 the game is still going
  // after round 4 but ends with round 6.
  for (const auto& [roundMax, number, last] :
       {std::tuple(3, 2, false), {3, 3, true}, {-1, 4, false}, {-1, 6, true}}) {
    KyokuInit record = MakeRecord({"♠4", "♥5"}, {{R::RoundMax, roundMax}});
    record.round = number;
    TestRound round(record);
    round.Run("♠4");
    const RoundEndData& data = *round.output.back().roundEndData;
    EXPECT_EQ(round.gameEnd, last);
    EXPECT_EQ(data.shukyoku, last);
    // The next round's record must be present exactly when the game goes on.
    EXPECT_NE(data.nextKyokuInit.has_value(), last);
  }
}

TEST(EngineGMTest, ARefusedMoveChangesNothing) {
  using enum CommandType;
  TestRound round({"♠4 ♥4 ♠8", "♥5 ♥3"}, {});
  // Copying into a GM keeps just the engine's part of the TestRound, which is enough for the
  // comparisons below.
  const GM before = round;
  // The commands fail, in turn, for a past turn, a player who is not in control, two unknown
  // player ids, a card that is not held, an 8 without its EightCuts type, no type at all, one card
  // named twice, a pass on an empty field, and a wild symbol in place of a real card.
  const std::vector<Command> refused = {
      {0, 1, Cards("♠4"), {One}},   {1, 2, Cards("♥5"), {One}},     {7, 2, Cards("♠4"), {One}},
      {-1, 2, Cards("♠4"), {One}},  {0, 2, Cards("♥5"), {One}},     {0, 2, Cards("♠8"), {One}},
      {0, 2, Cards("♠4"), {}},      {0, 2, Cards("♠4 ♠4"), {Pair}}, {0, 2, {}, {Pass}},
      {0, 2, {kWildSymbol}, {One}},
  };
  for (const Command& move : refused) EXPECT_FALSE(round.AddCommand(move)) << move.ToString();
  EXPECT_TRUE(round.Players() == before.Players());
  EXPECT_TRUE(round.effect == before.effect);
  EXPECT_EQ(round.receiver, before.receiver);
  EXPECT_EQ(round.missionManager, before.missionManager);
  EXPECT_EQ(round.output.size(), before.output.size());
  EXPECT_EQ(round.Turn(), before.Turn());

  // The types may come in any order, and the engine's own are recorded.
  EXPECT_TRUE(round.AddCommand({0, 2, Cards("♠8"), {EightCuts, One}}));
  EXPECT_EQ(round.board.reproductionData.back().type, CommandTypes({One, EightCuts}));
}

TEST(EngineGMTest, ACopyPlaysOnByItself) {
  TestRound round({"♠4 ♠9", "♥5 ♥3"}, {});
  TestRound copy = round;
  copy.Mute();
  // The first offer moves the copy on to player 1, while the original still waits for player 0
  // with both cards. If the two shared any player state, the last checks would fail.
  ASSERT_TRUE(copy.AddCommand(copy.receiver.front()));
  EXPECT_TRUE(copy.output.empty());
  EXPECT_EQ(copy.CurrentPlayer(), copy.GetPlayer(1));
  EXPECT_EQ(round.InControl(), 0);
  EXPECT_EQ(round.GetPlayer(0)->GetHandString(), "S4,S9");
}

TEST(EngineGMTest, PassesTheTurnOn) {
  struct Case {
    const char* name;
    HouseRules rules;
    const char* script;
    int inControl;
    bool fieldIsEmpty;
  };
  // Player 0 opens each script. With FinishCuts off, the ♠2 stays to be beaten after player 2 goes
  // out with it: player 0 passes, then player 1, and the field clears. Its owner is gone, so the
  // lead falls to the next player, 0.
  const std::vector<Case> cases = {
      {"round the table", {}, "♠9, -", 2, false},
      {"all have passed", {}, "♠9, -, -", 0, true},
      {"an 8 clears", {}, "♠8", 0, true},
      {"unless 4s may stop it", {{R::EightCutsFourCunter, 1}}, "♠8", 1, false},
      {"and they do", {{R::EightCutsFourCunter, 1}}, "♠8, ♠4 ♥4", 1, true},
      {"a 9 reverses", {{R::ReverseNine, 1}}, "♠9", 2, false},
      {"a 5 skips", {{R::SkipFive, 1}}, "♠5", 2, false},
      {"two skip everybody", {{R::SkipFive, 1}}, "♠5 ♥5", 0, true},
      {"going out clears", {}, "♠9, -, ♠2", 0, true},
      {"or leaves the play to be beaten", {{R::FinishCuts, 0}}, "♠9, -, ♠2, -", 1, false},
      {"and then the next player leads", {{R::FinishCuts, 0}}, "♠9, -, ♠2, -, -", 0, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Among three players, two 5s step over players 1 and 2, so the turn comes back to player 0
    // and the field clears.
    TestRound round({"♠5 ♥5 ♠8 ♠9", "♠4 ♥4 ♠K", "♠2"}, each.rules);
    round.Run(each.script);
    EXPECT_EQ(round.InControl(), each.inControl);
    EXPECT_EQ(round.board.ba.empty(), each.fieldIsEmpty);
  }
}

TEST(EngineGMTest, APowerfulElevenBackLastsOneMoreField) {
  TestRound round({"♠J ♣J ♥J ♠8 ♠3", "♠4"}, {{R::ElevenBackPowerful, 1}});
  round.Run("♠J ♣J ♥J");
  EXPECT_THAT(round.Events(), Contains(At(0, {E::ElevenBackPowerful})));
  // The pass clears the field, yet the reversal holds for the field that follows. The ♠8 clears
  // that one by itself, and only then is the order normal again.
  round.Run("-");
  EXPECT_FALSE(round.effect.NormalOrder());
  round.Run("♠8");
  EXPECT_TRUE(round.effect.NormalOrder());
}

TEST(EngineGMTest, ShowsTheEffectsOfAPlayInTheirOrder) {
  TestRound round({"♠9 ♠10 ♠J ♠Q ♠K ♥3", "♥4 ♥5 ♥6 ♥7 ♥8 ♣4", "♦4"},
                  {{R::ReverseNine, 1}, {R::ReverseTwelve, 1}, {R::SkipThirteen, 1}});
  round.Run("♠9 ♠10 ♠J ♠Q ♠K");
  // The 9 and the queen do not cancel each other: one reversal is shown and the turn runs
  // backwards from player 0. The king therefore skips player 2, and control reaches player 1.
  EXPECT_THAT(
      round.Events(),
      ElementsAre(At(0, {E::ControlEnd}),
                  At(0, {E::Revolution, E::NineReverse, E::Stairs, E::ThirteenSkip, E::Elevenback}),
                  At(2, {E::Skip}), At(1, {E::ControlStart})));

  TestRound binds({"♠4 ♥3", "♠5 ♣3"}, {{R::BoundNumber, 1}});
  binds.Run("♠4, ♠5");
  // Two binds set by the same play share one event, the suit before the number.
  EXPECT_THAT(binds.Events(), Contains(At(1, {E::BoundSult, E::BoundNumber})));
}

TEST(EngineGMTest, ChoicesAreAskedForInTurnEvenAfterACut) {
  TestRound round({"♠7 ♠8 ♠9 ♠10 ♥3 ♥4 ♥6", "♣4"}, {{R::SevenSend, 2}, {R::TenThrow, 2}});
  // The 8 in this run cuts the field, but player 0 still owes one card to send for the 7 and one
  // to throw for the 10. The send is asked for first.
  round.Run("♠7 ♠8 ♠9 ♠10");
  EXPECT_EQ(round.Events().back(), At(0, {E::SevenSend}));
  EXPECT_EQ(Describe(round.output.back().nextAutoCommand), "H3");
  EXPECT_EQ(TimeSetting::PushEffectTime(E::SevenSend, round), 0);

  // The ♥4 goes to the next player's hand and the ♥3, id 2, to the nagare. Only then does player 0
  // lead on the empty field, so the offer is the ♥6 with no pass.
  round.Run("♥4, ♥3");
  EXPECT_EQ(round.GetPlayer(1)->GetHandString(), "C4,H4");
  EXPECT_EQ(round.board.nagare.back(), 2);
  EXPECT_EQ(round.Offer(), "H6");
}

TEST(EngineGMTest, AWrongAnswerTakesATurnAndIsAskedForAgain) {
  TestRound round({"♠7 ♥3 ♥4", "♣4"}, {{R::SevenSend, 2}});
  round.Run("♠7");
  EXPECT_EQ(TimeSetting::PushEffectTime(E::SevenSend, round), TimeSetting::kPushEffectWait);
  // The ♦2 is not in the hand. It is logged as an error and still uses up a turn: the ♠7 took the
  // round from 2 to 3, and this answer takes it to 4.
  round.Run("♦2");
  EXPECT_TRUE(round.output.front().log->isError);
  EXPECT_EQ(round.Turn(), 4);
  EXPECT_EQ(round.Offer(), "*");
  // A round rebuilt from the saved record must ask the same thing, so a choice that is still owed
  // has to survive saving.
  EXPECT_EQ(TestRound(round.CreateReproductionKyokuInit()).receiver, round.receiver);
}

TEST(EngineGMTest, ABomberTakesItsFacesFromEveryHand) {
  TestRound round({"♠Q ♥Q ♠A ♠3", "♥A JK", "♦A ♦4"}, {{R::TwelveBomber, 2}});
  round.Run("♠Q ♥Q, ♠A JK");
  EXPECT_EQ(Kinds(round).substr(0, 4), "ecwe");
  // The answer names an ace and a joker, so ♠A, ♥A, JK and ♦A (44, 46, 52, 47) leave hand by hand.
  // The two queens that were played (36, 38) come after them.
  EXPECT_THAT(round.board.nagare, ElementsAre(44, 46, 52, 47, 36, 38));
  // Player 1 loses both cards to the bomber and so goes out first, without having played. The
  // others keep one card each.
  EXPECT_THAT(round.NextJobs(), ElementsAre(std::nullopt, GreatMillionaire, std::nullopt));
}

TEST(EngineGMTest, TheGreatMillionaireFallsWhenAnotherIsFirst) {
  TestRound round({"♠4", "♥5 JK", "♣6", "♦7"}, {{R::Fall, 1}},
                  {Poor, GreatMillionaire, Millionaire, GreatPoor});
  round.Run("♠4");
  EXPECT_THAT(round.Events(), Contains(At(0, {E::Fall})));
  EXPECT_EQ(round.GetPlayer(1)->jobRank, 4);
  // The four cards in all hands count, the faller's own included: 55 + 3.2 - 10.
  EXPECT_EQ(round.GetPlayer(1)->nextPoint, 48);
  // The faller's hand, ♥5 = 10 and JK = 52, is laid down before the ♠4 that caused the fall.
  // Player 1 is then out of play, so control passes straight to player 2.
  EXPECT_THAT(round.board.nagare, ElementsAre(10, 52, 4));
  EXPECT_EQ(round.InControl(), 2);
}

TEST(EngineGMTest, AGreatPoorWhoIsFirstTurnsEveryJobOver) {
  KyokuInit record = MakeRecord({"♠4", "♥5", "♣6", "♦7"}, {{R::Rise, 1}, {R::Fall, 1}},
                                {GreatPoor, GreatMillionaire, Millionaire, Poor});
  record.missionManager = MissionManager({0, 1, 2, 3}, {MissionType::RankChange});
  TestRound round(record);
  round.Run("♠4");
  EXPECT_TRUE(round.roundEnd);
  // The old order is mirrored: first and last change places, and so do the two in the middle. That
  // settles every job, so the round is over after one card.
  EXPECT_THAT(round.NextJobs(), ElementsAre(GreatMillionaire, GreatPoor, Poor, Millionaire));
  const MissionManager counted = *round.CreateNextRoundKyokuInit()->missionManager;
  // A change counts by its distance: from first to fourth is 3, from second to third is 1.
  EXPECT_EQ(counted.GetPlayerMissionCount(1).at(MissionType::RankChange), 3);
  EXPECT_EQ(counted.GetPlayerMissionCount(2).at(MissionType::RankChange), 1);
}

TEST(EngineGMTest, ForbiddenFinishes) {
  using enum BanType;
  struct Case {
    HouseRules rules;
    const char* hand;
    const char* script;
    BanType ban;
  };
  // clang-format off
  const std::vector<Case> cases = {
    {{{R::BanMaster, 0}}, "♠2", "♠2", None},
    {{}, "♠2 ♥2", "♠2 ♥2", BanStrongCard},
    {{}, "♠K ♠A ♠2", "♠K ♠A ♠2", None},
    {{{R::BanStrongCard, 2}}, "♠K ♠A ♠2", "♠K ♠A ♠2", BanStrongCard},
    // The play's own revolution has already made the 3 the strongest card.
    {{}, "♠3 ♣3 ♥3 ♦3", "♠3 ♣3 ♥3 ♦3", BanStrongCard},
    {{}, "JK", "JK", BanJoker},
    {{}, "♠9 JK", "♠9 JK", None},
    {{{R::BanJoker, 2}, {R::Omen, 1}}, "♠6 ♥6 JK", "♠6 ♥6 JK", None},
    {{{R::BanSpadeThree, 2}}, "♠3 ♥3", "♠3 ♥3", BanSpadeThree},
    {{{R::BanEightCut, 1}}, "♠8", "♠8", BanEightCut},
    {{{R::BanEightCut, 1}}, "♠6 ♠7 ♠8", "♠6 ♠7 ♠8", None},
    {{{R::BanElevenBack, 2}}, "♠9 ♠10 ♠J", "♠9 ♠10 ♠J", BanElevenBack},
    {{{R::SevenSend, 1}, {R::BanSevenSend, 1}}, "♠7 ♠2", "♠7, ♠2", BanSevenSend},
    {{{R::TenThrow, 1}, {R::BanTenThrow, 1}}, "♠10 ♠2", "♠10, ♠2", BanStrongCard},
    {{{R::TenThrow, 1}, {R::BanTenThrow, 1}, {R::BanNotThrow, 1}}, "♠10 ♠2", "♠10, ♠2", BanTenThrow},
    {{{R::TwelveBomber, 1}}, "♠Q ♠2", "♠Q, ♠2", BanStrongCard},
    {{{R::TwelveBomber, 1}, {R::BanTwelveBomber, 1}}, "♠Q ♠9", "♠Q, ♠9", BanTwelveBomber},
  };
  // clang-format on
  for (Case each : cases) {
    SCOPED_TRACE(each.script);
    // The switch goes in front so that a case's own BanMaster comes later and wins, as the first
    // case needs. It is put into a copy, so the table stays as written.
    each.rules.insert(each.rules.begin(), {R::BanMaster, 1});
    TestRound round({each.hand, "♦4", "♦5"}, each.rules);
    round.Run(each.script);
    EXPECT_EQ(round.GetPlayer(0)->banType, each.ban);
    // A forbidden finish costs the first place at once: the player becomes GreatPoor although
    // nobody else has gone out.
    EXPECT_EQ(round.GetPlayer(0)->nextJob, each.ban == None ? GreatMillionaire : GreatPoor);
    // The table shows why before it shows the rank.
    const std::vector<BoardEvent> events = round.Events();
    const auto ban = std::ranges::find(events, At(0, {E::Ban}));
    EXPECT_EQ(ban != events.end(), each.ban != None);
    // Without a ban the search gives the end iterator, which must not be advanced or read.
    if (ban != events.end()) {
      EXPECT_EQ(*std::next(ban), At(0, {E::FinishGreatPoor}));
    }
  }
}

TEST(EngineGMTest, CountsTheMissionsOfTheGame) {
  using enum MissionType;
  KyokuInit record = MakeRecord({"♠4 ♥4 ♠5 ♠K", "♠6 ♥3"});
  // Double is listed twice, but the counts are kept by type, so one pair still counts as 1.
  record.mission = {Pass, Double, Bound, Cut, Double};
  TestRound round(record);
  round.Run("♠4 ♥4, -, ♠5, ♠6");
  // Player 1's pass clears the field, and that cut is counted for player 0. The ♠6 on the ♠5 then
  // repeats the suit, which gives player 1 the bind.
  EXPECT_EQ(round.missionManager.missionCounts,
            MissionCounts({{0, {{Pass, 0}, {Double, 1}, {Bound, 0}, {Cut, 1}}},
                           {1, {{Pass, 1}, {Double, 0}, {Bound, 1}, {Cut, 0}}}}));
  // Both players have had two turns; a pass counts as one.
  EXPECT_EQ(round.missionManager.handCounts, HandCounts({{0, 2}, {1, 2}}));
}

}  // namespace
}  // namespace diraraz
