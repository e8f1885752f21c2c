// The app's room connection behind the online table's view of it.
#include "online/game/game_room.h"

#include <memory>

#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

// Passes the room's own signals and calls through, except for the ready event, which it filters
// and emits on a signal of its own.
class RoomLink final : public GameRoom, public Owner {
 public:
  explicit RoomLink(Room& room) : room_(&room) {
    // A ready call that finds no game is answered without a pack, or with an empty one.
    room.readySubject.Subscribe(*this, [this](const std::optional<GamePack>& pack) {
      // One sign of a game is enough for a pack to pass: `kyokuInit`, `Members` or the state
      // `NextKyokuWait`. A pack with neither of the first two still passes in that state, and in
      // another state becomes nullopt.
      const bool none =
          !pack || (!pack->kyokuInit && !pack->Members && pack->State != KyokuState::NextKyokuWait);
      ready_.Emit(none ? std::nullopt : pack);
    });
  }

  bool IsFor(const Room* room) const { return room_.Get() == room; }

  Signal<std::optional<GamePack>>& ReadyEvent() override { return ready_; }
  Signal<ActResponse>& ActEvent() override { return room_->onActSubject; }
  Signal<StampResponse>& StampEvent() override { return room_->onStampSubject; }
  Signal<ResultResponse>& ResultEvent() override { return room_->onResultSubject; }
  Signal<ComebackResult>& ComebackEvent() override { return room_->comebackSubject; }
  Signal<Room::DisconnectType>& DisconnectedEvent() override { return room_->disconnectedSubject; }
  Signal<int>& ReconnectedEvent() override { return room_->reconnectedSubject; }
  Signal<NetworkChange>& NetworkChangeEvent() override { return room_->networkChengeSubject; }
  Signal<JoinResponse>& MembersEvent() override { return room_->onJoinSubject; }
  Signal<JoinResult>& JoinEvent() override { return room_->joinSubject; }

  // What the call returns is dropped; the outcome of a ready arrives through `ReadyEvent`.
  void Ready(bool requestInit) override { (void)room_->Ready(requestInit); }
  void Act(const Command& command, bool sub) override { (void)room_->Act(command, sub); }
  Pending<bool> RunLeave() override { return room_->RunLeave(); }
  void ForceReconnect(std::string info) override { room_->ForceReconnect(std::move(info)); }
  void Log(std::string message) override { room_->Log(std::move(message)); }

  // Before the room has a user there is no member to give, so a newly created one stands in.
  RoomMember Self() const override {
    const auto& user = room_->user();
    return user ? user->roomMember : RoomMember::Create();
  }
  std::optional<RoomType> GetRoomType() const override { return room_->roomType; }
  void SetRoomType(RoomType roomType) override { room_->SetRoomType(roomType); }
  bool AutoReconnecting() const override { return room_->autoReconnecting; }
  void SetAutoReconnecting(bool on) override { room_->autoReconnecting = on; }
  DateTime LastCheckAliveDate() const override { return room_->lastCheckAliveDate(); }

 private:
  Weak<Room> room_;
  Signal<std::optional<GamePack>> ready_;
};

struct Slot {
  GameRoom* override = nullptr;
  std::unique_ptr<RoomLink> link;
};

}  // namespace

// An override wins over the app's room. The link is built on first use and replaced when the app's
// room is another one. Replacing it destroys the old link with its ready signal, so a pointer from
// an earlier call must not be kept across a change of room.
GameRoom* GameRoom::Get() {
  Slot& slot = AppState<Slot>();
  if (slot.override) return slot.override;
  Room* room = Room::Instance().Get();
  if (!room) return nullptr;
  if (!slot.link || !slot.link->IsFor(room)) slot.link = std::make_unique<RoomLink>(*room);
  return slot.link.get();
}

// The slot does not own the override: the caller keeps it alive until it has passed null.
void GameRoom::Override(GameRoom* room) { AppState<Slot>().override = room; }

int GameRoom::GetPlayerId(const std::vector<RoomMember>& members, const RoomMember& self) {
  return Room::GetPlayerId(members, self);
}

}  // namespace diraraz
