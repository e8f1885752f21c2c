/*
 * Decides whether a finishing move is forbidden and names the first ban that applies. BanCheck
 * settles the results of a twelve bomber and of a seven send by themselves, and hands other moves
 * to JudgeCards unless a throw is exempt. Nothing is changed here: the answer follows from the
 * rules, the effects in force and the recorded moves.
 */
#include "engine/ban.h"

#include <algorithm>

#include "engine/gm.h"

namespace diraraz {
namespace {

using enum CommandType;

constexpr int kLenient = 1;
constexpr int kStrict = 2;

constexpr CommandTypes kThrows = {TenThrowResult, TwelveBomberResultThrow};
constexpr CommandTypes kBannedCuts = {EightCuts, Sandstorm, RolloverNeck, Ambulance};
constexpr CommandTypes kElevenBacks = {ElevenBack, ElevenBackPowerful};

// The strict form of a ban always holds, and the lenient form only in the plain case.
bool Forbids(const RuleSet& rules, RuleType ban, bool plainCase) {
  const int level = rules.Get(ban);
  return level == kStrict || (level == kLenient && plainCase);
}

BanType JudgeCards(const RuleSet& rules, const Effect& effect, const Command& move) {
  // The face that counts as strong is 2 in normal order and 3 otherwise. In a run of K, A and 2
  // the count is 1 of 3 cards, so only the strict ban holds.
  const int strong = CardUtil::CountFace(move.data, effect.NormalOrder() ? 2 : 3);
  if (strong > 0 && Forbids(rules, RuleType::BanStrongCard, strong == move.data.size())) {
    return BanType::BanStrongCard;
  }
  const int jokers = CardUtil::CountJokers(move.data);
  if (jokers > 0 && Forbids(rules, RuleType::BanJoker, jokers == move.data.size())) {
    return BanType::BanJoker;
  }
  if (move.data.Contains(kSpadeThree) &&
      Forbids(rules, RuleType::BanSpadeThree, move.Has(JokerCounterSpadeThree))) {
    return BanType::BanSpadeThree;
  }
  if (move.type.ContainsAny(kBannedCuts) &&
      Forbids(rules, RuleType::BanEightCut, !move.Has(Stairs))) {
    return BanType::BanEightCut;
  }
  if (move.type.ContainsAny(kElevenBacks) &&
      Forbids(rules, RuleType::BanElevenBack, !move.Has(Stairs))) {
    return BanType::BanElevenBack;
  }
  return BanType::None;
}

bool PlayedTheLastBomber(const Board& board, const Player& player) {
  const std::vector<Command>& moves = board.reproductionData;
  // The search goes from the newest move backwards, so an earlier bomber by someone else has no
  // say. If none is found the answer is false, and only the strict ban can hold.
  const auto play = std::find_if(moves.rbegin(), moves.rend(),
                                 [](const Command& move) { return move.Has(TwelveBomber); });
  return play != moves.rend() && play->playerId == player.playerId;
}

}  // namespace

BanType GameUtil::BanCheck(const GM& gm, const Command& command, const Player& finishPlayer) {
  const RuleSet& rules = gm.Rules();
  if (rules.IsOff(RuleType::BanMaster) || gm.effect.omen) return BanType::None;

  if (command.Has(TwelveBomberResult)) {
    const bool own = PlayedTheLastBomber(gm.board, finishPlayer);
    return Forbids(rules, RuleType::BanTwelveBomber, own) ? BanType::BanTwelveBomber
                                                          : BanType::None;
  }
  if (command.Has(SevenSendResult)) {
    return rules.IsOn(RuleType::BanSevenSend) ? BanType::BanSevenSend : BanType::None;
  }

  // The exemption covers the card bans alone: a ten throw is still tested against BanTenThrow
  // below, which gives way to a card ban found first.
  const bool exempt = command.type.ContainsAny(kThrows) && rules.IsOn(RuleType::BanNotThrow);
  const BanType ban = exempt ? BanType::None : JudgeCards(rules, gm.effect, command);
  if (ban == BanType::None && command.Has(TenThrowResult) && rules.IsOn(RuleType::BanTenThrow)) {
    return BanType::BanTenThrow;
  }
  return ban;
}

}  // namespace diraraz
