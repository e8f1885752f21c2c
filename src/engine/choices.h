// The choices that a play makes its player owe: a card to give to the next player for each 7, a
// card to throw away for each 10, and for each queen a face that everybody must discard. They are
// offered as moves of wild symbols, which the player replaces.
#pragma once

#include <vector>

#include "engine/board_event_type.h"
#include "engine/command.h"
#include "engine/player.h"
#include "engine/rule_type.h"

namespace diraraz {

class GM;
class RuleValues;

struct Choice {
  Player::EffectWait wait;
  int face;
  RuleType rule;
  // The types of the play and of its answer.
  CommandType play;
  CommandType result;
  BoardEventType event;
};

// In the order they are asked for when one run owes several.
inline constexpr Choice kChoices[] = {
    {Player::EffectWait::SevenSendWait, 7, RuleType::SevenSend, CommandType::SevenSend,
     CommandType::SevenSendResult, BoardEventType::SevenSend},
    {Player::EffectWait::TenThrowWait, 10, RuleType::TenThrow, CommandType::TenThrow,
     CommandType::TenThrowResult, BoardEventType::TenThrow},
    {Player::EffectWait::TwelveBomberWait, kQueen, RuleType::TwelveBomber,
     CommandType::TwelveBomber, CommandType::TwelveBomberResult, BoardEventType::TwelveBomber},
};

constexpr const Choice& ChoiceFor(Player::EffectWait wait) {
  return kChoices[static_cast<int>(wait)];
}

namespace GameUtil {

// How many of a play's cards show a face, for the effects that work once for each card. A joker
// counts as the card that it stands for unless the rule `JokerEffect` is off.
int CountEffectCards(const RuleValues& rules, const Command& play, int face);

// The answers to a choice that the player owes: one move for each number of cards allowed.
std::vector<Command> CreateWildSymbolCommand(const GM& gm, const Player& player,
                                             Player::EffectWait wait);

// The faces that a bomber may name: 3 to 13, 1, 2, and `kJokerFace` when there are jokers.
std::vector<int> GetTwelveBomberNumbers(const GM& gm);

// Completes a move of nothing but wild symbols: with random faces for a bomber, drawn from the GM's
// generator, and otherwise with the player's weakest cards.
Command CompleteWildSymbols(GM& gm, const Command& command);

// The move completed if it is nothing but wild symbols, and otherwise as it is.
inline Command WildSymbolCheck(GM& gm, const Command& command) {
  if (command.data.empty() || !command.IsAllWild()) return command;
  return CompleteWildSymbols(gm, command);
}

}  // namespace GameUtil
}  // namespace diraraz
