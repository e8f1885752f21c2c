#include "engine/choices.h"

#include <algorithm>
#include <span>

#include "engine/gm.h"

namespace diraraz::GameUtil {
namespace {

// The value of the three rules that fixes the number of cards. Any other value above 0 makes the
// player owe the choice too, so it must leave an answer: it allows every number up to that one.
constexpr int kExactlyThatMany = 2;

// The play is among the moves that the player has made since anybody else moved.
const Command* FindCause(const Board& board, const Player& player, const Choice& choice) {
  const std::vector<Command>& moves = board.reproductionData;
  for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
    if (move->playerId != player.playerId) break;
    if (move->Has(choice.play)) return &*move;
  }
  return nullptr;
}

}  // namespace

int CountEffectCards(const RuleValues& rules, const Command& play, int face) {
  const bool jokersCount = !rules.IsOff(RuleType::JokerEffect);
  return CardUtil::CountFace(jokersCount ? play.GetFilterId() : play.data, face);
}

std::vector<Command> CreateWildSymbolCommand(const GM& gm, const Player& player,
                                             Player::EffectWait wait) {
  const Choice& choice = ChoiceFor(wait);
  const Command* cause = FindCause(gm.board, player, choice);
  int most = cause ? CountEffectCards(gm.Values(), *cause, choice.face) : 0;
  // A bomber names faces, not cards of the hand.
  if (wait != Player::EffectWait::TwelveBomberWait) most = std::min(most, player.hand.size());

  std::vector<Command> answers;
  const int variant = gm.Values().Get(choice.rule);
  if (most == 0 || variant <= 0) return answers;
  for (int count = variant == kExactlyThatMany ? most : 0; count <= most; ++count) {
    answers.push_back({player.playerId, gm.Turn(), WildSymbols(count), {choice.result}});
  }
  return answers;
}

std::vector<int> GetTwelveBomberNumbers(const GM& gm) {
  std::vector<int> faces = {3, 4, 5, 6, 7, 8, 9, 10, kJack, kQueen, kKing, kAce, 2};
  if (gm.JokerCount() > 0) faces.push_back(kJokerFace);
  return faces;
}

Command CompleteWildSymbols(GM& gm, const Command& command) {
  const int count = command.data.size();
  Command completed = command;
  if (command.Has(CommandType::TwelveBomberResult)) {
    std::vector<int> faces = GetTwelveBomberNumbers(gm);
    gm.random.Shuffle(faces);
    if (std::ssize(faces) < count) return command;
    completed.data = CardIds::From(std::span(faces).first(count));
    return completed;
  }

  // The lowest cards of the hand, taken from it as they come.
  const Player* player = gm.GetPlayer(command.playerId);
  if (count == 0 || !player || player->hand.size() < count) return command;
  completed.data.clear();
  for (const int id : player->hand) {
    if (completed.data.size() == count) break;
    completed.data.push_back(id);
  }
  return completed;
}

}  // namespace diraraz::GameUtil
