#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "engine/command.h"

namespace diraraz {

enum class ConnectType { Connect, Ready, Disconnect, Comeback, NoResponse };

// A member's connection and turn time, in seconds. Four fields travel; the others, and the
// operations that change anything, are the room server's bookkeeping.
struct GameStatus {
  static constexpr int kNoResponseMax = 6;

  bool isMyTurn = false;
  float onePlayLifeTime = 0;  // What is left of the turn's own time.
  float reserveLifeTime = 0;  // What is left of the member's reserve.
  ConnectType connectType = ConnectType::Connect;

  std::optional<Command> timeLimitCommand;
  std::optional<Command> subLimitCommand;
  std::string connectionId;
  bool isConnect = false;
  int noResponseValue = 0;
  float disconnectWaitTime = 0;
  float controlTime = 0;
  float disconnectTime = 0;
  float disconnectHandCount = 0;
  std::string log;  // Changes of connection, as "type|minute:second" joined by '~'.

  // A member who is coming back is neither.
  bool IsConnect() const;
  bool IsDisConnect() const;

  void InitLifeTime();
  void SetTurn(bool myTurn);

  // Logs the change, unless it is one between `Connect` and `Ready`.
  void SetConnectType(ConnectType type, DateTime now = DateTime::Now());

  // Returns the log and clears it.
  std::string GetLog();

  // The share of the time that the member was away, and whether that is little enough.
  float DisconnectRate() const { return controlTime > 0 ? disconnectTime / controlTime : 0; }
  bool IsDisconnectRateClear() const;

  // Counts calls that a connected member left unanswered. Enough of them make it `NoResponse`.
  void AddNoResponseValue(int add);

  // Counts what was played for a member who is away.
  void AddDisconnectHandCount(const Command& command);

  static void Fields(auto& self, auto&& visit) {
    visit(self.isMyTurn, self.onePlayLifeTime, self.reserveLifeTime, self.connectType);
  }
};

}  // namespace diraraz
