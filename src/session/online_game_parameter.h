// The tuning of online play, which the server can change at any time through its remote
// configuration. Times are in seconds. Read a value when it is needed, and do not keep it.
#pragma once

#include <string>
#include <string_view>

namespace diraraz {

struct OnlineGameParameter {
  static const OnlineGameParameter& Get();

  // Takes the values in the order below, joined by '_'. One that is missing or is not a number of
  // the right kind stays as it was.
  static void SetInfo(std::string_view value);

  // An own move that is not echoed within this time forces a reconnect. Off when not above 0.
  float FRCommand = 2;
  // From the start of a reconnect until the player is told.
  float ReconnectDialogWait = 1;
  // How long the own connection state has to hold before the overlay follows it.
  float connectStateThrottleTime = 0.5f;
  // How long a game may make no progress.
  float ClientTimeOut = 25;
  // So many changes of network within a match bring a warning.
  int WifiDisconnectMax = 3;
  // A turn that takes this many times its allowance forces a reconnect.
  float ClientTimeForceReconectRate = 1.2f;
  // The least time between two forced reconnects.
  float ForceReconnectIntervalTime = 3;
  // The connection counts as delayed when the server has given no sign of life for this long.
  float FRCheckAlive = 10;
  // How long the stamp palette sleeps after a stamp.
  float StampIntervalTime = 3;
  // How often a join that failed is tried again.
  int RunJoinRetryMax = 2;
  // 0 shuts an old channel down in the background, and any other value waits for it. 1 also logs
  // each restart of the countdown.
  int ShutdownType = 0;
  // How long the cards that the player receives are shown. Off when not above 0.
  float CardRecieveEffectActive = 0.4f;
  // So many games in a row with the same opponent are reported. Off when not above 0.
  int CombinationCounterCheck = 0;
  // An average turn longer than this is reported. Off when not above 0.
  float IntentionalDelayCheck = 0;

  // The last text given to `SetInfo`, for defect reports.
  std::string SettingString;
};

}  // namespace diraraz
