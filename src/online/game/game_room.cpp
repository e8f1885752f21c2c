#include "online/game/game_room.h"

#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

struct Slot {
  GameRoom* override = nullptr;
};

}  // namespace

GameRoom* GameRoom::Get() { return AppState<Slot>().override; }

void GameRoom::Override(GameRoom* room) { AppState<Slot>().override = room; }

int GameRoom::GetPlayerId(const std::vector<RoomMember>& members, const RoomMember& self) {
  for (int index = 0; index < std::ssize(members); ++index) {
    if (members[index].PlayerId == self.PlayerId) return index;
  }
  return -1;
}

}  // namespace diraraz
