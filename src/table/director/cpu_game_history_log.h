// The report on one round of a computer game: what was played, how the user fared and how long it
// took. It is gathered during the round and posted once at its end. Times are unscaled, so the
// speed of the table does not shorten them.
#pragma once

#include <string>

#include "engine/round_end_player_data.h"
#include "server/form.h"

namespace diraraz {

class GM;
class RuleSet;

class CPUGameHistoryLog {
 public:
  // Starts the round's clock.
  explicit CPUGameHistoryLog(const GM& gM);

  // "type:value," for each rule that is not at its default.
  static std::string RuleSetDiff(const RuleSet& ruleSet);

  // True when the user's turn begins, false when the user's move has been accepted.
  void TurnChange(bool myTurn);

  void SetRoundEndData(const RoundEndPlayerData& row) { row_ = row; }

  Form ToForm(bool limitMode) const;

  // A player without an id sends nothing.
  void Send(bool limitMode) const;

 private:
  // The server's numbers for the kinds of game.
  enum class Mode { MatchingWait = 2, Limit, ThreeRounds, OtherLength, Endless };

  static Mode ModeOf(const GM& gM);

  Mode mode_;
  int round_;
  int roundMax_;
  bool finalRound_;
  int cpuLevel_;
  std::string ruleDiff_;
  RoundEndPlayerData row_;
  float thinkTimeSum_ = 0;
  int turnCount_ = 0;
  double startTurnTime_ = 0;  // 0 while no turn is open.
  double startGameTime_;
};

}  // namespace diraraz
