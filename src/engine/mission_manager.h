// Counts each player's progress in the missions of a game. It is handed from round to round, so
// the counts add up over the whole game.
#pragma once

#include <vector>

#include "base/numbers.h"
#include "engine/command.h"
#include "engine/mission_type.h"

namespace diraraz {

class Random;
class RuleSet;
class Seating;

struct MissionManager {
  // Draws `num` different missions, or as many as the rules make possible.
  static std::vector<MissionType> ChoiceMission(const RuleSet& rules, int num, Random& random);

  MissionManager() = default;
  MissionManager(const std::vector<int>& playerIds, const std::vector<MissionType>& missions);

  // Does nothing for a player or a mission that is not part of the game.
  void Count(int playerId, MissionType mission, float num = 1);

  // Counts an accepted move. In line, since every move is counted and most are singles, which
  // only add to the player's moves.
  void MissionCheck(const Command& command, int playerId) {
    const auto hands = handCounts.find(playerId);
    int& moves = hands != handCounts.end() ? hands->second : NewHandCount(playerId);
    moves = SaturatingAdd(moves, 1);
    if (command.type.ContainsAny(kCountedTypes)) CountMissions(command, playerId);
  }
  void BoundMissionCount(int playerId) { Count(playerId, MissionType::Bound); }
  void CutMissionCount(int playerId) { Count(playerId, MissionType::Cut); }
  void TimeMissionCount(int playerId, float time) { Count(playerId, MissionType::Quick, time); }
  // Counts the changes of job of a round that has ended.
  void RankingMissionCount(const Seating& players);

  // The player must be part of the game.
  const PlayerMissionCounts& GetPlayerMissionCount(int playerId) const {
    return missionCounts.at(playerId);
  }

  bool operator==(const MissionManager&) const = default;
  static void Fields(auto& self, auto&& visit) { visit(self.missionCounts, self.handCounts); }

  MissionCounts missionCounts;
  HandCounts handCounts;

 private:
  static constexpr CommandTypes kCountedTypes = {
      CommandType::Pair,       CommandType::Stairs,
      CommandType::Revolution, CommandType::RevolutionThreeSeven,
      CommandType::Omen,       CommandType::Pass};

  // A player missing from the counts of an earlier round is added, which seldom happens.
  [[gnu::cold, gnu::noinline]] int& NewHandCount(int playerId);
  void CountMissions(const Command& command, int playerId);
};

}  // namespace diraraz
