/*
 * Orders cards and faces by how gladly the seat would lose them. Both rankings start from the
 * opening plays of the split, sorted by the heuristic. Cards are listed in that order, while faces
 * collect points from those plays, from the cards held elsewhere and from the chance to go out.
 */
#include "cpu/choice_ranking.h"

#include <algorithm>
#include <map>
#include <set>

#include "cpu/heuristic.h"
#include "engine/choices.h"
#include "engine/gm.h"

namespace diraraz {
namespace {

constexpr int kNoise = 3;
constexpr int kGoingOutValue = 100000;

std::vector<Command> RankOpeningPlays(const GM& gm, const ShortestCmbResult& cmbResult) {
  return SearchHeuristic(gm, cmbResult.commands, cmbResult, {.useCommand = true}).GetByOrder();
}

Hand CardsElsewhere(const GM& gm, int playerId) {
  // Starts from the blind cards and adds each hand except the player's own, so the seat does not
  // count its own cards as a loss to others.
  Hand cards = Hand::From(gm.board.blindCard);
  for (const Player& player : gm.Players()) {
    if (player.playerId != playerId) cards |= player.hand;
  }
  return cards;
}

// The player's own faces, when naming them all would be a lawful way to go out.
std::set<int> FacesToGoOutOn(const GM& gm, int playerId, int selectCount) {
  // One of the two rules being off is enough to make this finish lawful.
  if (!gm.Rules().IsOff(RuleType::BanMaster) && !gm.Rules().IsOff(RuleType::BanTwelveBomber)) {
    return {};
  }
  std::set<int> faces;
  for (const int id : gm.GetPlayer(playerId)->hand) faces.insert(CardUtil::GetNum(id));
  // A hand of 3, 3 and 7 has two faces, so it qualifies from a selectCount of 2 upwards.
  return std::ssize(faces) <= selectCount ? faces : std::set<int>();
}

}  // namespace

std::vector<int> RankCardsToGive(const GM& gm, const ShortestCmbResult& cmbResult) {
  std::vector<int> ids;
  Hand listed;
  for (const Command& play : RankOpeningPlays(gm, cmbResult)) {
    for (const int id : play.data) {
      // A card can occur in several plays; it keeps the place of the first, best-ranked one.
      if (!listed.Contains(id)) ids.push_back(id);
      listed.Add(id);
    }
  }
  return ids;
}

std::vector<int> RankBomberFaces(const GM& gm, int playerId, int selectCount,
                                 const ShortestCmbResult& cmbResult, Random& random) {
  std::vector<int> faces = GameUtil::GetTwelveBomberNumbers(gm);
  std::map<int, int> valueSet;

  const std::vector<Command> plays = RankOpeningPlays(gm, cmbResult);
  // The gain falls by one per play and passes zero midway: five plays give 2, 1, 0, -1 and -2. A
  // face that occurs in several plays adds up their gains.
  for (int gain = static_cast<int>(plays.size()) / 2; const Command& play : plays) {
    for (const int id : play.data) valueSet[CardUtil::GetNum(id)] += gain;
    --gain;
  }
  for (const int id : CardsElsewhere(gm, playerId)) {
    valueSet[CardUtil::GetNum(id)] += NumberValue(gm, id);
  }
  const int noise = random.Range(-kNoise, kNoise + 1);
  valueSet[random.Below(static_cast<int>(faces.size()))] += noise;
  // The bonus is meant to dwarf the other points, so the faces that empty the hand come first.
  for (const int face : FacesToGoOutOn(gm, playerId, selectCount)) valueSet[face] += kGoingOutValue;

  // Sorts from high to low. A face without points reads as 0 from the map, and ties keep the order
  // in which the faces were listed.
  std::ranges::stable_sort(faces, std::greater(), [&](int face) { return valueSet[face]; });
  return faces;
}

}  // namespace diraraz
