// The record from which a round (kyoku) is built. Without start hands the round is dealt afresh;
// with them and the moves so far it is a replay. The one record serves as the start of the next
// round, the resume save and the round that peers send each other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "engine/command.h"
#include "engine/mission_manager.h"
#include "engine/player.h"
#include "engine/rule_set.h"

namespace diraraz {

// A record decodes, but no round can be built from it. Whoever catches a text that does not decode
// catches this too.
class DamagedRecord : public DecodeError {
 public:
  using DecodeError::DecodeError;
};

struct KyokuInit {
  static constexpr int kNowVer = 2;

  // The round is still to be dealt. Any stored moves are then ignored.
  bool FromTheStart() const { return player.empty() || !player.front().startHand; }

  // Why no round can be built from this record, or nothing when one can. The stored moves are
  // judged later, as they are replayed.
  std::optional<std::string> FindFault() const;

  bool operator==(const KyokuInit&) const = default;
  static void Fields(auto& self, auto&& visit) {
    visit(self.ruleSet, self.player, self.round, self.reproductionData, self.beforeNagare, self.ver,
          self.mission, self.missionManager);
  }

  std::optional<RuleSet> ruleSet;
  std::vector<Player> player;
  int round = 1;
  // The moves already made in this round.
  std::vector<Command> reproductionData;
  // Every card, in the order the previous round left them. Absent in the first round.
  std::optional<std::vector<int>> beforeNagare;
  int ver = kNowVer;
  std::vector<MissionType> mission;
  std::optional<MissionManager> missionManager;
};

}  // namespace diraraz
