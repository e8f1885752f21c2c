/*
 * Plays a script and compares the whole offer that follows with a string, so both the moves and
 * their order are fixed. In it "-" is a pass, "*" a card still to be chosen and "none" the choice
 * of no card. Cards are a suit letter and a number, with 1 for the ace, and + adds a command type.
 * J= is a joker with the id it stands for, (number - 3) * 4 plus the suit's place in S, C, H, D:
 * J=22 is the ♥8. Ids 52 and 53 are the jokers themselves.
 */
#include "engine/lawful_commands.h"

#include <gmock/gmock.h>

#include "engine/test_round.h"

namespace diraraz {
namespace {

using enum RuleType;
using ::testing::HasSubstr;
using ::testing::Not;

// After `script`, the offer is exactly `offer`, in that order.
struct Case {
  const char* name;
  HouseRules rules;
  Hands hands;
  // An empty script leaves the opening offer to be checked.
  const char* script;
  const char* offer;
};

void Check(const std::vector<Case>& cases) {
  for (const Case& each : cases) {
    // The cases share one check, so a failure could not be told apart without the name.
    SCOPED_TRACE(each.name);
    TestRound round(each.hands, each.rules);
    round.Run(each.script);
    EXPECT_EQ(round.Offer(), each.offer);
  }
}

// clang-format off
TEST(EngineLawfulCommandsTest, Singles) {
  // The ♠5 on the ♠4 repeats the suit, so by default the ♥9 may no longer answer. With BoundCount
  // 2 one match is not enough, and both 9s stay. In reversed order a lone joker is listed as id 0,
  // the ♠3, which is the strongest card there.
  Check({
    {"only stronger cards, and a joker", {}, {"♠9 ♠3", "♥4 ♥9 ♥10 JK"}, "♠9", "-, H10, J=52"},
    {"a jack reverses the order", {}, {"♠J ♠3", "♥4 ♥Q JK2"}, "♠J", "-, H4, J=0"},
    {"no joker on a joker", {}, {"JK ♥3", "♠3 ♠2 JK2"}, "JK", "-"},
    {"but the spade 3", {{JokerCounterSpadeThree, 1}}, {"JK ♥3", "♠3 ♠2"}, "JK",
     "-, S3 +JokerCounterSpadeThree"},
    {"a suit bind spares the joker", {}, {"♠4 ♠9 ♥9 JK", "♠5 ♥3"}, "♠4, ♠5", "-, S9, J=52"},
    {"a bind that takes two matches", {{BoundCount, 2}}, {"♠4 ♠9 ♥9", "♠5 ♥3"}, "♠4, ♠5",
     "-, S9, H9"},
    {"a number bind", {{BoundNumber, 1}}, {"♠4 ♣6 ♥9", "♥5 ♥3"}, "♠4, ♥5", "-, C6"},
    {"the tight bind", {{BoundSult, 0}, {BoundSultAndNumber, 1}}, {"♠4 ♠6 ♣6 ♠9", "♠5 ♥3"},
     "♠4, ♠5", "-, S6"},
    {"the tight bind needs both", {{BoundSult, 0}, {BoundSultAndNumber, 1}},
     {"♠3 ♣6 ♠9", "♠5 ♥3"}, "♠3, ♠5", "-, C6, S9"},
    {"a down number", {{DownNumber, 1}}, {"♠6 ♠3", "♠5 ♥5 ♥7"}, "♠6", "-, S5 +DownNumber, H7"},
    {"a strict one binds", {{DownNumber, 2}}, {"♠6 ♠4 ♠9", "♠5 ♥7"}, "♠6, ♠5",
     "-, S4 +DownNumber"},
    {"who has passed stays out", {{Pass, 0}}, {"♠4 ♣7 ♠3", "♥2 ♥3", "♦5 ♦3"}, "♠4, -, ♦5, ♣7",
     "-"},
  });
}

TEST(EngineLawfulCommandsTest, GroupsAndCounters) {
  // Stopping 8s takes two 4s for each: two 8s need four, so the joker has to fill in as the ♠4
  // (J=4). Four of a number also make a revolution, hence the second type. The pair of 9s is not
  // offered, since the 8s can only be stopped, not beaten.
  Check({
    {"a lead, smaller groups first", {}, {"♠3 ♥3 ♦3", "♠4"}, "",
     "S3, H3, D3, S3 H3, S3 D3, H3 D3, S3 H3 D3"},
    {"a joker copies the first card", {}, {"♠4 ♥4 ♠3", "♥8 JK"}, "♠4 ♥4", "-, H8 J=22 +EightCuts"},
    {"without its effect", {{JokerEffect, 0}, {Ambulance, 1}}, {"♠4 ♥4 ♠3", "♠9 ♥9 JK"}, "♠4 ♥4",
     "-, S9 H9 +Ambulance, S9 J=24, H9 J=26"},
    {"both suits bind", {{BoundMulti, 1}}, {"♠4 ♥4 ♠9 ♥9 ♦9", "♠5 ♥5 ♠3"}, "♠4 ♥4, ♠5 ♥5",
     "-, S9 H9"},
    {"one suit binds", {{BoundMulti, 2}}, {"♠4 ♥4 ♠9 ♥9 ♦9", "♠5 ♦5 ♠3"}, "♠4 ♥4, ♠5 ♦5",
     "-, S9 H9, S9 D9"},
    {"a down group keeps the suits", {{DownNumber, 1}}, {"♠6 ♥6 ♠3", "♠5 ♥5 ♦5"}, "♠6 ♥6",
     "-, S5 H5 +DownNumber"},
    {"a revolution may be declined", {{RevolutionSelect, 1}}, {"♠9 ♣9 ♥9 ♦9 ♠3", "♠7 ♣7 ♥7 ♦7"},
     "♠9 ♣9 ♥9 ♦9", "-, S7 C7 H7 D7 +Revolution, S7 C7 H7 D7"},
    {"a delayed revolution", {{ReversalRevolution, 1}}, {"♠9 ♣9 ♥9 ♦9 ♠3", "♠7 ♣7 ♥7 ♦7"},
     "♠9 ♣9 ♥9 ♦9", "-"},
    {"any revolution answers, and only as one", {{ReversalRevolution, 3}, {RevolutionSelect, 1}},
     {"♠9 ♣9 ♥9 ♦9 ♠3", "♠K ♣K ♥K ♦K ♠A ♠Q ♠2"}, "♠9 ♣9 ♥9 ♦9",
     "-, S13 C13 H13 D13 +Revolution, S2 S1 S13 S12 +Revolution"},
    {"three 6s answer three 9s", {{Coupdetat, 1}}, {"♠9 ♣9 ♥9 ♠3", "♠6 ♣6 JK"}, "♠9 ♣9 ♥9",
     "-, S6 C6 J=12 +Revolution +CoupdetatCounter"},
    {"an omen ends all effects", {{Omen, 1}}, {"♠6 ♣6 ♥6 ♠8 ♠J", "♠3"}, "♠6 ♣6 ♥6, -", "S8, S11"},
    {"a sandstorm beats a joker", {{Sandstorm, 1}}, {"JK ♠4", "♠3 ♣3 ♥3"}, "JK",
     "-, S3 C3 H3 +Sandstorm"},
    {"only 4s stop two 8s", {{EightCutsFourCunter, 1}}, {"♠8 ♥8 ♠3", "♠4 ♣4 ♥4 ♠9 ♥9 JK"},
     "♠8 ♥8", "-, S4 C4 H4 J=4 +EightCutsFourCunter +Revolution"},
  });
}

TEST(EngineLawfulCommandsTest, Runs) {
  // Runs may overlap by default: ♥5 ♥6 and a joker as ♥7 (18) beat ♠3 ♠4 ♠5, while StairsOverlap
  // makes them start above the 5. No number lies above the 2, so a joker there keeps its own id.
  // With two jokers the other may open the run as the ♥A (46).
  Check({
    {"a joker never opens one", {}, {"♠3 ♠4 ♠5 ♠K", "♥5 ♥6 JK"}, "♠3 ♠4 ♠5", "-, H5 H6 J=18"},
    {"it may stand above the 2", {}, {"♠3 ♠4 ♠5 ♠K", "♥A ♥2 JK2"}, "♠3 ♠4 ♠5", "-, H1 H2 J=53"},
    {"and then the other may open it", {}, {"♠3 ♠4 ♠5 ♠K", "♥2 JK JK2"}, "♠3 ♠4 ♠5",
     "-, J=46 H2 J=53, J=46 H2 J=52"},
    {"in reversed order", {}, {"♠9 ♠10 ♠J ♠K", "♥4 ♥3 JK2"}, "♠9 ♠10 ♠J", "-, H4 H3 J=0"},
    {"no overlap", {{StairsOverlap, 1}, {StairsCardEffect, 0}}, {"♠3 ♠4 ♠5 ♠K", "♥5 ♥6 ♥7 ♥8"},
     "♠3 ♠4 ♠5", "-, H6 H7 H8"},
    {"an emperor", {{Emperor, 1}}, {"♠3 ♥4 ♣5 ♦6", "♠4"}, "",
     "S3, H4, C5, D6, S3 H4 C5 D6 +Revolution +Emperor"},
  });
}

TEST(EngineLawfulCommandsTest, OwedChoices) {
  // Two 7s would owe two cards, but only the ♠3 is left, so one is asked for. With the value 2 a
  // card must be given, and "none" is missing from the offer.
  Check({
    {"no more than the hand holds", {{SevenSend, 1}}, {"♠7 ♥7 ♠3", "♠4"}, "♠7 ♥7", "none, *"},
    {"an unknown variant has answers", {{SevenSend, 3}}, {"♠7 ♠3", "♠4"}, "♠7", "none, *"},
    {"a joker counts", {{TenThrow, 2}}, {"♠10 JK ♠3 ♠4 ♠6", "♥4"}, "♠10 JK", "* *"},
    {"unless it has no effect", {{TenThrow, 2}, {JokerEffect, 0}}, {"♠10 JK ♠3 ♠4 ♠6", "♥4"},
     "♠10 JK", "*"},
    {"a bomber is owed after going out", {{TwelveBomber, 2}}, {"♠Q ♥Q", "♥4"}, "♠Q ♥Q", "* *"},
  });
}
// clang-format on

TEST(EngineLawfulCommandsTest, RunsComeInTheOrderOfTheSearch) {
  const KyokuInit record = MakeRecord({"♠3 ♠4 ♠5 JK", "♥4"});
  EXPECT_THAT(TestRound(record).Offer(),
              HasSubstr("S3 S4 S5, S3 S4 S5 J=12 +Revolution, S3 S4 J=8, S3 J=4 S5, S4 S5 J=12"));
  // A simulation lists fewer runs: S3 S4 J=8 is gone, where the joker stands for the ♠5 that the
  // hand also holds. S3 J=4 S5 stays, although the ♠4 is held as well.
  EXPECT_THAT(TestRound(record, /*simulationMode=*/true).Offer(),
              HasSubstr("S3 S4 S5, S3 S4 S5 J=12 +Revolution, S3 J=4 S5, S4 S5 J=12"));

  const KyokuInit twoJokers = MakeRecord({"♠A ♠2 JK JK2", "♥4"});
  // J=40 is the ♠K, so here a joker opens the run below the ace. The simulation leaves that run
  // out.
  EXPECT_THAT(TestRound(twoJokers).Offer(), HasSubstr("J=40 S1 S2"));
  EXPECT_THAT(TestRound(twoJokers, true).Offer(), Not(HasSubstr("J=40 S1 S2")));
}

TEST(EngineLawfulCommandsTest, TwoJokersAreListedForEveryNumberAndTheMatchIsLogged) {
  TestRound round({"♠2 ♥2 ♠3", "JK JK2 ♠4"}, {});
  round.Run("♠2 ♥2");
  // One pass, and the pair of jokers once for every number it can stand for.
  EXPECT_EQ(round.receiver.size(), 1u + kNumberNum);
  round.Run("JK JK2");
  // The script names the two jokers but no number, so the move fits 13 offers. That is logged as a
  // notice, and the move is not treated as an error.
  EXPECT_THAT(round.output.front().log->message, ::testing::StartsWith("countWaring13 "));
  EXPECT_FALSE(round.output.front().log->isError);
}

TEST(EngineLawfulCommandsTest, TheLongestRunCarriesEveryEffect) {
  // The hand holds all the spades, so its longest run passes through every number that has an
  // effect. The types must then be listed in this fixed order.
  const TestRound round({"♠3 ♠4 ♠5 ♠6 ♠7 ♠8 ♠9 ♠10 ♠J ♠Q ♠K ♠A ♠2 JK JK2", "♥4"},
                        {{ReverseNine, 1},
                         {ReverseTwelve, 1},
                         {SkipFive, 1},
                         {SkipThirteen, 1},
                         {SevenSend, 1},
                         {TenThrow, 1},
                         {TwelveBomber, 1}});
  EXPECT_THAT(round.Offer(),
              HasSubstr("S1 S2 J=52 +Revolution +ElevenBack +EightCuts +ReverseNine +ReverseTwelve "
                        "+SkipFive +SkipThirteen +SevenSend +TenThrow +TwelveBomber"));
}

TEST(EngineLawfulCommandsTest, AFreshEffectListsAHandAsOnAnEmptyField) {
  TestRound round({"♠J ♠3", "♠4 ♥4"}, {});
  round.Run("♠J");
  // The ♠J still lies on the table, but the new Effect knows nothing of it. The list therefore has
  // no pass, and it includes a pair, which could not answer a single card.
  EXPECT_EQ(Describe(GameUtil::GetLawfulCommand(round, *round.GetPlayer(1), Effect(round.Rules()))),
            "S4, H4, S4 H4");
}

}  // namespace
}  // namespace diraraz
