/*
 * Builds random games and plays random moves in them, for tests that need many varied rounds. The
 * numbers come from the Random passed in, and a GM built here gets a fork of it, so one seed gives
 * one game. The order of the draws is part of the result: adding or moving one changes the rounds
 * that a seed gives.
 */
#include "engine/random_game.h"

#include <algorithm>
#include <span>

#include "engine/choices.h"

namespace diraraz {
namespace {

// A value that is listed twice is drawn twice as often: four players come up in half of the games.
std::vector<int> ValuesOf(RuleType type) {
  using enum RuleType;
  // clang-format off
  switch (type) {
    case RoundMax:    return {3, 5, -1};
    case PlayerCount: return {2, 3, 4, 4};
    case StairsMin:   return {0, 2, 3, 3, 4};
    case BoundCount:  return {1, 1, 2, 3};
    case Order:       return {0, 1, 2, 3, 4};
    case ReversalRevolution: case ChangeSeats: case Shuffle:
      return {0, 1, 2, 3};
    case JokerCount: case JokerEffect: case CPULevel: case BlindCard: case BoundMulti:
    case BanStrongCard: case BanEightCut: case BanJoker: case BanSpadeThree: case BanTwelveBomber:
    case BanElevenBack: case SevenSend: case TenThrow: case TwelveBomber: case DownNumber:
      return {0, 1, 2};
    // A master that is off hides its whole category, so it is off less often.
    case RevolutionMaster: case StairsMaster: case CutsMaster: case JokerMaster:
    case CardChengeMaster: case BoundMaster: case BanMaster:
      return {0, 1, 1, 1, 1};
    default:
      return {0, 1};
  }
  // clang-format on
}

}  // namespace

KyokuInit RandomGame(Random& random) {
  RuleSet rules = RuleSet::CreateDefaultRuleSet();
  for (Rule& rule : rules.rules) {
    const std::vector<int> values = ValuesOf(rule.type);
    rule.value = random.Pick(values);
  }

  std::vector<int> ids = {0, 1, 2, 3};
  // Cuts the ids before shuffling, so three players are always 0, 1 and 2 in some order.
  ids.resize(rules.Get(RuleType::PlayerCount));
  random.Shuffle(ids);
  KyokuInit game = {.ruleSet = rules, .mission = MissionManager::ChoiceMission(rules, 3, random)};
  // The size before the insertion serves as the last argument, which thus counts up from 0
  // whatever the id is.
  for (const int id : ids) game.player.emplace_back(id, "P", static_cast<int>(game.player.size()));
  return game;
}

Command RandomMove(GM& gm, Random& random) {
  // Needs at least one offer for a player in control, or the redrawing below never ends;
  // OffersAMove makes sure of that.
  Command move = random.Pick(gm.receiver);
  while (!gm.IsControl(move.playerId)) move = random.Pick(gm.receiver);
  if (!move.ContainWildSymbol() || move.Has(CommandType::TwelveBomberResult)) {
    return GameUtil::WildSymbolCheck(gm, move);
  }
  std::vector<int> cards = gm.GetPlayer(move.playerId)->GetHandId();
  random.Shuffle(cards);
  // Replaces the wild symbols by the first cards of the shuffled hand, so no card is named twice.
  // The hand must hold at least as many cards as the move asks for.
  move.data = CardIds::From(std::span(cards).first(move.data.size()));
  return move;
}

void PlayRandomly(GM& gm, Random& random, int moves) {
  gm.ChangeSeats();
  gm.CardChenge();
  // Stops early once the round has nothing more to offer.
  for (; moves > 0 && OffersAMove(gm); --moves) gm.AddCommand(RandomMove(gm, random));
}

KyokuInit SavedAfterRandomMoves(const KyokuInit& record, Random& random, int mostMoves) {
  GM gm(record, random.Fork());
  PlayRandomly(gm, random, random.Below(mostMoves));
  return gm.CreateReproductionKyokuInit();
}

bool OffersAMove(const GM& gm) {
  return std::any_of(gm.receiver.begin(), gm.receiver.end(), [&](const Command& move) {
    // An offer from an earlier turn does not count, even if its player is in control.
    return move.turn == gm.Turn() && gm.IsControl(move.playerId);
  });
}

}  // namespace diraraz
