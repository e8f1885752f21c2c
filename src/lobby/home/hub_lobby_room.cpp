// The online homes' view of the hub's `Room`.
#include "lobby/home/lobby_room.h"

namespace diraraz {
namespace {

// Has no state of its own: calls are passed on to the one `Room`, looked up anew each time.
class HubLobbyRoom final : public LobbyRoom {
 public:
  bool SetRoomType(std::optional<RoomType> roomType) override {
    return Get().SetRoomType(roomType);
  }
  std::optional<RoomType> GetRoomType() const override { return Get().roomType; }
  Pending<bool> SetUp() override { return Get().SetUp(); }
  Pending<bool> RunJoin(bool comeback, std::optional<RoomType> roomType,
                        std::optional<FriendGameSettingData> friendData) override {
    // The interface has no parameter for the last argument, so joins made from the homes pass 0.
    return Get().RunJoin(comeback, roomType, std::move(friendData), 0);
  }
  Pending<bool> RunLeave() override { return Get().RunLeave(); }
  Pending<bool> ContextDispose() override { return Get().ContextDispose(Get().user()); }
  void Reset() override {
    // Reconnecting is switched off first, so it is already off when the connection goes down.
    Get().autoReconnecting = false;
    Room::Shutdown(/*refreshSubject=*/true);
  }
  bool IsConnectEnd() const override { return Get().IsConnectEnd(); }
  std::optional<RoomMember> Self() const override {
    const auto& user = Get().user();
    // The caller gets a copy of the seat record, so it must ask again to see later changes.
    return user ? std::optional(user->roomMember) : std::nullopt;
  }
  bool CPUEntryArmed() const override { return Get().IsCPUEntryArmed(); }
  float GetCPUEntryWaitTime() const override { return Get().GetCPUEntryWaitTime(); }
  void ClearCPUEntryTime() override { Get().ResetCPUEntryTime(); }

  // These are the room's own signals by reference, so a subscriber here hears the same events as
  // one on `Room`.
  Signal<JoinResult>& JoinSubject() override { return Get().joinSubject; }
  Signal<ComebackResult>& ComebackSubject() override { return Get().comebackSubject; }
  Signal<JoinResponse>& OnJoinSubject() override { return Get().onJoinSubject; }
  Signal<ActResponse>& OnActSubject() override { return Get().onActSubject; }
  Signal<Room::DisconnectType>& DisconnectedSubject() override { return Get().disconnectedSubject; }

 private:
  // The room lives from its first use to the quit; after that nothing of the lobby runs.
  static Room& Get() { return *Room::Instance(); }
};

}  // namespace

// No header declares this function; lobby_room.cpp declares it by hand, so a change of signature
// must be made in both places.
std::shared_ptr<LobbyRoom> MakeHubLobbyRoom() { return std::make_shared<HubLobbyRoom>(); }

}  // namespace diraraz
