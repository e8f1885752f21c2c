// The fast-forward of the table: once the user has gone out, when the user skips the rest of the
// round, and while an online table catches up. It is silent and takes no input.
//
// All of the table runs on scaled time, so one number sets its speed. Between fast-forwards the
// seats set that number, each at the start of its turn.
#pragma once

namespace diraraz {

class GameSpeed {
 public:
  static constexpr float kUserFinishTimeScale = 2;
  static constexpr float kUserFinishSkipTimeScale = 10;
  static constexpr float kCatchUpTimeScale = 3;

  GameSpeed() = default;
  GameSpeed(const GameSpeed&) = delete;
  GameSpeed& operator=(const GameSpeed&) = delete;
  ~GameSpeed() { SpeedUp(false); }

  void SpeedUp(bool up);
  bool IsSpeedUp() const { return isSpeedUp_; }

  // The skip lasts for the rest of the round.
  void Skip();
  bool CpuSkipMode() const { return cpuSkipMode_; }

 private:
  float FastScale() const;

  bool isSpeedUp_ = false;
  bool cpuSkipMode_ = false;
};

}  // namespace diraraz
