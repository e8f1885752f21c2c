// What the online table and the matching wait use of the room connection: its events, which all
// arrive on the main thread, and the few calls that they make. The app's one `Room` stands behind
// it; a test puts a room of its own in its place.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/date_time.h"
#include "engine/command.h"
#include "foundation/save/room_type.h"
#include "online/records/join_records.h"
#include "online/records/play_records.h"
#include "online/records/result_response.h"
#include "online/room/room.h"
#include "platform/net/reachability.h"
#include "platform/scene/routine.h"
#include "platform/scene/signal.h"

namespace diraraz {

class GameRoom {
 public:
  using NetworkChange = std::pair<NetworkReachability, NetworkReachability>;

  virtual ~GameRoom() = default;

  // The connection of the run. Null once the app is quitting.
  static GameRoom* Get();
  // Stands in for the connection until it is given back with null.
  static void Override(GameRoom* room);

  // No pack: the room has no game for the player any more.
  virtual Signal<std::optional<GamePack>>& ReadyEvent() = 0;
  virtual Signal<ActResponse>& ActEvent() = 0;
  virtual Signal<StampResponse>& StampEvent() = 0;
  virtual Signal<ResultResponse>& ResultEvent() = 0;
  virtual Signal<ComebackResult>& ComebackEvent() = 0;
  virtual Signal<Room::DisconnectType>& DisconnectedEvent() = 0;
  virtual Signal<int>& ReconnectedEvent() = 0;
  virtual Signal<NetworkChange>& NetworkChangeEvent() = 0;
  virtual Signal<JoinResponse>& MembersEvent() = 0;
  virtual Signal<JoinResult>& JoinEvent() = 0;

  virtual void Ready(bool requestInit) = 0;
  virtual void Act(const Command& command, bool sub) = 0;
  virtual Pending<bool> RunLeave() = 0;
  virtual void ForceReconnect(std::string info) = 0;
  virtual void Log(std::string message) = 0;

  // The player's own member, as the join has made it.
  virtual RoomMember Self() const = 0;
  virtual std::optional<RoomType> GetRoomType() const = 0;
  virtual void SetRoomType(RoomType roomType) = 0;
  virtual bool AutoReconnecting() const = 0;
  virtual void SetAutoReconnecting(bool on) = 0;
  virtual DateTime LastCheckAliveDate() const = 0;

  // The index in `members` of the first with the player's seat, or -1.
  static int GetPlayerId(const std::vector<RoomMember>& members, const RoomMember& self);
};

}  // namespace diraraz
