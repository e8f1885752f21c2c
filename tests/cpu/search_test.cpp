/*
 * Checks the computer player from its parts up to whole games: splitting a hand into groups,
 * scoring moves, picking among the scores, searching by play-outs. Leading builds a fixed position
 * for two players, Play makes a listed move in it, and Decide asks one level for its answer.
 * Decide runs its search on the calling thread and takes the answer as soon as the call is over.
 * Random sources start from fixed seeds, so a failure can be repeated. The last tests feed each
 * answer back into random games until the rounds end.
 */
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "cpu/aic.h"
#include "cpu/heuristic.h"
#include "cpu/monte_carlo.h"
#include "engine/choices.h"
#include "engine/notation.h"
#include "engine/random_game.h"
#include "engine/record_hash.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Passes an empty stop token, which never asks for a stop, and finishes the search before
// returning. Decide depends on that: it reads the answer right after starting the search.
void RunHere(const AIC::Task& task) { task({}); }

Hand Cards(std::string_view text) { return Hand::From(ParseCards(text)); }

// A round of two players in which the first leads from `own`, under the default rules with changes.
GM Leading(std::string_view own, std::string_view other, std::initializer_list<Rule> changes = {},
           bool simulation = false) {
  KyokuInit game{.ruleSet = RuleSet::CreateDefaultRuleSet()};
  game.ruleSet->Set(RuleType::PlayerCount, 2);
  for (const Rule& rule : changes) game.ruleSet->Set(rule.type, rule.value);
  for (const int id : {0, 1}) game.player.emplace_back(id, "P", id);
  // The deal settles who leads, so seeds are tried from 0 until player 0 has control. The hands
  // are replaced only after that.
  for (std::uint64_t seed = 0;; ++seed) {
    GM gm(game, Random(seed), simulation);
    gm.ChangeSeats();
    gm.CardChenge();
    if (!gm.IsControl(0)) continue;
    gm.GetPlayer(0)->hand = Cards(own);
    gm.GetPlayer(1)->hand = Cards(other);
    gm.board.blindCard.clear();
    // The moves have to be listed again here, because the earlier list belongs to the hands that
    // were dealt.
    gm.SetupReceiver();
    return gm;
  }
}

void Play(GM& gm, std::string_view cards) {
  const auto move = std::ranges::find(gm.receiver, Cards(cards), &Command::Cards);
  // A failed assertion returns from this helper only; the calling test still goes on.
  ASSERT_NE(move, gm.receiver.end());
  ASSERT_TRUE(gm.AddCommand(*move));
}

// What a seat of that level plays; any error fails the test.
Command Decide(const GM& gm, int playerId, int aiId, Random& random) {
  const AIParameter level = AIParameterTable::GetPamameter(aiId);
  std::vector<Command> offers = gm.receiver;
  std::erase_if(offers, [&](const Command& move) { return move.playerId != playerId; });

  UniqueResult answer;
  AIC search(gm, level, random.Fork(), RunHere);
  // A choice, such as which cards to give away, has a search of its own that hands back a finished
  // command. Ordinary moves come back scored, and the level then picks one, drawing from the
  // caller's random source.
  if (const auto type = AIC::IsUniqueType(offers)) {
    search.UniqueSearch(playerId, offers, *type, [&](const UniqueResult& made) { answer = made; });
  } else {
    search.Search(playerId, offers, [&](const AIResult& scored) {
      answer = {scored.GetCommand(level, random), scored.error};
    });
    EXPECT_THAT(offers, testing::Contains(answer.command));
  }
  EXPECT_EQ(answer.error, "");
  return answer.command.value();
}

Command Decide(const GM& gm, int aiId) {
  Random random(1);
  return Decide(gm, 0, aiId, random);
}

