// A room connection that a test speaks for: it raises the room's events when told, and notes the
// calls that the app makes.
#pragma once

#include <string>
#include <vector>

#include "online/game/game_room.h"

namespace diraraz {

// Takes the place of the app's room from construction to destruction, so code that asks GameRoom
// for its connection reaches this object. A test plays the hub by emitting on the public signals
// and afterwards reads the lists of recorded calls. Nothing is answered by itself: a move passed
// to Act comes back only if the test emits it through act.
class FakeRoom : public GameRoom {
 public:
  FakeRoom() { GameRoom::Override(this); }
  ~FakeRoom() override { GameRoom::Override(nullptr); }

  Signal<std::optional<GamePack>>& ReadyEvent() override { return ready; }
  Signal<ActResponse>& ActEvent() override { return act; }
  Signal<StampResponse>& StampEvent() override { return stamp; }
  Signal<ResultResponse>& ResultEvent() override { return result; }
  Signal<ComebackResult>& ComebackEvent() override { return comeback; }
  Signal<Room::DisconnectType>& DisconnectedEvent() override { return disconnected; }
  Signal<int>& ReconnectedEvent() override { return reconnected; }
  Signal<NetworkChange>& NetworkChangeEvent() override { return networkChange; }
  Signal<JoinResponse>& MembersEvent() override { return members; }
  Signal<JoinResult>& JoinEvent() override { return join; }

  void Ready(bool requestInit) override { readyCalls.push_back(requestInit); }
  // The sub flag picks the list, so a test can check provisional and final moves apart.
  void Act(const Command& command, bool sub) override {
    (sub ? provisional : sent).push_back(command);
  }
  // Returns whatever leaveAnswer holds at the time of the call, so a test that cares about the
  // outcome sets it first.
  Pending<bool> RunLeave() override {
    ++leaves;
    return leaveAnswer;
  }
  void ForceReconnect(std::string info) override { forcedReconnects.push_back(std::move(info)); }
  void Log(std::string message) override { logged.push_back(std::move(message)); }

  RoomMember Self() const override { return self; }
  std::optional<RoomType> GetRoomType() const override { return roomType; }
  void SetRoomType(RoomType type) override { roomType = type; }
  bool AutoReconnecting() const override { return autoReconnecting; }
  void SetAutoReconnecting(bool on) override { autoReconnecting = on; }
  DateTime LastCheckAliveDate() const override { return {}; }

  Signal<std::optional<GamePack>> ready;
  Signal<ActResponse> act;
  Signal<StampResponse> stamp;
  Signal<ResultResponse> result;
  Signal<ComebackResult> comeback;
  Signal<Room::DisconnectType> disconnected;
  Signal<int> reconnected;
  Signal<NetworkChange> networkChange;
  Signal<JoinResponse> members;
  Signal<JoinResult> join;

  // PlayerId decides which seat is the user's, so a test sets it before it opens the table.
  RoomMember self = RoomMember::Create("room");
  std::optional<RoomType> roomType = RoomType::a;
  bool autoReconnecting = false;
  Pending<bool> leaveAnswer;

  std::vector<bool> readyCalls;
  std::vector<Command> sent;
  std::vector<Command> provisional;
  std::vector<std::string> forcedReconnects;
  std::vector<std::string> logged;
  int leaves = 0;
};

}  // namespace diraraz
