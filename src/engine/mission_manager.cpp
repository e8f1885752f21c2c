/*
 * Picks the missions that a game's rules can bring about, and adds to the players' counts as moves
 * are accepted and rounds end. The constructor gives each listed player a zero for each mission,
 * and those entries decide what is counted later: an update whose entry is not found does nothing.
 * Moves come to CountMissions through the inline MissionCheck, and other news goes through Count.
 */
#include "engine/mission_manager.h"

#include <cstdlib>

#include "base/numbers.h"
#include "base/random.h"
#include "engine/command.h"
#include "engine/point_parameter.h"
#include "engine/rule_set.h"
#include "engine/seating.h"

namespace diraraz {
namespace {

bool AllowsRevolutions(const RuleSet& rules) {
  using enum RuleType;
  return rules.IsOn(RevolutionMaster) &&
         (rules.IsOn(StairsRevolution) || rules.IsOn(PareRevolution) || rules.IsOn(Omen) ||
          rules.IsOn(RevolutionThreeSeven) || rules.IsOn(Coupdetat));
}

// BoundSultAndNumber is enough without BoundMaster, while the other binds need it.
bool AllowsBinds(const RuleSet& rules) {
  using enum RuleType;
  const bool plainBind =
      rules.IsOn(BoundSult) || rules.IsOn(BoundNumber) || !rules.IsOff(BoundMulti);
  return (rules.IsOn(BoundMaster) && plainBind) || rules.IsOn(BoundSultAndNumber);
}

bool AllowsRuns(const RuleSet& rules) {
  using enum RuleType;
  return rules.IsOn(StairsMaster) && (rules.Get(StairsMin) > 1 || rules.IsOn(Emperor));
}

void Add(PlayerMissionCounts& counts, MissionType mission, float num = 1) {
  const auto count = counts.find(mission);
  if (count != counts.end()) count->second += num;
}

}  // namespace

std::vector<MissionType> MissionManager::ChoiceMission(const RuleSet& rules, int num,
                                                       Random& random) {
  using enum MissionType;
  std::vector<MissionType> missions = {Double, Triple, Pass, Quick, RankChange, Cut};
  if (AllowsRevolutions(rules)) missions.push_back(Revolution);
  if (AllowsBinds(rules)) missions.push_back(Bound);
  if (AllowsRuns(rules)) missions.push_back(Stairs);

  // Shuffling before the cut makes the choice random. With 9 missions and a `num` of 3, six are
  // dropped; with 12, all 9 stay. The signed size lets a negative `num` empty the list.
  random.Shuffle(missions);
  while (!missions.empty() && std::ssize(missions) > num) missions.pop_back();
  return missions;
}

MissionManager::MissionManager(const std::vector<int>& playerIds,
                               const std::vector<MissionType>& missions) {
  missionCounts.reserve(playerIds.size());
  handCounts.reserve(playerIds.size());
  for (const int playerId : playerIds) {
    PlayerMissionCounts& counts = missionCounts[playerId];
    counts.reserve(missions.size());
    for (const MissionType mission : missions) counts[mission] = 0;
    handCounts[playerId] = 0;
  }
}

void MissionManager::Count(int playerId, MissionType mission, float num) {
  const auto player = missionCounts.find(playerId);
  if (player != missionCounts.end()) Add(player->second, mission, num);
}

int& MissionManager::NewHandCount(int playerId) { return handCounts[playerId]; }

void MissionManager::CountMissions(const Command& command, int playerId) {
  using enum CommandType;
  static constexpr CommandTypes kCountedRevolutions = {Revolution, RevolutionThreeSeven, Omen};

  // Most games carry no missions.
  const auto player = missionCounts.find(playerId);
  if (player == missionCounts.end() || player->second.empty()) return;
  PlayerMissionCounts& counts = player->second;
  // One play may add to several missions: a group of four adds to neither Double nor Triple, but
  // still to Revolution if it has that type.
  if (command.Has(Pair) && command.data.size() == 2) Add(counts, MissionType::Double);
  if (command.Has(Pair) && command.data.size() == 3) Add(counts, MissionType::Triple);
  if (command.Has(Stairs)) Add(counts, MissionType::Stairs);
  // A play with two of these types adds only one.
  if (command.type.ContainsAny(kCountedRevolutions)) Add(counts, MissionType::Revolution);
  if (command.Has(Pass)) Add(counts, MissionType::Pass);
}

void MissionManager::RankingMissionCount(const Seating& players) {
  for (const Player& player : players) {
    // Without a next job the job counts as kept, which adds 0. Both jobs are read here, so this
    // must run before the new one replaces the old. Jobs worth 2 and -1 points would add 3.
    const Job earned = player.nextJob.value_or(player.job);
    if (player.job == Job::Commoner || earned == Job::Commoner) continue;
    const int moved = PointParameter::GetPoint(player.job) - PointParameter::GetPoint(earned);
    Count(player.playerId, MissionType::RankChange, static_cast<float>(std::abs(moved)));
  }
}

}  // namespace diraraz
