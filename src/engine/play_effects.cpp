/*
 * Carries out one move on the round. A pass only marks the player; a play goes from the hand to
 * the field and sets off its effects; an answer moves the cards of a choice that is owed. Plays
 * push such choices onto the player's effectWaitStack, and an accepted answer takes its own off.
 * Answers are checked before anything changes, so a refused one leaves the round as it was. Plays
 * and passes are not checked here, so the caller must have done that.
 */
#include "engine/play_effects.h"

#include "engine/binds.h"
#include "engine/choices.h"
#include "engine/gm.h"

namespace diraraz::GameUtil {
namespace {

using enum CommandType;
using enum Player::EffectWait;

constexpr int kStrictDownNumber = 2;
constexpr float kBomberWait = 1.0f;

// The first of the three shapes in the list decides, and a play that lists none of them counts as
// Stairs.
Effect::FilterType ShapeOf(const Command& play) {
  for (const CommandType type : play.type) {
    if (type == One) return Effect::FilterType::Once;
    if (type == Pair) return Effect::FilterType::Pair;
    if (type == Stairs) break;
  }
  return Effect::FilterType::Stairs;
}

void ChangeOrder(Effect& effect, const Command& play, bool isCut) {
  if (play.IsRevolution()) {
    effect.isRevolution = !effect.isRevolution;
    effect.thisTurnRevolution = true;
  }
  if (play.Has(Coupdetat)) effect.coupdetat = true;
  if (play.Has(Omen)) effect.omen = true;

  // Unlike a revolution, this does not turn the order when the play cuts the field. A play with
  // both types turns it once, not twice.
  if (!isCut && (play.Has(ElevenBack) || play.Has(ElevenBackPowerful))) {
    effect.isElevenBack = !effect.isElevenBack;
  }
  if (play.Has(ElevenBackPowerful)) {
    effect.isElevenBackPowerful = true;
    effect.elevenBackPowerfulCount = 1;
  }
}

void ChangeTurns(const RuleValues& rules, Effect& effect, const Command& play, bool isCut) {
  // The direction turns even on a cut, while skips are dropped. Skips of both kinds add up.
  if (play.Has(ReverseNine) || play.Has(ReverseTwelve)) effect.isReverse = !effect.isReverse;
  if (isCut) return;
  if (play.Has(SkipFive)) effect.skipCount += CountEffectCards(rules, play, 5);
  if (play.Has(SkipThirteen)) effect.skipCount += CountEffectCards(rules, play, kKing);
}

// The suits are this play's, or those of the move before it when that has more. That move may be a
// pass or the answer to a choice; all clients read it so.
void TrackDownNumber(const Board& board, Effect& effect, const Command& play) {
  if (!play.Has(DownNumber)) {
    if (!effect.downNumberBound) effect.downNumberSults.clear();
    return;
  }
  // The last entry must still be the move before, so this has to run before the play itself is
  // recorded there.
  if (board.reproductionData.empty()) return;

  const SuitList own = CardUtil::GetSuits(play.data);
  const SuitList previous = CardUtil::GetSuits(board.reproductionData.back().data);
  const SuitList& suits = own.size() < previous.size() ? previous : own;
  // Only a larger set replaces the one kept: with one suit kept, a play of one suit after a move
  // of two stores the two.
  if (suits.size() <= effect.downNumberSults.size()) return;
  effect.downNumberSults = suits;
  if (board.ruleSet.Get(RuleType::DownNumber) == kStrictDownNumber) effect.downNumberBound = true;
}

// Binds come first, since they go by the order of strength that the play was made in.
void CommandEffect(GM& gm, Player& player, const Command& play) {
  // Asked once, before the effects change, so that every step below goes by the same answer.
  const bool isCut = gm.IsCutCommand(play);
  if (play.Has(EightCuts)) {
    gm.effect.eightCut = true;
  } else if (!isCut) {
    // The play is not passed in, so it must already lie on the field, as LayOnField sees to.
    CommandEffectBound(gm.board, gm.Values(), gm.effect);
  }
  ChangeOrder(gm.effect, play, isCut);
  ChangeTurns(gm.Values(), gm.effect, play, isCut);
  // The plays that make the player owe a choice, asked about at once, since most do not.
  static constexpr CommandTypes kOwing = [] {
    CommandTypes plays;
    for (const Choice& choice : kChoices) plays.push_back(choice.play);
    return plays;
  }();
  if (play.type.ContainsAny(kOwing)) {
    for (const Choice& choice : kChoices) {
      // Several choices are pushed in the order of kChoices, whatever the order of the play's
      // types.
      if (play.Has(choice.play)) player.effectWaitStack.push_back(choice.wait);
    }
  }
  TrackDownNumber(gm.board, gm.effect, play);
}

UpdateResult LayOnField(GM& gm, Player& player, const Command& play) {
  player.hand -= play.Cards();
  gm.board.ba.push_back(play);
  gm.effect.filterType = ShapeOf(play);
  gm.effect.passed[player.playerId] = false;
  CommandEffect(gm, player, play);
  return {.success = true, .laidOnField = true};
}

void Discard(Board& board, Player& player, const CardIds& cards) {
  player.hand -= Hand::From(cards);
  board.nagare.insert(board.nagare.end(), cards.begin(), cards.end());
}

UpdateResult GiveAway(GM& gm, Player& player, const Command& answer) {
  if (!player.CommandHandCheck(answer)) return {};
  player.hand -= answer.Cards();
  gm.GetNextPlayer(false)->hand |= answer.Cards();
  player.effectWaitStack.Remove(SevenSendWait);
  return {.success = true};
}

UpdateResult ThrowAway(GM& gm, Player& player, const Command& answer) {
  if (!player.CommandHandCheck(answer)) return {};
  Discard(gm.board, player, answer.data);
  player.effectWaitStack.Remove(TenThrowWait);
  return {.success = true};
}

// A hand that a bomber empties is judged by the cards it lost, which are known only now.
void JudgeBombedHand(const GM& gm, Player& victim, const CardIds& lost) {
  // Passes over players who were already out, who still hold cards, or whom an earlier bomber got
  // banned.
  if (victim.IsFinished() || !victim.IsFinish() || victim.twelveBomberResultBan) return;
  const Command thrown = {victim.playerId, gm.Turn(), lost, {TwelveBomberResultThrow}};
  victim.banType = BanCheck(gm, thrown, victim);
  victim.twelveBomberResultBan = victim.banType != BanType::None;
}

UpdateResult Bomb(GM& gm, Player& bomber, const Command& answer) {
  constexpr int kMostQueens = kSuitNum + kMaxJokerCount;
  if (answer.data.size() > kMostQueens) return {};

  std::vector<int> unnamed = GetTwelveBomberNumbers(gm);
  Hand targets;
  for (const int face : answer.data) {
    // Each face is struck off once named, so a repeat such as 5, 5 finds nothing the second time
    // and the whole answer is refused, as is a face that was not on offer.
    if (std::erase(unnamed, face) == 0) return {};
    targets |= Hand::OfFace(face);
  }

  UpdateResult result = {.success = true};
  for (Player& victim : gm.Players()) {
    const CardIds lost = CardIds::From(victim.hand & targets);
    // The wait is set, not added up, so it stays at one second however many players lose cards.
    if (!lost.empty()) result.serverEffectWait = kBomberWait;
    Discard(gm.board, victim, lost);
    JudgeBombedHand(gm, victim, lost);
  }
  bomber.effectWaitStack.Remove(TwelveBomberWait);
  return result;
}

// Out of line, so that a pass, which is most moves, costs no more than it does.
[[gnu::noinline]] UpdateResult MoveCards(GM& gm, Player& player, const Command& command) {
  if (command.IsPlay()) return LayOnField(gm, player, command);
  if (command.Has(SevenSendResult)) return GiveAway(gm, player, command);
  if (command.Has(TenThrowResult)) return ThrowAway(gm, player, command);
  if (command.Has(TwelveBomberResult)) return Bomb(gm, player, command);
  return {};
}

}  // namespace

UpdateResult CommandUpdate(GM& gm, Player& player, const Command& command) {
  if (!command.IsPass()) return MoveCards(gm, player, command);
  gm.effect.passed[player.playerId] = true;
  return {.success = true};
}

}  // namespace diraraz::GameUtil
