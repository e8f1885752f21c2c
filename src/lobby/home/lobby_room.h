// The room connection as the online homes use it: set up, join, leave, and its events. The app's
// connection is the hub's `Room`; a test may put in one of its own.
#pragma once

#include <memory>
#include <optional>

#include "foundation/save/room_type.h"
#include "online/records/join_records.h"
#include "online/records/play_records.h"
#include "online/room/room.h"
#include "platform/scene/routine.h"
#include "platform/scene/signal.h"

namespace diraraz {

class LobbyRoom {
 public:
  virtual ~LobbyRoom() = default;

  // The connection in use, or null when the app has none.
  static LobbyRoom* Get();
  // Replaces it for the rest of the run; null restores the app's own.
  static void Set(std::shared_ptr<LobbyRoom> room);

  // False when no room server is known for the room type.
  virtual bool SetRoomType(std::optional<RoomType> roomType) = 0;
  virtual std::optional<RoomType> GetRoomType() const = 0;

  virtual Pending<bool> SetUp() = 0;
  // `friendData` is the request of a friend room, to make, look up or join one.
  virtual Pending<bool> RunJoin(bool comeback, std::optional<RoomType> roomType,
                                std::optional<FriendGameSettingData> friendData) = 0;
  virtual Pending<bool> RunLeave() = 0;
  // Drops the hub connection of the present user.
  virtual Pending<bool> ContextDispose() = 0;

  // Stops automatic reconnects and takes the old connection down in the background; a set-up
  // made right after it gets a connection of its own.
  virtual void Reset() = 0;

  // The player holds a seat.
  virtual bool IsConnectEnd() const = 0;
  // The player's own seat record, when there is a user.
  virtual std::optional<RoomMember> Self() const = 0;

  // Until the computer fills the empty seats: below 0 once that is overdue. A join answer sets
  // the moment.
  virtual bool CPUEntryArmed() const = 0;
  virtual float GetCPUEntryWaitTime() const = 0;
  virtual void ClearCPUEntryTime() = 0;

  virtual Signal<JoinResult>& JoinSubject() = 0;
  virtual Signal<ComebackResult>& ComebackSubject() = 0;
  virtual Signal<JoinResponse>& OnJoinSubject() = 0;
  virtual Signal<ActResponse>& OnActSubject() = 0;
  virtual Signal<Room::DisconnectType>& DisconnectedSubject() = 0;
};

}  // namespace diraraz
