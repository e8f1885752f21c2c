// How the cards that a player picks relate to the lawful moves. Wherever several moves fit, the
// first in the engine's order wins: peers and replays depend on that.
#pragma once

#include <optional>
#include <span>

#include "engine/command.h"

namespace diraraz {

using Offer = std::span<const Command>;

namespace Selection {

// Whether the move contains all of `cards`, or is all wild and has room for them.
bool Holds(const Command& move, Hand cards);

// What a tap on card `id` adds to the selection: the whole move if only one is left, else that card
// alone, and nothing if no move holds it together with the selection.
Hand CardsForTap(Offer offer, Hand selected, int id);

// The move that the selected cards stand for or, in answer to a bomber, the chosen numbers.
std::optional<Command> FindPush(Offer offer, Hand selected, const CardIds& numbers);

// A pass, or the answer that declines a choice.
std::optional<Command> FindPass(Offer offer);

// The same cards as a revolution, played as no revolution.
std::optional<Command> FindPlainAlternative(Offer offer, const Command& revolution);

bool AnswersChoice(const Command& move);

// How many cards the moves of one type name. Nothing when no such move is offered.
struct CountRange {
  int min = 0;
  int max = 0;
};
std::optional<CountRange> FindCounts(Offer offer, CommandType type);

}  // namespace Selection
}  // namespace diraraz
