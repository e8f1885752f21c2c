#include "table/seats/gauges/life_time_gauge.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/scene/clock.h"
#include "table/online/online_game_manager.h"
#include "table/seats/player_controller_base.h"

namespace diraraz {
namespace {

// A smaller rise of the reserve is only the server correcting the local count.
constexpr float kLeastGrant = 0.5f;
constexpr double kGrantShownFor = 1.5;

float Within(float seconds, float max) { return std::max(std::min(seconds, max), 0.0f); }

}  // namespace

LifeTimeGauge::LifeTimeGauge(ui::View view, const PlayerControllerBase& player,
                             const SeatHost& host)
    : player_(player),
      host_(host),
      root_(view),
      timeText_(view.Label("time")),
      timeupText_(view.Label("timeUp")),
      sameContentGauge_({view.Image("reserve"), view.Image("turn")}) {
  SetMax(RoomLimits().defaultUserHaveTime);
}

void LifeTimeGauge::SetValue(const GameStatus& status) {
  SetInfo(status.reserveLifeTime, status.onePlayLifeTime, status.isMyTurn);
  setValued_ = true;
}

void LifeTimeGauge::SetInfo(float reserve, float onePlay, bool myTurn) {
  const Limits& limits = RoomLimits();
  if (const float rise = reserve - reserveLifeTime_; rise > kLeastGrant && myTurned_) {
    ShowGrant(rise);
  }
  reserveLifeTime_ = Within(reserve, limits.defaultUserHaveTime);
  thisTurnLifeTime_ = Within(onePlay, limits.onePlayTime);
  const bool turnGoesOn = active_ && myTurn;
  active_ = myTurn;
  // The room repeats its report while it waits for a turn. Its reserve already lacks what the turn
  // has drawn, so the turn goes on from what it has used and draws no more than its share.
  if (!myTurn || turnGoesOn) return;

  usedLifeTime_ = 0;
  oneTimeMin_ = reserve < limits.onePlayUseHaveTime;
  myTurned_ = true;
  SetMax(reserve);
}

void LifeTimeGauge::SetMax(float reserve) {
  const Limits& limits = RoomLimits();
  sameContentGauge_.SetMax(std::min(reserve, limits.onePlayUseHaveTime) + limits.onePlayTime);
}

void LifeTimeGauge::ShowGrant(float seconds) {
  timeupText_.SetText(fmt::format("+{:.2f}", seconds));
  timeupText_.SetActive(true);
  timeUpRoutine_.Stop();
  timeUpRoutine_ = After(*this, kGrantShownFor, [this] { timeupText_.SetActive(false); });
}

// The server's clock runs on through a frame that stalled, and so does the gauge.
void LifeTimeGauge::Update() {
  const double now = Time::Unscaled();
  const auto passed =
      static_cast<float>(lastUpdate_ < 0 ? Time::UnscaledDelta() : now - lastUpdate_);
  lastUpdate_ = now;
  root_.SetActive(IsWanted());
  if (!active_) thisTurnLifeTime_ = 0;
  UpdateTime(active_ ? passed : 0);
}

bool LifeTimeGauge::IsWanted() const {
  const bool choosing = active_ && setup_ && !player_.CommandCandidate().empty();
  return setValued_ && !player_.FinishEffectEnd() && (choosing || player_.IsUser()) &&
         !OnlineGameManager::IsLate() && !host_.IsRoundEnd();
}

void LifeTimeGauge::UpdateTime(float passed) {
  const float mayDraw = RoomLimits().onePlayUseHaveTime;
  const float over = std::max(passed - thisTurnLifeTime_, 0.0f);
  thisTurnLifeTime_ = std::max(thisTurnLifeTime_ - passed, 0.0f);
  usedLifeTime_ += over;
  if (reserveLifeTime_ >= over && usedLifeTime_ < mayDraw) reserveLifeTime_ -= over;

  const float usable = oneTimeMin_ ? reserveLifeTime_ : mayDraw - usedLifeTime_;
  timeText_.SetText(fmt::format("{:.2f}", reserveLifeTime_));
  sameContentGauge_.SetValue({std::max(usable, 0.0f), thisTurnLifeTime_});
}

}  // namespace diraraz
