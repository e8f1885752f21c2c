// The turn times of online play, in seconds, by a room's time rule: 0 for ranked rooms, and 1 or 2
// for the slower rules that a friend room may choose. Any other rule counts as 0. The room server
// sends a running game's three times in every game pack; the client itself reads only
// `DisconnectWaitMax`.
#pragma once

namespace diraraz {

class LifeTimeSetting {
 public:
  static constexpr float OnePlayTime = 3.5f;
  static constexpr float DefaultUserHaveTime = 13.0f;
  static constexpr float OnePlayUseHaveTime = 6.5f;
  static constexpr float NextRoundWaitTime = 7.0f;
  // How long the start of play waits for every member to be ready.
  static constexpr float ReadyMaxWait = 10.0f;
  // The least time before a computer, or a member who is away, moves.
  static constexpr float AutoCommandWaitMin = 0.35f;
  // How long a member who stopped answering is waited for before being played for.
  static constexpr float DisconnectWaitMax = 2.8f;

  // What a turn may take before it draws on the reserve.
  static constexpr float GetOnePlayTime(int timeRule) { return OnePlayTime * Scale(timeRule); }
  // The reserve with which each member starts.
  static constexpr float GetDefaultUserHaveTime(int timeRule) {
    return DefaultUserHaveTime * Scale(timeRule);
  }
  // The most reserve that one turn may use.
  static constexpr float GetOnePlayUseHaveTime(int timeRule) {
    return OnePlayUseHaveTime * Scale(timeRule);
  }

 private:
  static constexpr float Scale(int timeRule) {
    return timeRule == 1 || timeRule == 2 ? static_cast<float>(timeRule + 1) : 1.0f;
  }
};

}  // namespace diraraz
