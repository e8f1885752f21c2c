/*
 * Settles the order of the seats for a round and, in a separate step, picks the player who leads
 * it.
 */
#include "engine/change_seats.h"

#include <span>

#include "base/random.h"
#include "engine/board.h"

namespace diraraz::ChangeSeatsUtil {
namespace {

// The values of the rule `ChangeSeats`.
constexpr int kRichestFirst = 1;
constexpr int kPoorestFirst = 2;
constexpr int kAtRandom = 3;

// The values of the rule `Order`: 0, and then one for each of these suits.
constexpr int kGreatPoorLeads = 0;
constexpr Suit kStartSuits[kSuitNum] = {Suit::Diamond, Suit::Heart, Suit::Club, Suit::Spade};

}  // namespace

PlayerIds GetOrder(const Board& board, Random& random) {
  PlayerIds order = board.player.Order();
  if (board.round == 1) return order;

  switch (board.ruleSet.Get(RuleType::ChangeSeats)) {
    case kRichestFirst:
      return board.player.OrderBy([](const Player& p) { return GameUtil::ReverseJob(p.job); });
    case kPoorestFirst:
      return board.player.OrderBy([](const Player& p) { return p.job; });
    case kAtRandom:
      random.Shuffle(std::span(order.begin(), order.end()));
      return order;
    default:
      return order;
  }
}

std::optional<int> GetStartCardId(const RuleSet& rules) {
  const int order = rules.Get(RuleType::Order);
  // Keeps the index below inside `kStartSuits`. The value 1 gives the 3 of diamonds, 0 * 4 + 3 =
  // id 3, and the value 4 the 3 of spades, id 0.
  if (order < 1 || order > kSuitNum) return std::nullopt;
  return CardUtil::GetId(kStartSuits[order - 1], 3);
}

// Where a card decides, the hands must have been dealt. If nobody holds that card, or no great
// poor is seated under the value 0, the choice falls to the player with `startOrder` 0, and
// failing that to the first seat.
const Player& GetStartPlayer(const Board& board) {
  const Seating& seats = board.player;
  if (board.ruleSet.Get(RuleType::Order) == kGreatPoorLeads) {
    if (const Player* poorest = seats.WithJob(Job::GreatPoor)) return *poorest;
  }
  if (const std::optional<int> startCard = GetStartCardId(board.ruleSet)) {
    for (const Player& player : seats) {
      if (player.hand.Contains(*startCard)) return player;
    }
  }
  for (const Player& player : seats) {
    if (player.startOrder == 0) return player;
  }
  return seats[0];
}

}  // namespace diraraz::ChangeSeatsUtil
