// The deal, the seats and the exchange.
#include <numeric>

#include <gmock/gmock.h>

#include "engine/shuffle.h"
#include "engine/test_round.h"

namespace diraraz {
namespace {

using enum Job;
using R = RuleType;
using E = BoardEventType;
using ::testing::Contains;
using ::testing::ElementsAre;

// Without start hands the GM constructor deals. The record has four players whatever the rules
// say, so a test that builds a GM for fewer must shorten the list itself.
KyokuInit Undealt(const HouseRules& rules) {
  KyokuInit record = MakeRecord({"", "", "", ""}, rules);
  for (Player& player : record.player) player.startHand.reset();
  return record;
}

TEST(EngineDealTest, HandSizes) {
  const auto sizes = [](int players, int jokers, int blind) {
    const HouseRules rules = {
        {R::PlayerCount, players}, {R::JokerCount, jokers}, {R::BlindCard, blind}};
    return Shuffle::GetStartHandCount(*Undealt(rules).ruleSet);
  };
  // 54 cards give 13 each and the 2 left over go to the first two hands. BlindCard is a way of
  // dealing and not a number: at 1 the rest stays undealt, 53 - 3 × 17 = 2 cards, and at 2 each
  // hand gets 13.
  EXPECT_THAT(sizes(4, 2, 0), ElementsAre(14, 14, 13, 13));
  EXPECT_THAT(sizes(3, 1, 1), ElementsAre(17, 17, 17));
  EXPECT_THAT(sizes(2, 0, 2), ElementsAre(13, 13));
}

TEST(EngineDealTest, BandsGiveEveryHandItsShare) {
  const GM balance(Undealt({{R::Shuffle, 2}}), Random(1));
  for (const Player& player : balance.Players()) {
    // The lowest 28 ids are shared out evenly, 28 / 4 = 7 to a hand.
    EXPECT_EQ((player.hand & Hand::Below(28)).size(), 7);
  }
  const GM bands(Undealt({{R::Shuffle, 3}}), Random(1));
  for (const Player& player : bands.Players()) {
    // Here the bounds are 16 and 36 ids, which makes 4 and 9 cards to a hand.
    EXPECT_EQ((player.hand & Hand::Below(16)).size(), 4);
    EXPECT_EQ((player.hand & Hand::Below(36)).size(), 9);
  }
}

TEST(EngineDealTest, RealityStartsFromTheLastOrderOnlyIfThatIsAWholeDeck) {
  KyokuInit record = Undealt({{R::Shuffle, 1}, {R::BlindCard, 1}});
  std::vector<int>& before = record.beforeNagare.emplace(kMaxCardNum);
  // With the ids in rising order and four piles, a card's pile is its id modulo 4.
  std::iota(before.begin(), before.end(), 0);
  for (int seed = 0; seed < 10; ++seed) {
    // The first pile lies at the bottom, where the undealt cards come from.
    const GM gm(record, Random(seed));
    for (const int id : gm.board.blindCard) EXPECT_EQ(id % 4, 0);
  }
  // Both values spoil the order: 1 is then there twice and 0 is missing, while 99 is no card. The
  // deal must not use it, and has to give out every card once.
  for (const int foreign : {1, 99}) {
    before[0] = foreign;
    const GM gm(record, Random(1));
    Hand all = Hand::From(gm.board.blindCard);
    for (const Player& player : gm.Players()) all |= player.hand;
    EXPECT_EQ(all.size(), kMaxCardNum);
  }
}

TEST(EngineDealTest, TheStartCardIsDealtAndItsHolderLeads) {
  KyokuInit record =
      Undealt({{R::PlayerCount, 2}, {R::BlindCard, 2}, {R::Shuffle, 0}, {R::Order, 2}});
  record.player.resize(2);
  // With 13 cards each, 28 of the 54 stay undealt, so chance alone would often leave ♥3 among
  // them. Many seeds are needed to see that it is put into a hand.
  for (int seed = 0; seed < 20; ++seed) {
    GM gm(record, Random(seed));
    gm.ChangeSeats();
    gm.CardChenge();
    const Player& leader = *gm.CurrentPlayer();
    EXPECT_TRUE(leader.hand.Contains(CardUtil::GetId(Suit::Heart, 3)));
    // The start hand must show the card too, since a replay begins from the start hand.
    EXPECT_EQ(leader.hand, leader.startHand->cards);
    EXPECT_EQ(leader.hand.size(), 13);
  }
}

TEST(EngineSeatsTest, ChangeByJobWithoutMovingThePlayers) {
  const auto seat = [](int rule) {
    return MakeRecord({"♠4", "♠5", "♠6"}, {{R::ChangeSeats, rule}, {R::Order, 0}},
                      {GreatPoor, GreatMillionaire, Commoner});
  };
  // A plain GM, so that the address of a player can be taken before the seats change.
  GM poorestFirst(seat(2), Random(1));
  const Player* second = &poorestFirst.Players()[1];
  poorestFirst.ChangeSeats();
  EXPECT_THAT(poorestFirst.Players().Order(), ElementsAre(0, 2, 1));
  // Only the order changes and the players stay where they are in memory, so pointers to them
  // remain valid.
  EXPECT_EQ(&poorestFirst.Players()[2], second);
  EXPECT_TRUE(std::next(poorestFirst.output.begin(), 2)->boardEvent->Has(E::ChengeSeats));

  // The same ring, turned, is no change of seats.
  const TestRound richestFirst(seat(1));
  EXPECT_THAT(richestFirst.Players().Order(), ElementsAre(1, 2, 0));
  EXPECT_FALSE(richestFirst.Events().front().Has(E::ChengeSeats));
  EXPECT_EQ(richestFirst.InControl(), 0);
}

// Only the hand of player 2, the GreatPoor, varies. The exchange is switched on last, so it
// overrides the same rule in the list given.
TestRound Exchange(std::string_view greatPoorHand, HouseRules rules) {
  rules.push_back({R::CardChengeMaster, 1});
  return TestRound({"♠4 ♠5 ♠6", "♣4 ♣K", greatPoorHand, "♦4 ♦5"}, rules,
                   {GreatMillionaire, Poor, GreatPoor, Millionaire});
}

TEST(EngineExchangeTest, ThePoorGiveTheirStrongestCards) {
  const auto choices = [](std::string_view hand, const HouseRules& rules) {
    return Exchange(hand, rules).Offer();
  };
  const Rule select = {R::CardChengePoorSelect, 1};
  // The offers are in the order of the player ids. The rich may give any cards, shown as stars,
  // while the poor must give their best.
  EXPECT_EQ(choices("♥3 ♠A ♥A ♥2", {}), "* *, C13, H2 S1, *");
  // The two aces are equally strong, so with the choice allowed either may go along with ♥2.
  // Without it only the first pair is offered.
  EXPECT_EQ(choices("♥3 ♠A ♥A ♥2", {select}), "* *, C13, H2 S1, H2 H1, *");
  EXPECT_EQ(choices("♠2 ♣2 ♥2", {select}), "* *, C13, S2 C2, S2 H2, C2 H2, *");
  EXPECT_EQ(choices("♥3 ♥A JK", {}), "* *, C13, J H1, *");
  EXPECT_EQ(choices("♥3 ♥A JK", {{R::CardChengePoorJoker, 0}}), "* *, C13, H1 H3, *");
}

TEST(EngineExchangeTest, CardsMoveWhenAllHaveChosenAndAreRecordedByPlayerId) {
  TestRound round = Exchange("♥3 ♥A ♥2", {});
  // ♠4 belongs to player 0, so player 3 cannot give it.
  EXPECT_FALSE(round.AddCommand({3, 1, Cards("♠4"), {CommandType::CardChenge}}));
  round.Run("♦5, ♥2 ♥A, ♣K");
  // Player 3 has already chosen, and a choice cannot be changed.
  EXPECT_FALSE(round.AddCommand({3, 1, Cards("♦4"), {CommandType::CardChenge}}));
  // Nothing is recorded while a choice is still open.
  EXPECT_TRUE(round.board.reproductionData.empty());

  round.Run("♠4 ♠6");
  // ♦5 was chosen first but comes last, because the moves are recorded by player id. The record is
  // thus the same whatever order the choices arrive in.
  EXPECT_EQ(Describe(round.board.reproductionData), "S4 S6, C13, H2 H1, D5");
  EXPECT_EQ(round.GetPlayer(0)->GetHandString(), "S5,H1,H2");
  EXPECT_EQ(round.GetPlayer(1)->GetHandString(), "C4,D5");
  EXPECT_EQ(round.state, GM::State::Game);
}

TEST(EngineExchangeTest, TheRichMayChooseAfterReceiving) {
  TestRound round = Exchange("♥3 ♥A ♥2", {{R::CardChenge, 1}});
  EXPECT_EQ(round.Offer(), "H2 H1, C13");
  // The cards of the poor move at once, so the rich then choose from hands that include them. Here
  // both give back a card they have just received.
  round.Run("♥2 ♥A, ♣K");
  EXPECT_EQ(round.Offer(), "* *, *");
  round.Run("♥A ♠4, ♣K");
  // Two stages, each by player id: first the poor, 1 and 2, then the rich, 0 and 3.
  EXPECT_EQ(Describe(round.board.reproductionData), "C13, H2 H1, H1 S4, C13");
  EXPECT_EQ(round.GetPlayer(2)->GetHandString(), "H3,S4,H1");
}

TEST(EngineExchangeTest, ANaturalDisasterSwapsTheHandsInstead) {
  // A hand with nothing above 10 counts as the disaster, while the ♠J further down is enough to
  // prevent it and leaves the normal exchange waiting.
  const TestRound round = Exchange("♥3 ♦10", {{R::NaturalDisaster, 1}});
  EXPECT_THAT(round.Events(), Contains(BoardEvent(2, {E::NaturalDisaster})));
  EXPECT_EQ(round.GetPlayer(0)->GetHandString(), "H3,D10");
  EXPECT_EQ(round.state, GM::State::Game);
  EXPECT_EQ(Exchange("♥3 ♠J", {{R::NaturalDisaster, 1}}).state, GM::State::ChangeCardWait);
}

}  // namespace
}  // namespace diraraz
