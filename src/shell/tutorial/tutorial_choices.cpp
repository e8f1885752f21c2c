#include "shell/tutorial/tutorial_choices.h"

#include <algorithm>
#include <utility>

#include "engine/notation.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

// No card has this id, so a move that holds it can be begun but never made.
constexpr int kFiller = -100;

constexpr int kExchangeTurn = 1;
constexpr int kFirstPlayTurn = 2;
constexpr int kFreeLeadTurn = 19;

std::vector<Command> EverySingle(Hand hand) {
  std::vector<Command> moves;
  for (const int id : hand) {
    CommandTypes type = {CommandType::One};
    if (CardUtil::GetNum(id) == 8) type.push_back(CommandType::EightCuts);
    moves.push_back({TableMode::PlayerId(), kFreeLeadTurn, {id}, type});
  }
  return moves;
}

// A tap lifts a whole move when no other is left to choose. Beside the move itself stands a copy
// with a gap for each of its cards, so that the learner has to pick them one by one.
std::vector<Command> CardByCard(int turn, CommandType type, std::string_view cards) {
  const Command whole{TableMode::PlayerId(), turn, CardIds::From(ParseCards(cards)), {type}};
  std::vector<Command> moves;
  for (const int gap : whole.data) {
    std::ranges::replace(moves.emplace_back(whole).data, gap, kFiller);
  }
  moves.push_back(whole);
  return moves;
}

std::vector<Command> MovesAt(OverwriteSpot spot, Hand hand) {
  switch (spot) {
    case OverwriteSpot::AnySingle:
      return EverySingle(hand);
    case OverwriteSpot::FirstPair:
      return CardByCard(kFirstPlayTurn, CommandType::Pair, "♠4 ♣4");
    case OverwriteSpot::FirstStairs:
      return CardByCard(kFirstPlayTurn, CommandType::Stairs, "♠4 ♠5 ♠6");
    case OverwriteSpot::Exchange:
      return CardByCard(kExchangeTurn, CommandType::CardChenge, "♣5 ♠6");
  }
  return {};
}

}  // namespace

std::vector<Command> TutorialChoices::CommandFilter(std::vector<Command> commands, int turn,
                                                    const std::deque<Command>& script) {
  if (!directOverwriteCommand_.empty()) return std::exchange(directOverwriteCommand_, {});
  if (!commandFilter_) return commands;

  const auto scripted = std::ranges::find(script, turn, &Command::turn);
  if (scripted == script.end()) return commands;
  const auto matches = [&](const Command& offered) { return offered.ReceiverEqual(*scripted); };
  return std::ranges::any_of(commands, matches) ? std::vector{*scripted} : commands;
}

void TutorialChoices::SetDirectOverwrite(OverwriteSpot spot, Hand hand) {
  directOverwriteCommand_ = MovesAt(spot, hand);
}

Hand TutorialChoices::AskedCards(const std::vector<Command>& offer) {
  const auto canBeMade = [](const Command& move) { return !move.data.Contains(kFiller); };
  if (std::ranges::count_if(offer, canBeMade) != 1) return {};
  return std::ranges::find_if(offer, canBeMade)->Cards();
}

}  // namespace diraraz
