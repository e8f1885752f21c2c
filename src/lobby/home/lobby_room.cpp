/*
 * Keeps the room connection in the app state; the hub's is made on the first Get, or the first
 * after a null Set.
 */
#include "lobby/home/lobby_room.h"

#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

struct Slot {
  std::shared_ptr<LobbyRoom> room;
};

}  // namespace

std::shared_ptr<LobbyRoom> MakeHubLobbyRoom();

LobbyRoom* LobbyRoom::Get() {
  std::shared_ptr<LobbyRoom>& room = AppState<Slot>().room;
  if (!room) room = MakeHubLobbyRoom();
  return room.get();
}

void LobbyRoom::Set(std::shared_ptr<LobbyRoom> room) { AppState<Slot>().room = std::move(room); }

}  // namespace diraraz
