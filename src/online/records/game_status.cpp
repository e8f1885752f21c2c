/*
 * Keeps one member's connection state, turn clock and tally of absence. Unanswered calls add up in
 * `noResponseValue` until the member turns `NoResponse`, and from then on the moves played for it
 * are counted. `InitLifeTime` clears that sum, while `SetTurn` leaves it standing.
 */
#include "online/records/game_status.h"

#include <utility>

#include <fmt/core.h>

#include "online/life_time_setting.h"

namespace diraraz {
namespace {

constexpr float kDisconnectRateLimit = 0.33f;
constexpr float kPassWeight = 0.33f;

bool IsConnected(ConnectType type) {
  return type == ConnectType::Connect || type == ConnectType::Ready;
}

}  // namespace

bool GameStatus::IsConnect() const { return IsConnected(connectType); }

bool GameStatus::IsDisConnect() const {
  return connectType == ConnectType::Disconnect || connectType == ConnectType::NoResponse;
}

void GameStatus::InitLifeTime() {
  onePlayLifeTime = LifeTimeSetting::OnePlayTime;
  isMyTurn = false;
  noResponseValue = 0;
}

void GameStatus::SetTurn(bool myTurn) {
  isMyTurn = myTurn;
  if (!myTurn) return;
  onePlayLifeTime = LifeTimeSetting::OnePlayTime;
  // A member who is away keeps its wait time, so the maximum set in `AddNoResponseValue` outlasts
  // a new turn.
  if (IsConnect()) disconnectWaitTime = 0;
}

void GameStatus::SetConnectType(ConnectType type, DateTime now) {
  const ConnectType old = std::exchange(connectType, type);
  // The new type is already stored here; only the log entry is skipped.
  if (type == old || (IsConnected(old) && IsConnected(type))) return;
  if (!log.empty()) log += '~';
  // Nothing is padded: `Disconnect` at minute 9, second 5 gives "2|9:5".
  log += fmt::format("{}|{}:{}", static_cast<int>(type), now.Minute(), now.Second());
}

std::string GameStatus::GetLog() { return std::exchange(log, {}); }

bool GameStatus::IsDisconnectRateClear() const { return DisconnectRate() < kDisconnectRateLimit; }

void GameStatus::AddNoResponseValue(int add) {
  // Once `NoResponse` is set, later calls end here and leave the wait time alone.
  if (!IsConnect()) return;
  noResponseValue += add;
  if (noResponseValue < kNoResponseMax) return;
  SetConnectType(ConnectType::NoResponse);
  disconnectWaitTime = LifeTimeSetting::DisconnectWaitMax;
}

void GameStatus::AddDisconnectHandCount(const Command& command) {
  if (!IsDisConnect()) return;
  if (command.IsPass()) {
    disconnectHandCount += kPassWeight;
  } else if (command.Has(CommandType::One) || command.Has(CommandType::Stairs)) {
    disconnectHandCount += static_cast<float>(command.data.size());
  }
}

}  // namespace diraraz
