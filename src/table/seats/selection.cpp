/*
 * Matches the cards that a player has selected against the list of moves on offer. The searches
 * return the first match as a copy, so `FindPush` can rewrite its `data` and leave the offer
 * untouched. Nothing is stored here: callers pass the current offer and selection each time.
 */
#include "table/seats/selection.h"

#include <algorithm>

namespace diraraz::Selection {
namespace {

std::optional<Command> FindFirst(Offer offer, auto wanted) {
  const auto found = std::find_if(offer.begin(), offer.end(), wanted);
  return found != offer.end() ? std::optional(*found) : std::nullopt;
}

std::optional<Command> FindBomberAnswer(Offer offer, const CardIds& numbers) {
  std::optional<Command> answer = FindFirst(offer, [&](const Command& move) {
    return move.Has(CommandType::TwelveBomberResult) && move.data.size() == numbers.size();
  });
  if (answer) answer->data = numbers;
  return answer;
}

}  // namespace

bool Holds(const Command& move, Hand cards) {
  return move.IsAllWild() ? cards.size() <= move.data.size() : move.Cards().ContainsAll(cards);
}

Hand CardsForTap(Offer offer, Hand selected, int id) {
  const Hand tapped{id};
  const Command* only = nullptr;
  for (const Command& move : offer) {
    if (!Holds(move, selected | tapped)) continue;
    // Two moves with equal `data` do not compete, as when they differ only in type. The first one
    // with other `data` leaves the choice open.
    if (only && only->data != move.data) return tapped;
    only = &move;
  }
  if (!only) return {};
  // The data of an all-wild move are not yet the cards to play; `FindPush` puts the selected ones
  // in.
  return only->IsAllWild() ? tapped : only->Cards();
}

std::optional<Command> FindPush(Offer offer, Hand selected, const CardIds& numbers) {
  if (FindCounts(offer, CommandType::TwelveBomberResult)) return FindBomberAnswer(offer, numbers);

  std::optional<Command> push = FindFirst(offer, [&](const Command& move) {
    // Equal size and containment together mean an exact match: a selected pair does not push a
    // triple that contains it.
    return !move.IsPass() && move.data.size() == selected.size() && Holds(move, selected);
  });
  if (push && push->IsAllWild()) push->data = CardIds::From(selected);
  return push;
}

std::optional<Command> FindPass(Offer offer) {
  return FindFirst(offer, [](const Command& move) {
    return move.IsPass() || (AnswersChoice(move) && move.data.empty());
  });
}

std::optional<Command> FindPlainAlternative(Offer offer, const Command& revolution) {
  return FindFirst(offer, [&](const Command& move) {
    return !move.IsRevolution() && move.Cards() == revolution.Cards();
  });
}

bool AnswersChoice(const Command& move) {
  using enum CommandType;
  return move.type.ContainsAny({SevenSendResult, TenThrowResult, TwelveBomberResult});
}

std::optional<CountRange> FindCounts(Offer offer, CommandType type) {
  std::optional<CountRange> range;
  for (const Command& move : offer) {
    if (!move.Has(type)) continue;
    const int count = move.data.size();
    // Seeds both ends from the first match, since a start at 0 would hold `min` at 0. Sizes 3 and
    // 1 give {3, 3}, then {1, 3}.
    if (!range) range = {count, count};
    range = {std::min(range->min, count), std::max(range->max, count)};
  }
  return range;
}

}  // namespace diraraz::Selection
