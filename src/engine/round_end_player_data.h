// One player's result of a round, and the two corrections that the table makes to the results: a
// smaller gain for a player who was away, and the mission bonus at the end of a game.
#pragma once

#include <string>
#include <vector>

#include "engine/job.h"
#include "engine/mission_type.h"

namespace diraraz {

struct RoundEndPlayerData {
  static constexpr int kMissionBonus = 50;

  // Fills in the corrected totals and places. `disconnectHandCount` holds, by player id, the moves
  // made for the player while away; pass zeros offline. With another length nothing is filled in.
  static void SetDisconnectRate(std::vector<RoundEndPlayerData>& rows,
                                const std::vector<float>& disconnectHandCount);

  // Awards each mission to its best players, after `SetDisconnectRate`. Changes nothing unless the
  // maps cover every player and every mission.
  static void MissionBonusPoint(std::vector<RoundEndPlayerData>& rows,
                                const MissionCounts& missionCount, const HandCounts& handCount);

  // The share of a gain that is kept after that many moves away, and the gain that is kept.
  static float GetRate(int disconnectHandCount);
  static int PointConverDisconnectHandCount(int point, float disconnectHandCount);

  bool operator==(const RoundEndPlayerData&) const = default;

  int playerId = 0;
  std::string name;
  // The place in this round, from 1.
  int jobRank = 0;
  // The ranks are places by total points, from 1; equal totals share one.
  int beforeRank = 0;
  int afterRank = 0;
  Job beforeJob = Job::Commoner;
  Job afterJob = Job::Commoner;
  int beforePoint = 0;
  int afterPoint = 0;

  int afterRankDisconnect = 0;
  int afterPointDisconnect = 0;

  int afterRankBonus = 0;
  int afterPointBonus = 0;
  int pointBonus = 0;
  // The missions won, in the order of the game's missions.
  std::vector<MissionType> getAward;
};

}  // namespace diraraz