TEST(Decomposition, KeepsOnlyTheShortestSplits) {
  const struct {
    const char* hand;
    // The number of groups in the shortest split, singles included, or -1 when the cards form no
    // group. A pair of threes beside ♦9 ♣J ♠K gives 1 + 3 = 4; two runs of three and a nine give
    // 3.
    int min;
    std::size_t splits;
  } cases[] = {
      {"♠3 ♥5 ♦9 ♣J ♠K", -1, 0},      {"♠3 ♥3 ♦9 ♣J ♠K", 4, 1},
      {"♠3 ♥3 ♦3 ♣9", 2, 1},     // The triple replaces the pairs found before it.
      {"♠3 ♠4 ♠5 ♥5 ♦5", 2, 1},  // The run and a pair beat the triple and two singles.
      {"♠3 ♠4 ♠5 ♥4 ♥5 ♥6 ♦9", 3, 1},
  };
  for (const auto& [hand, min, splits] : cases) {
    const ShortestCmbResult result = ShortestCmbSearchMain(Leading(hand, "♠2"), 0);
    EXPECT_EQ(result.min, min) << hand;
    EXPECT_EQ(result.removeList.size(), splits) << hand;
  }
}

TEST(Decomposition, IgnoresWhatLiesOnTheField) {
  GM gm = Leading("♠K ♥K ♠4", "♠5 ♥5 ♦5 ♣9");
  Play(gm, "♠K ♥K");
  // Only a pair could answer the kings, yet the triple of fives still counts as one group: triple
  // and nine make 2.
  EXPECT_EQ(ShortestCmbSearchMain(gm, 1).min, 2);
}

TEST(Heuristic, RewardsASplitAndPricesAPassByTheField) {
  GM gm = Leading("♠5 ♥5", "♠9 ♥9 ♦3", {{RuleType::SkipFive, 0}});
  const HeuristicOptions lead{.useCommand = true, .combUp = true};
  EXPECT_THAT(SearchHeuristic(gm, gm.receiver, ShortestCmbSearchMain(gm, 0), lead).result,
              ElementsAre(43, 43, -4));

  gm = Leading("♠4 ♥4 ♦K", "♠6 ♣6 ♦3");
  Play(gm, "♠4 ♥4");
  EXPECT_THAT(
      SearchHeuristic(gm, gm.receiver, ShortestCmbSearchMain(gm, 1), {.combUp = true}).result,
      ElementsAre(80, 24 - 30));
}

TEST(Pick, WidensWithEachMoveAndRoundsHalvesToEven) {
  AIResult scored{.result = {3, 1, 1, 2, 5}};
  for (int i = 0; i < 5; ++i) scored.commands.push_back({.turn = i});
  Random random(1);
  // Equal bounds leave nothing to chance. From the lowest result up, the turns stand as 1, 2, 3,
  // 0, 4, and the share is taken of the last index, 4. So 0.125 gives 0.5, rounded to 0 (turn 1),
  // while 0.375 gives 1.5 and 0.625 gives 2.5, both rounded to 2 (turn 3).
  for (const auto& [share, turn] : {std::pair{0.f, 1}, {0.125f, 1}, {0.375f, 3}, {0.625f, 3}}) {
    EXPECT_EQ(scored.GetCommand({.selectMin = share, .selectMax = share}, random)->turn, turn);
  }

  AIParameter level = AIParameterTable::GetPamameter(7);
  for (int i = 0; i < 14; ++i) level.DecayIncrease();
  EXPECT_EQ(level.selectMax, 0.25f);
  EXPECT_EQ(AIParameterTable::GetPamameter(2).GetCycleCount(3, 0.5f), 29);
  // Level ids count from 0, the displayed names from 1.
  EXPECT_EQ(AIParameterTable::GetAIName(2), "ＣＰＵ Lv３");
}

TEST(Endgame, TheFirstLevelShedsWhatItMayNotGoOutOn) {
  // Leading the nine would leave the two as the last card, and these rules forbid finishing on it.
  const GM gm = Leading("♠9 ♥2", "♠4", {{RuleType::BanMaster, 1}, {RuleType::BanStrongCard, 1}});
  EXPECT_EQ(Decide(gm, 0).Cards(), Cards("♥2"));
}

