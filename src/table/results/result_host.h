// What the result dialogs need of the table whose round has ended.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/routine.h"

namespace diraraz {

class GM;

// Where the dialogs' buttons lead. A button whose action is missing is not shown.
struct ResultActions {
  using Action = std::function<void()>;

  Action nextKyoku;
  Action continueTutorial;  // Has no button: a lesson takes over when the buttons would appear.
  Action leaveMatching;     // Of a game that is played while an online room fills.
  Action defectReport;

  // After a single game.
  Action cpuRetry;
  Action titleOrEndressGame;
  Action cpuOnlineHome;

  // After a score attack.
  Action limitRetry;
  Action limitHome;

  // After an online game.
  Action returnHome;
  Action returnHomeAndNextAutoMatching;

  // After a friend game: a single game instead, and the stamp shop on its stamp page or, when told
  // true, on its effect page.
  Action startCPU;
  std::function<void(bool effectTab)> openStampShop;
};

class ResultHost {
 public:
  virtual const GM& Engine() const = 0;
  virtual std::string RoundTextOnlyNum() const = 0;
  virtual const ResultActions& GetResultActions() const = 0;

  // The grade of a member of the online room, or -1 for a player who has no seat.
  virtual int GetOnlineGrade(int playerId) const = 0;

  // Asks for the ad after a game, if one is due, and tells whether its cover is still up.
  virtual void ShowResultInterstitial() = 0;
  virtual bool IsInterstitialLoading() const = 0;

 protected:
  ~ResultHost() = default;
};

}  // namespace diraraz
