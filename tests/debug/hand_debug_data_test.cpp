/*
 * Checks the data side of the hand editor without starting the app: repairing the chosen jobs,
 * writing and reading the stored texts, filling up hands from a deck, and building the record that
 * starts a round. The last steps form a chain, in which FillHands completes the grids, StartRecord
 * puts them into a KyokuInit with the running players, and a GM made from that record holds the
 * same cards. Seeds are fixed, so a failure repeats.
 */
#include "debug/hand/hand_debug_data.h"

#include <gmock/gmock.h>

#include "base/random.h"
#include "engine/gm.h"
#include "engine/shuffle.h"

namespace diraraz {
namespace {

using enum Job;
using testing::ElementsAre;
using testing::Optional;

TEST(HandDebugData, StartJobsRepairTheChoiceInOnePass) {
  struct Case {
    std::vector<Job> chosen;
    int round;
    std::vector<Job> started;
  };
  // Players are served in order: a job that is valid and still free is kept, otherwise the first
  // one left is taken. Commoner is replaced at a table of four but kept by player 0 at a table of
  // three. With {GreatPoor, GreatPoor}, player 0 keeps the job and player 1, finding it gone, gets
  // GreatMillionaire. Round 1 makes everyone a Commoner, whatever was chosen.
  const Case cases[] = {
      {{Commoner, Commoner, Commoner, Commoner},
       2,
       {GreatMillionaire, Millionaire, Poor, GreatPoor}},
      // Player 0 takes the first job left, so player 1 loses the one that was valid.
      {{Commoner, GreatMillionaire, Poor, GreatPoor},
       2,
       {GreatMillionaire, Millionaire, Poor, GreatPoor}},
      {{GreatPoor, Poor, Millionaire, GreatMillionaire},
       3,
       {GreatPoor, Poor, Millionaire, GreatMillionaire}},
      {{Commoner, Commoner, Commoner}, 2, {Commoner, GreatMillionaire, GreatPoor}},
      {{GreatPoor, GreatPoor}, 2, {GreatPoor, GreatMillionaire}},
      {{GreatMillionaire, Poor, Poor, GreatPoor}, 1, {Commoner, Commoner, Commoner, Commoner}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HandDebugData::StartJobs(c.chosen, c.round), c.started)
        << HandDebugData::WriteJobs(c.chosen) << " in round " << c.round;
  }
}

TEST(HandDebugData, StoredTextsReadBackAndDamagedOnesAreNoData) {
  const std::vector<Hand> grids = {{0, 3, 52}, {}, {51}};
  // Each grid is one flag per card id, so {0, 3, 52} begins True,False,False,True, and an empty
  // hand still writes its 53 flags. Three grids need two underscores between them.
  const std::string text = HandDebugData::WriteGrids(grids, 53);
  EXPECT_TRUE(text.starts_with("True,False,False,True,False"));
  EXPECT_EQ(std::ranges::count(text, '_'), 2);
  EXPECT_THAT(HandDebugData::ReadGrids(text, 53), Optional(grids));
  // Flags are read without regard to case or to spaces around them.
  EXPECT_THAT(HandDebugData::ReadGrids(" true,FALSE_false , True", 2),
              Optional(ElementsAre(Hand{0}, Hand{1})));

  EXPECT_EQ(HandDebugData::ReadGrids("", 53), std::nullopt);
  EXPECT_EQ(HandDebugData::ReadGrids(text, 54), std::nullopt) << "another deck";
  EXPECT_EQ(HandDebugData::ReadGrids("True,Yes", 2), std::nullopt);

  EXPECT_EQ(HandDebugData::WriteJobs({GreatPoor, Commoner, GreatMillionaire}),
            "GreatPoor,Commoner,GreatMillionaire");
  // A job may also be given by its number: 0 reads as GreatPoor and 4 as GreatMillionaire.
  EXPECT_THAT(HandDebugData::ReadJobs("Millionaire,0,4"),
              Optional(ElementsAre(Millionaire, GreatPoor, GreatMillionaire)));
  // One bad entry voids the whole list. Numbers outside the jobs are refused on both sides, and
  // names, unlike the flags, must match in case.
  for (const std::string_view damaged : {"", "Commoner,5", "Commoner,-1", "commoner", "King"}) {
    EXPECT_EQ(HandDebugData::ReadJobs(damaged), std::nullopt) << damaged;
  }
}

TEST(HandDebugData, FillingKeepsThePlacedCardsAndDealsNoCardTwice) {
  const RuleSet rules = RuleSet::CreateDefaultRuleSet();
  const std::vector<int> sizes = Shuffle::GetStartHandCount(rules);
  std::vector<int> deck = Shuffle::CreateAllYama(rules);
  Random(7).Shuffle(deck);

  // Player 1 has nothing placed, and player 2 holds what the deck offers player 0 first.
  std::vector<Hand> grids = {{20, 21, 22, 23}, {}, {deck[0], deck[1]}, {52}};
  HandDebugData::FillHands(grids, sizes, deck);

  Hand dealt;
  for (int id = 0; id < 4; ++id) {
    EXPECT_EQ(grids[id].size(), sizes[id]) << id;
    // `dealt` gathers the hands seen so far, so an overlap with any earlier player shows here.
    EXPECT_TRUE((dealt & grids[id]).empty()) << "a card of player " << id << " is dealt twice";
    dealt |= grids[id];
  }
  EXPECT_TRUE(grids[0].ContainsAll({20, 21, 22, 23}));
  EXPECT_TRUE(grids[2].ContainsAll({deck[0], deck[1]}));
  EXPECT_TRUE(grids[3].Contains(52));
  // With no overlap above, a full count means that no card of the deck was left out either.
  EXPECT_EQ(dealt.size(), rules.AllCardNum());
}

TEST(HandDebugData, TheStartRecordDealsTheGridsToTheRunningPlayers) {
  const RuleSet rules = RuleSet::CreateDefaultRuleSet();
  KyokuInit running;
  running.ruleSet = rules;
  // The start order runs against the ids, so player 2 has order 1 and a mix-up of the two would
  // show in the record.
  for (int id = 0; id < 4; ++id) running.player.emplace_back(id, "p" + std::to_string(id), 3 - id);
  running.player[2].point = 7;
  const GM gm(running, Random(1));

  std::vector<Hand> hands(4);
  std::vector<int> deck = Shuffle::CreateAllYama(rules);
  HandDebugData::FillHands(hands, Shuffle::GetStartHandCount(rules), deck);
  const std::vector<Job> jobs = {GreatMillionaire, Millionaire, Poor, GreatPoor};
  const KyokuInit record = HandDebugData::StartRecord(gm, hands, jobs, 2);

  EXPECT_EQ(record.FindFault(), std::nullopt);
  EXPECT_EQ(record.round, 2);
  ASSERT_EQ(record.player.size(), 4u);
  const Player& third = record.player[2];
  EXPECT_EQ(third.name, "p2");
  EXPECT_EQ(third.point, 7);
  EXPECT_EQ(third.startOrder, 1);
  EXPECT_EQ(third.job, Poor);
  // The new round has no finishing order yet, so the record must not bring one along.
  EXPECT_EQ(third.afterOrder, Player::kUnseated);
  EXPECT_EQ(third.startHand, (StartHand{hands[2], rules.AllCardNum()}));

  // Seeded differently from the running table: the hand has to come from the record, not from a
  // shuffle.
  const GM dealt(record, Random(2));
  EXPECT_EQ(dealt.GetPlayer(0)->hand, hands[0]);
}

}  // namespace
}  // namespace diraraz
