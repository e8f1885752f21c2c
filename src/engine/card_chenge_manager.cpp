/*
 * Runs the exchange of cards as a small state machine, driven by one `Init` and then an `Update`
 * for each answer. `Init` either ends the exchange or opens a step, in which `IsAwaited` tells who
 * still owes an answer. Answers wait in `cardChenged` until the last one of the step is in; only
 * then does `Close` move cards between hands. With the poor first, a second step for the rich
 * follows.
 */
#include "engine/card_chenge_manager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/board.h"
#include "engine/combination.h"

namespace diraraz {
namespace {

// The values of the rule `CardChenge`. With any other there is no exchange.
constexpr int kAllAtOnce = 0;
constexpr int kPoorFirst = 1;

// Nothing above a 10.
bool IsDisastrous(Hand hand) {
  // The jack of spades is id 8 * 4 = 32, so the hand may hold only ids 0 to 31; a single jack or
  // joker is enough to fail.
  return Hand::Below(CardUtil::GetId(Suit::Spade, kJack)).ContainsAll(hand);
}

// The strongest groups of a poor hand, whole, up to `count` cards or beyond.
std::optional<CardIds> StrongestCards(const RuleSet& rules, Hand hand, int count) {
  return CardUtil::GetCard(hand, count, rules.IsOn(RuleType::CardChengePoorJoker), true);
}

// Calls `offer` with each way to take `count` of the strongest cards. Only cards that tie leave a
// choice.
void OfferPoorChoices(const RuleSet& rules, Hand hand, int count, const auto& offer) {
  const std::optional<CardIds> candidates = StrongestCards(rules, hand, count);
  if (!candidates) return;
  const bool bestStandsAlone =
      CardUtil::CountFace(*candidates, CardUtil::GetNum(candidates->front())) == 1;

  // A best card without a tie belongs in every choice. With a 2 and two aces for a count of 2, the
  // 2 is offered with either ace, and the loop stops at the pair of aces. This relies on `Comb`
  // listing the combinations with the first candidate first.
  for (const CardIds& cards : CombinationEx::Comb(*candidates, count)) {
    if (bestStandsAlone && cards.front() != candidates->front()) break;
    offer(cards);
    if (!rules.IsOn(RuleType::CardChengePoorSelect)) break;
  }
}

}  // namespace

int CardChengeManager::GetChengeCount(Job job, int playerCount) {
  if (job == Job::Commoner) return -1;
  const bool great = job == Job::GreatMillionaire || job == Job::GreatPoor;
  return great && playerCount == kMaxPlayerCount ? 2 : 1;
}

bool CardChengeManager::CanGive(const RuleSet& rules, Job job, Hand dealt) {
  const int order = rules.Get(RuleType::CardChenge);
  if (order != kAllAtOnce && order != kPoorFirst) return true;
  const int count = GetChengeCount(job, rules.Get(RuleType::PlayerCount));
  if (IsPoor(job)) return StrongestCards(rules, dealt, count).has_value();
  // With the poor first, the rich receive cards before they give, so their dealt hand need not
  // suffice. A commoner's count of -1 passes the size test with any hand.
  return order == kPoorFirst || dealt.size() >= count;
}

void CardChengeManager::GetChengeReciveCommand(const Board& board, const Player& player,
                                               std::vector<Command>& choices) {
  const int count = GetChengeCount(player.job, board.player.size());
  const auto give = [&](const CardIds& cards) {
    choices.push_back({player.playerId, board.turn, cards, {CommandType::CardChenge}});
  };

  if (IsRich(player.job)) {
    give(WildSymbols(count));
  } else if (IsPoor(player.job)) {
    OfferPoorChoices(board.ruleSet, player.hand, count, give);
  }
}

// Expects `cardChenged` to be empty, since a player with a recorded answer is not asked. When an
// exchange is due, a great poor must be seated, because the lookup is dereferenced at once.
CardChengeManager::Step CardChengeManager::Init(Board& board, std::vector<Command>& choices) {
  const RuleSet& rules = board.ruleSet;
  Step step;
  // Set first, so that a path that opens no step, such as the swap after a disaster, leaves the
  // exchange finished.
  state = ChengeState::End;
  if (!rules.IsOn(RuleType::CardChengeMaster) || board.round == 1) return step;

  Player& poorest = *board.player.WithJob(Job::GreatPoor);
  if (rules.IsOn(RuleType::NaturalDisaster) && IsDisastrous(poorest.hand)) {
    std::swap(poorest.hand, board.player.WithJob(Job::GreatMillionaire)->hand);
    step.events.push_back({poorest.playerId, {BoardEventType::NaturalDisaster}});
  } else if (rules.Get(RuleType::CardChenge) == kAllAtOnce) {
    Open(ChengeState::BothWait, board, step, choices);
  } else if (rules.Get(RuleType::CardChenge) == kPoorFirst) {
    Open(ChengeState::PoorWait, board, step, choices);
  }
  return step;
}

std::optional<CardChengeManager::Step> CardChengeManager::Update(Board& board, const Player& player,
                                                                 const Command& answer,
                                                                 std::vector<Command>& choices) {
  const bool isAnswer = !answer.type.empty() && answer.type.front() == CommandType::CardChenge;
  if (!isAnswer || !IsAwaited(player) || !player.CommandHandCheck(answer)) return std::nullopt;

  // Recorded before the test below, so that this player no longer counts as awaited and the last
  // answer closes the step.
  cardChenged[player.playerId] = answer;
  Step step = {.events = {{player.playerId, {BoardEventType::ControlEnd}}}};
  if (std::ranges::any_of(board.player, [this](const Player& p) { return IsAwaited(p); })) {
    return step;
  }

  // `Close` reads `state` to tell whose cards move, so the state may change only afterwards. The
  // rich are asked after it too, with the cards of the poor already in their hands, and may give
  // those very cards back.
  Close(board, step);
  if (state == ChengeState::PoorWait) {
    Open(ChengeState::MillionaireWait, board, step, choices);
  } else {
    state = ChengeState::End;
  }
  return step;
}

bool CardChengeManager::IsAwaited(const Player& player) const {
  return TakesPartInStep(player.job) && !cardChenged[player.playerId];
}

// In `Start` and `End` nobody takes part, which makes `Update` refuse any answer.
bool CardChengeManager::TakesPartInStep(Job job) const {
  if (state == ChengeState::PoorWait) return IsPoor(job);
  if (state == ChengeState::MillionaireWait) return IsRich(job);
  return state == ChengeState::BothWait && job != Job::Commoner;
}

// All are asked in seat order; of one side alone, the great one is asked first.
void CardChengeManager::Open(ChengeState next, const Board& board, Step& step,
                             std::vector<Command>& choices) {
  // Set before the loop, because `isAskedLater` and `IsAwaited` both read the new state.
  state = next;
  const auto isAskedLater = [this](const Player& player) {
    return state != ChengeState::BothWait &&
           (player.job == Job::Millionaire || player.job == Job::Poor);
  };
  // Most players are given one choice.
  choices.reserve(choices.size() + board.player.size());
  for (const int id : board.player.OrderBy(isAskedLater)) {
    const Player& player = *board.player.Find(id);
    if (!IsAwaited(player)) continue;
    GetChengeReciveCommand(board, player, choices);
    step.events.push_back({id, {BoardEventType::ControlStart}});
  }
}

// Hands the cards over. The answers of all are recorded by player id, those of one side by seat.
void CardChengeManager::Close(Board& board, Step& step) {
  const auto recordOrder = [this](const Player& player) {
    return state == ChengeState::BothWait ? player.playerId : 0;
  };
  for (const int id : board.player.OrderBy(recordOrder)) {
    Player& giver = *board.player.Find(id);
    if (!TakesPartInStep(giver.job)) continue;
    // Present for everyone who takes part, as `Update` closes a step only when nobody is awaited
    // any more.
    const Command& answer = *cardChenged[id];
    giver.hand -= answer.Cards();
    board.player.WithJob(GameUtil::ReverseJob(giver.job))->hand |= answer.Cards();
    step.closed.push_back(answer);
  }
}

}  // namespace diraraz