TEST(Endgame, PlayOutsFindTheOnlyWin) {
  // The king cannot beat the ace, so after it the four goes out unopposed. Leading the four
  // instead lets the king go out first.
  const GM gm = Leading("♠4 ♥A", "♦K", {{RuleType::BanMaster, 0}});
  EXPECT_EQ(Decide(gm, 2).Cards(), Cards("♥A"));
}

TEST(Choice, KeepsACardWhereGivingAllIsForbidden) {
  for (const int banned : {0, 1}) {
    GM gm = Leading(
        "♠7 ♥7 ♦4 ♣K", "♦9 ♦J",
        {{RuleType::SevenSend, 1}, {RuleType::BanMaster, 1}, {RuleType::BanSevenSend, banned}});
    Play(gm, "♠7 ♥7");
    // Two sevens pass on up to two cards, and ♦4 ♣K are all that is left. Giving both ends the
    // hand, so with the ban on only one may go: 2 - 1 = 1.
    EXPECT_EQ(Decide(gm, 2).data.size(), 2 - banned);
  }
}

TEST(Choice, ABomberGoesOutWhenItMay) {
  GM gm = Leading("♠Q ♥Q ♠9 ♥9 ♦J", "♦2 ♣2 ♥2 ♦A ♣A",
                  {{RuleType::TwelveBomber, 1}, {RuleType::BanMaster, 0}});
  Play(gm, "♠Q ♥Q");
  // The answer holds ranks, not cards. Naming nine and jack clears the remaining ♠9 ♥9 ♦J at once.
  EXPECT_THAT(Decide(gm, 2).data, UnorderedElementsAre(9, kJack));
}

TEST(PlayOuts, ARedealKeepsTheOwnHandAndEverySize) {
  Random random(2);
  for (int i = 0; i < 100; ++i) {
    const GM dealt(RandomGame(random), random.Fork());
    GM gm = dealt;
    HandRandomize(1, gm);
    EXPECT_EQ(gm.GetPlayer(1)->hand, dealt.GetPlayer(1)->hand);
    Hand seen;
    for (const Player& player : gm.Players()) {
      EXPECT_EQ(player.hand.size(), dealt.GetPlayer(player.playerId)->hand.size());
      // The union grows hand by hand, so a card dealt to two players shows up as an overlap.
      EXPECT_FALSE(seen.Intersects(player.hand));
      seen |= player.hand;
    }
    // With two players, the cards that seat 1 does not hold may all belong to seat 0, and a redeal
    // could then give back the same hand.
    if (gm.PlayerCount() > 2) {
      EXPECT_NE(gm.GetPlayer(0)->hand, dealt.GetPlayer(0)->hand);
    }
  }
}

