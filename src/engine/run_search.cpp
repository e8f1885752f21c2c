#include "engine/run_search.h"

#include <algorithm>

#include "engine/effect.h"

namespace diraraz::GameUtil {
namespace {

// A run being laid out. It is small, so each step of a search works on a copy.
class Layout {
 public:
  Layout(Hand jokers, bool normalOrder) : spareJokers_(jokers), normalOrder_(normalOrder) {}

  int size() const { return run_.ids.size(); }
  int NormalCardCount() const { return size() - run_.jokerTrans.size(); }

  // The jokers worth trying at the next place. See `Report` for why one alone is not, at the first.
  Hand JokersToTry() const {
    return size() == 0 && spareJokers_ != Hand::OfSuit(Suit::Joker) ? Hand() : spareJokers_;
  }

  Layout WithCard(int id) const {
    Layout longer = *this;
    longer.run_.ids.push_back(id);
    return longer;
  }

  Layout WithJoker(int joker, int place) const {
    Layout longer = WithCard(joker);
    longer.spareJokers_.Remove(joker);
    const bool beyondTheEnds = IsJoker(place);
    longer.run_.jokerTrans.push_back(beyondTheEnds ? JokerTransfomConvert(joker, normalOrder_)
                                                   : place);
    return longer;
  }

  // A joker opens a run only when another one stands beyond the end of the ranks: 5, 6 and a joker
  // are always 5-6-7.
  void Report(std::vector<SearchStairsResult>& result) const {
    const JokerTransform& standIns = run_.jokerTrans;
    if (!IsJoker(run_.ids.front()) || std::any_of(standIns.begin(), standIns.end(), IsJoker)) {
      result.push_back(run_);
    }
  }

 private:
  SearchStairsResult run_;
  Hand spareJokers_;
  bool normalOrder_;
};

// The places from which `length` cards in a row lack no more than the jokers make up for. Most
// hands have none, which spares them the search.
Hand PromisingStarts(Hand hand, int length, bool normalOrder) {
  if (length > kNumberNum + 1) return {};

  // Bit i of lacking[n] is set while the run from i lacks at most n cards.
  std::uint64_t lacking[kMaxJokerCount + 1] = {~0ull, ~0ull, ~0ull};
  std::uint64_t held = hand.NormalCards().Bits();
  for (int i = 0; i < length; ++i) {
    lacking[2] = (lacking[2] & held) | lacking[1];
    lacking[1] = (lacking[1] & held) | lacking[0];
    lacking[0] &= held;
    held = normalOrder ? held >> kSuitNum : held << kSuitNum;
  }
  const int jokerCount = hand.Contains(kFirstJoker) + hand.Contains(kFirstJoker + 1);
  return Hand::FromBits(lacking[jokerCount]).NormalCards();
}

struct StairsSearch {
  void Extend(const Layout& run, int place, int min) const {
    if (run.size() >= max || place < kJokerTransIdMin || place > kJokerTransIdMax) return;
    if (cards.Contains(place)) Visit(run.WithCard(place), place, min);
    for (const int joker : run.JokersToTry()) Visit(run.WithJoker(joker, place), place, min);
  }

  void Visit(const Layout& run, int place, int& min) const {
    if (run.size() >= min && run.NormalCardCount() >= fewestNormalCards) {
      run.Report(result);
      if (simulation) min = run.size() + 1;
    }
    Extend(run, place + step, min);
  }

  Hand cards;
  int step;
  int max;
  int fewestNormalCards;
  bool simulation;
  std::vector<SearchStairsResult>& result;
};

struct EmperorSearch {
  // `cards` has lost the suits of the normal cards laid so far. A joker uses up no suit.
  void Extend(const Layout& run, int number, Hand cards) const {
    if (run.size() == kEmperorLength) return run.Report(result);
    if (number < -1 || number > kNumberNum) return;

    for (int suit = 0; suit < kSuitNum; ++suit) {
      const int place = number * kSuitNum + suit;
      if (cards.Contains(place)) {
        Extend(run.WithCard(place), number + step, cards - Hand::OfSuit(static_cast<Suit>(suit)));
      }
      for (const int joker : run.JokersToTry()) {
        Extend(run.WithJoker(joker, place), number + step, cards);
      }
    }
  }

  int step;
  std::vector<SearchStairsResult>& result;
};

}  // namespace

void SearchStairs(Hand hand, const Effect& effect, int min, int max, bool simulation,
                  std::vector<SearchStairsResult>& result) {
  const bool normalOrder = effect.NormalOrder();
  Hand starts = PromisingStarts(hand, min, normalOrder);
  if (simulation) starts &= hand;
  if (starts.empty()) return;

  // One card and jokers make a run only in answer to a run; led, they are a group.
  const bool answersRun = effect.filterType == Effect::FilterType::Stairs;
  const StairsSearch search = {.cards = hand.NormalCards(),
                               .step = normalOrder ? kSuitNum : -kSuitNum,
                               .max = max,
                               .fewestNormalCards = answersRun ? 0 : 2,
                               .simulation = simulation,
                               .result = result};
  const Layout empty(hand.Jokers(), normalOrder);

  // In reversed order the whole walk is mirrored: from the 2 of diamonds to the 3 of spades.
  for (int i = 0; i < kSuitNum; ++i) {
    Hand left = starts & Hand::OfSuit(static_cast<Suit>(normalOrder ? i : kSuitNum - 1 - i));
    while (!left.empty()) {
      const int start = normalOrder ? left.front() : left.back();
      left.Remove(start);
      search.Extend(empty, start, min);
    }
  }
}

void SearchEmperor(Hand hand, const Effect& effect, std::vector<SearchStairsResult>& result) {
  const bool normalOrder = effect.NormalOrder();
  const EmperorSearch search = {normalOrder ? 1 : -1, result};
  const Layout empty(hand.Jokers(), normalOrder);
  for (int i = 0; i < kNumberNum; ++i) {
    search.Extend(empty, normalOrder ? i : kNumberNum - 1 - i, hand.NormalCards());
  }
}

}  // namespace diraraz::GameUtil
