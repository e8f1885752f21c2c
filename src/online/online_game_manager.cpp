#include "online/online_game_manager.h"

#include <fmt/core.h>

#include "online/records/contract.h"
#include "platform/scene/app_state.h"
#include "platform/store/prefs.h"

namespace diraraz {
namespace {

struct OnlineGameState {
  bool active = false;
  bool late = false;
  std::string lastRoomId;
  std::optional<OnlineResult> result;
};

OnlineGameState& State() { return AppState<OnlineGameState>(); }

std::string StampMuteKey(int playerId) { return fmt::format("StampMutePlayerSave{}", playerId); }

}  // namespace

bool OnlineGameManager::OnlineActive() { return State().active; }

void OnlineGameManager::SetOnlineActive(bool active) { State().active = active; }

bool OnlineGameManager::IsLate() { return State().late; }

void OnlineGameManager::SetLate(bool late) { State().late = late; }

const std::string& OnlineGameManager::LastRoomID() { return State().lastRoomId; }

void OnlineGameManager::SetLastRoomID(std::string roomId) {
  State().lastRoomId = std::move(roomId);
}

const std::optional<OnlineResult>& OnlineGameManager::OnlineResult() { return State().result; }

void OnlineGameManager::SetOnlineResult(std::optional<diraraz::OnlineResult> result) {
  State().result = std::move(result);
}

bool OnlineGameManager::GetStampMutePlayer(int playerId) {
  return Prefs::GetInt(StampMuteKey(playerId)) == 1;
}

void OnlineGameManager::SetStampMutePlayer(int playerId, bool value) {
  Prefs::SetInt(StampMuteKey(playerId), value ? 1 : 0);
}

void OnlineGameManager::ResetStampMutePlayer() {
  for (int playerId = 0; playerId < Define::kMemberMax; ++playerId) {
    SetStampMutePlayer(playerId, false);
  }
}

}  // namespace diraraz
