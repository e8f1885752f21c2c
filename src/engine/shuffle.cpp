#include "engine/shuffle.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <span>

#include "base/random.h"
#include "engine/board.h"
#include "engine/change_seats.h"

namespace diraraz::Shuffle {
namespace {

// The values of the rule `Shuffle`. Any other leaves the deck in order.
constexpr int kFull = 0;
constexpr int kReality = 1;
constexpr int kBalance = 2;
constexpr int kThreeBands = 3;

// Shuffles an ordered deck band by band; each of `firstFaces` begins a new band.
void ShuffleInBands(std::span<int> deck, std::initializer_list<int> firstFaces, Random& random) {
  int begin = 0;
  for (const int face : firstFaces) {
    const int end = CardUtil::GetId(Suit::Spade, face);
    random.Shuffle(deck.subspan(begin, end - begin));
    begin = end;
  }
  random.Shuffle(deck.subspan(begin));
}

bool IsWholeDeck(const std::vector<int>& cards, int deckSize) {
  return std::ssize(cards) == deckSize && Hand::From(cards) == Hand::Below(deckSize);
}

// Deals the old order out into piles, shuffles each and stacks them, the last on top.
std::vector<int> ShuffleInPiles(const std::vector<int>& before, int pileCount, Random& random) {
  std::vector<int> deck;
  for (int pile = pileCount - 1; pile >= 0; --pile) {
    const std::size_t begin = deck.size();
    for (std::size_t i = pile; i < before.size(); i += pileCount) deck.push_back(before[i]);
    random.Shuffle(std::span(deck).subspan(begin));
  }
  return deck;
}

std::vector<int> ShuffledDeck(const Board& board, Random& random) {
  std::vector<int> deck = CreateAllYama(board.ruleSet);
  switch (board.ruleSet.Get(RuleType::Shuffle)) {
    case kReality:
      if (board.beforeNagare && IsWholeDeck(*board.beforeNagare, board.ruleSet.AllCardNum())) {
        return ShuffleInPiles(*board.beforeNagare, board.player.size(), random);
      }
      [[fallthrough]];
    case kFull:
      random.Shuffle(deck);
      break;
    case kBalance:
      ShuffleInBands(deck, {10}, random);
      break;
    case kThreeBands:
      ShuffleInBands(deck, {7, kQueen}, random);
      break;
  }
  return deck;
}

// One card at a time round the table, taken from the front of the deck.
void Deal(std::vector<int>& deck, const std::vector<int>& sizes, Seating& seats) {
  auto top = deck.begin();
  const int passes = *std::max_element(sizes.begin(), sizes.end());
  for (int pass = 0; pass < passes; ++pass) {
    for (int seat = 0; seat < seats.size(); ++seat) {
      if (pass < sizes[seat]) seats[seat].hand.Add(*top++);
    }
  }
  deck.erase(deck.begin(), top);
}

// An undealt start card changes places with a random card of a random player.
void PutStartCardInPlay(std::vector<int>& undealt, Board& board, Random& random) {
  const std::optional<int> startCard = ChangeSeatsUtil::GetStartCardId(board.ruleSet);
  if (!startCard || std::erase(undealt, *startCard) == 0) return;

  Hand& hand = random.Pick(board.player).hand;
  const std::vector<int> held = hand.Ids();
  undealt.push_back(random.Pick(held));
  hand.Remove(undealt.back());
  hand.Add(*startCard);
}

}  // namespace

std::vector<int> CreateAllYama(const RuleSet& rules) {
  std::vector<int> deck(rules.AllCardNum());
  std::iota(deck.begin(), deck.end(), 0);
  return deck;
}

std::vector<int> GetStartHandCount(const RuleSet& rules) {
  const int playerCount = rules.Get(RuleType::PlayerCount);
  const int blindRule = rules.Get(RuleType::BlindCard);
  const int share = rules.AllCardNum() / playerCount;

  std::vector<int> sizes(playerCount, blindRule == kDealThirteen ? kNumberNum : share);
  if (blindRule == kDealAll) {
    for (int seat = 0; seat < rules.AllCardNum() % playerCount; ++seat) ++sizes[seat];
  }
  return sizes;
}

std::vector<int> Generate(Board& board, Random& random) {
  std::vector<int> deck = ShuffledDeck(board, random);
  std::vector<int> sizes = GetStartHandCount(board.ruleSet);
  random.Shuffle(sizes);

  for (Player& player : board.player) player.hand = {};
  Deal(deck, sizes, board.player);
  PutStartCardInPlay(deck, board, random);
  for (Player& player : board.player) player.startHand = {player.hand, board.ruleSet.AllCardNum()};
  return deck;
}

}  // namespace diraraz::Shuffle
