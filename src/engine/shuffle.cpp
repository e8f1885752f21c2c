#include "engine/shuffle.h"

#include <algorithm>
#include <array>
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
void ShuffleInPiles(const std::vector<int>& before, int pileCount, std::span<int> deck,
                    Random& random) {
  auto top = deck.begin();
  for (int pile = pileCount - 1; pile >= 0; --pile) {
    const auto begin = top;
    for (std::size_t i = pile; i < before.size(); i += pileCount) *top++ = before[i];
    random.Shuffle(std::span(begin, top));
  }
}

void ShuffleDeck(const Board& board, std::span<int> deck, Random& random) {
  std::iota(deck.begin(), deck.end(), 0);
  switch (board.ruleSet.Get(RuleType::Shuffle)) {
    case kReality:
      if (board.beforeNagare && IsWholeDeck(*board.beforeNagare, board.ruleSet.AllCardNum())) {
        ShuffleInPiles(*board.beforeNagare, board.player.size(), deck, random);
        return;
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
}

// One size for each seat, of as many seats as the rules have players.
void FillStartHandCounts(const RuleSet& rules, std::span<int> sizes) {
  const int playerCount = rules.Get(RuleType::PlayerCount);
  const int blindRule = rules.Get(RuleType::BlindCard);
  const int share = rules.AllCardNum() / playerCount;

  std::ranges::fill(sizes, blindRule == kDealThirteen ? kNumberNum : share);
  if (blindRule == kDealAll) {
    for (int seat = 0; seat < rules.AllCardNum() % playerCount; ++seat) ++sizes[seat];
  }
}

// One card at a time round the table, taken from the front of the deck. Gives the cards left.
std::span<const int> Deal(std::span<const int> deck, std::span<const int> sizes, Seating& seats) {
  std::array<Hand, kMaxPlayerCount> hands;
  auto top = deck.begin();
  const int passes = *std::ranges::max_element(sizes);
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t seat = 0; seat < sizes.size(); ++seat) {
      if (pass < sizes[seat]) hands[seat].Add(*top++);
    }
  }
  for (int seat = 0; seat < seats.size(); ++seat) seats[seat].hand = hands[seat];
  return {top, deck.end()};
}

// The card at that place among the hand's, counted from the weakest.
int NthCard(Hand hand, int place) {
  for (const int id : hand) {
    if (place-- == 0) return id;
  }
  return -1;
}

// An undealt start card changes places with a random card of a random player.
void PutStartCardInPlay(std::vector<int>& undealt, Board& board, Random& random) {
  const std::optional<int> startCard = ChangeSeatsUtil::GetStartCardId(board.ruleSet);
  if (!startCard || std::erase(undealt, *startCard) == 0) return;

  Hand& hand = random.Pick(board.player).hand;
  undealt.push_back(NthCard(hand, random.Below(hand.size())));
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
  std::vector<int> sizes(rules.Get(RuleType::PlayerCount));
  FillStartHandCounts(rules, sizes);
  return sizes;
}

// The deck and the hand sizes are kept on the stack, since a round is dealt at every start.
std::vector<int> Generate(Board& board, Random& random) {
  std::array<int, kMaxCardNum> cards;
  const std::span<int> deck = std::span(cards).first(board.ruleSet.AllCardNum());
  ShuffleDeck(board, deck, random);
  std::array<int, kMaxPlayerCount> counts;
  const std::span<int> sizes = std::span(counts).first(board.player.size());
  FillStartHandCounts(board.ruleSet, sizes);
  random.Shuffle(sizes);

  const std::span<const int> left = Deal(deck, sizes, board.player);
  std::vector<int> undealt(left.begin(), left.end());
  PutStartCardInPlay(undealt, board, random);
  for (Player& player : board.player) player.startHand = {player.hand, board.ruleSet.AllCardNum()};
  return undealt;
}

}  // namespace diraraz::Shuffle
