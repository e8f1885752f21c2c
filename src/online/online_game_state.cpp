/*
 * Holds the online state that must be readable with no table open. Most of it sits in memory, in
 * an object reached through AppState, while the stamp mutes go to the preferences under one key
 * for each seat. Setters replace the old value without any check.
 */
#include "online/online_game_state.h"

#include <fmt/core.h>

#include "online/records/contract.h"
#include "platform/scene/app_state.h"
#include "platform/store/prefs.h"

namespace diraraz {
namespace {

struct State {
  bool active = false;
  bool late = false;
  std::string lastRoomId;
  std::optional<OnlineResult> result;
};

State& Held() { return AppState<State>(); }

// Seat 2 gives "StampMutePlayerSave2". Changing the text would orphan the mutes already stored.
std::string StampMuteKey(int playerId) { return fmt::format("StampMutePlayerSave{}", playerId); }

}  // namespace

OnlineGameState::Limits& OnlineGameState::RoomLimits() { return AppState<Limits>(); }

bool OnlineGameState::OnlineActive() { return Held().active; }

void OnlineGameState::SetOnlineActive(bool active) { Held().active = active; }

bool OnlineGameState::IsLate() { return Held().late; }

void OnlineGameState::SetLate(bool late) { Held().late = late; }

const std::string& OnlineGameState::LastRoomID() { return Held().lastRoomId; }

void OnlineGameState::SetLastRoomID(std::string roomId) { Held().lastRoomId = std::move(roomId); }

const std::optional<OnlineResult>& OnlineGameState::OnlineResult() { return Held().result; }

// The parameter type is qualified because, within the class, OnlineResult alone names the static
// function.
void OnlineGameState::SetOnlineResult(std::optional<diraraz::OnlineResult> result) {
  Held().result = std::move(result);
}

bool OnlineGameState::GetStampMutePlayer(int playerId) {
  // Any stored value but 1 counts as not muted.
  return Prefs::GetInt(StampMuteKey(playerId)) == 1;
}

void OnlineGameState::SetStampMutePlayer(int playerId, bool value) {
  Prefs::SetInt(StampMuteKey(playerId), value ? 1 : 0);
}

// Writes 0 for each seat and does not remove the keys.
void OnlineGameState::ResetStampMutePlayer() {
  for (int playerId = 0; playerId < Define::kMemberMax; ++playerId) {
    SetStampMutePlayer(playerId, false);
  }
}

}  // namespace diraraz