TEST(PlayOuts, OutliveTheRoundAndStopMidway) {
  std::promise<AIResult> answer;
  std::jthread worker;
  {
    GM gm = Leading("♠4 ♥6 ♦9 ♣K", "♦5 ♦J ♥A");
    std::vector<Command> offers = gm.receiver;
    const AIParameter endless{.searchCountMax = 1'000'000'000};
    // The AIC object dies at the end of this statement and the round and offers at the end of the
    // block, while the worker is still searching. The task must therefore own whatever it uses.
    // The huge search count keeps it from finishing by itself.
    AIC(gm, endless, Random(1), [&](AIC::Task task) {
      worker = std::jthread(std::move(task));
    }).Search(0, offers, [&](AIResult scored) { answer.set_value(std::move(scored)); });
    Play(gm, "♠4");
  }
  worker.request_stop();
  // Waits for the worker's last callback; a search that was stopped reports an error instead of
  // scores.
  EXPECT_TRUE(answer.get_future().get().IsError());
}

// A simulation lists fewer runs with jokers, but the play-outs list every move, as the round would
// outside one: they score alike whether or not the round that they start from is a simulation.
TEST(PlayOuts, OfASimulationListEveryMove) {
  constexpr std::string_view kOwn = "♠3 ♠4 ♠5 ♠6 JK ♥9 ♦9 ♣K", kOther = "♦4 ♦5 ♦6 ♦7 JK2 ♣A";
  const GM exact = Leading(kOwn, kOther);
  const GM simulated = Leading(kOwn, kOther, {}, /*simulation=*/true);
  ASSERT_LT(simulated.receiver.size(), exact.receiver.size());
  std::vector<Command> offers;
  // Both searches score the simulation's own offers, so any difference in the results has to come
  // from the play-outs.
  std::ranges::copy_if(simulated.receiver, std::back_inserter(offers),
                       [](const Command& move) { return move.data.size() > 2; });
  const auto score = [&](const GM& gm) {
    const AIParameter level{.searchCountMax = 400};
    return MonteCarlo(gm, 0, level, Random(1)).SearchMonteCarlo(offers, {});
  };
  const AIResult expected = score(exact);
  ASSERT_EQ(expected.error, "");
  EXPECT_EQ(score(simulated).result, expected.result);
}

class ComputerGames : public testing::TestWithParam<int> {};

TEST_P(ComputerGames, EndWithoutAnErrorUnderRandomRules) {
  constexpr int kGames = 20;
  constexpr int kRoundsEach = 2;
  CommandTypes choicesMade;
  // The parameter serves as both the level and the seed.
  Random random(GetParam());
  for (int game = 0; game < kGames && !HasFailure(); ++game) {
    std::optional<KyokuInit> start = RandomGame(random);
    for (int round = 0; round < kRoundsEach && start; ++round) {
      GM gm(*start, random.Fork());
      gm.ChangeSeats();
      gm.CardChenge();
      while (!gm.roundEnd) {
        // More than one seat may have to answer at the same moment, so a random listed move
        // decides which seat goes next.
        const int mover = RandomMove(gm, random).playerId;
        const Command move = GameUtil::WildSymbolCheck(gm, Decide(gm, mover, GetParam(), random));
        ASSERT_TRUE(gm.AddCommand(move)) << move.ToString();
        const auto type = AIC::IsUniqueType({move});
        if (type && !choicesMade.Contains(*type)) choicesMade.push_back(*type);
      }
      for (const OutPut& record : gm.output) EXPECT_FALSE(record.log && record.log->isError);
      // Empty when no further round follows, which ends the inner loop early.
      start = gm.CreateNextRoundKyokuInit();
    }
  }
  // Guards the coverage of the test itself: the random rules must have led to four different kinds
  // of choice.
  EXPECT_EQ(choicesMade.size(), 4);
}

INSTANTIATE_TEST_SUITE_P(Levels, ComputerGames, testing::Values(0, 1, 2));

// The seats of each level choose as they always have in the same seeded rounds, which a faster
// engine must not change.
TEST(ComputerGames, MakeTheChoicesTheyAlwaysMade) {
  constexpr int kGames = 6;
  std::vector<std::uint64_t> hashes;
  for (int level = 0; level < 3; ++level) {
    RecordHash hash;
    // One source feeds the rules, the deal, the order of movers and the searches. A single
    // additional draw anywhere shifts what follows and changes the hash, even if the choices are
    // as good as before.
    Random random(level);
    for (int game = 0; game < kGames; ++game) {
      GM gm(RandomGame(random), random.Fork());
      gm.ChangeSeats();
      gm.CardChenge();
      while (!gm.roundEnd) {
        const int mover = RandomMove(gm, random).playerId;
        const Command move = GameUtil::WildSymbolCheck(gm, Decide(gm, mover, level, random));
        hash.Add(move.ToString());
        ASSERT_TRUE(gm.AddCommand(move)) << move.ToString();
      }
    }
    hashes.push_back(hash.Value());
  }
  EXPECT_THAT(hashes,
              ElementsAre(13882605836300762135u, 9009866648937329624u, 4241793269502508636u));
}

}  // namespace
}  // namespace diraraz
