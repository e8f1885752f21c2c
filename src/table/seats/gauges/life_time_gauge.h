// Shows how long a player of an online game may still think: first the short time that every turn
// has, then a part of the reserve that must last for the game. The server keeps the real clock; the
// gauge counts down by itself between its reports, in unscaled time.
#pragma once

#include "online/online_game_state.h"
#include "platform/scene/component.h"
#include "platform/ui/view.h"
#include "table/seats/gauges/same_content_gauge.h"

namespace diraraz {

class PlayerControllerBase;
class SeatHost;
struct GameStatus;

class LifeTimeGauge : public Component {
 public:
  // The room's times, in seconds, as the online table has set them.
  using Limits = OnlineGameState::Limits;
  static Limits& RoomLimits() { return OnlineGameState::RoomLimits(); }

  LifeTimeGauge(ui::View view, const PlayerControllerBase& player, const SeatHost& host);

  void SetValue(const GameStatus& status);

  // The seat's turn marker goes on and off.
  void SetUp() { setup_ = true; }
  void Close() { setup_ = false; }

  float ReserveLifeTime() const { return reserveLifeTime_; }
  float ThisTurnLifeTime() const { return thisTurnLifeTime_; }

 private:
  void Update() override;
  void SetInfo(float reserve, float onePlay, bool myTurn);
  void SetMax(float reserve);
  void ShowGrant(float seconds);
  bool IsWanted() const;
  void UpdateTime(float passed);

  const PlayerControllerBase& player_;
  const SeatHost& host_;
  ui::Node root_;
  ui::Label timeText_;
  ui::Label timeupText_;
  SameContentGauge sameContentGauge_;
  RoutineHandle timeUpRoutine_;
  float reserveLifeTime_ = 20;
  float thisTurnLifeTime_ = 0;
  float usedLifeTime_ = 0;   // Of the reserve, in this turn.
  double lastUpdate_ = -1;   // Of unscaled time.
  bool oneTimeMin_ = false;  // The turn began with less reserve than it may draw.
  bool setup_ = false;
  bool active_ = false;  // The server says that it is this player's turn.
  bool setValued_ = false;
  bool myTurned_ = false;
};

}  // namespace diraraz
