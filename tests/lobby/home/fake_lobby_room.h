// A room connection that the test plays: each call answers as scripted, and the test sends the
// room's events itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lobby/home/lobby_room.h"

namespace diraraz {

class FakeLobbyRoom : public LobbyRoom {
 public:
  // Puts a fake in place of the app's room for this run.
  static std::shared_ptr<FakeLobbyRoom> Install() {
    auto room = std::make_shared<FakeLobbyRoom>();
    LobbyRoom::Set(room);
    return room;
  }

  bool SetRoomType(std::optional<RoomType> type) override {
    roomType = type;
    return hostKnown;
  }
  std::optional<RoomType> GetRoomType() const override { return roomType; }
  Pending<bool> SetUp() override { return Call("SetUp", setUpAnswers); }
  Pending<bool> RunJoin(bool comeback, std::optional<RoomType>,
                        std::optional<FriendGameSettingData> friendData) override {
    if (friendData) requests.push_back(*friendData);
    return Call(comeback ? "Comeback" : "Join", joinAnswers);
  }
  Pending<bool> RunLeave() override { return Call("Leave", true); }
  Pending<bool> ContextDispose() override { return Call("Dispose", true); }
  void Reset() override { calls.push_back("Reset"); }
  bool IsConnectEnd() const override { return self.has_value(); }
  std::optional<RoomMember> Self() const override { return self; }
  bool CPUEntryArmed() const override { return cpuEntryArmed; }
  float GetCPUEntryWaitTime() const override { return cpuEntryWait; }
  void ClearCPUEntryTime() override { cpuEntryArmed = false; }

  Signal<JoinResult>& JoinSubject() override { return join; }
  Signal<ComebackResult>& ComebackSubject() override { return comeback; }
  Signal<JoinResponse>& OnJoinSubject() override { return members; }
  Signal<ActResponse>& OnActSubject() override { return act; }
  Signal<Room::DisconnectType>& DisconnectedSubject() override { return disconnected; }

  // Takes a seat: the join's answer.
  void Seat(std::string roomId, int playerId, std::string name) {
    RoomMember member = RoomMember::Create(roomId);
    member.PlayerId = playerId;
    member.Name = std::move(name);
    self = member;
    cpuEntryArmed = true;
    join.Emit(JoinResult{.RoomMember = member});
  }

  void Members(std::vector<RoomMember> seated, int cpuNum) {
    members.Emit(JoinResponse{.Members = std::move(seated), .CpuNum = cpuNum});
  }

  std::optional<RoomType> roomType;
  bool hostKnown = true;
  // Of the set-ups and the joins: an answer, or none for a call that stays unanswered.
  std::optional<bool> setUpAnswers = true;
  std::optional<bool> joinAnswers = true;
  std::optional<RoomMember> self;
  bool cpuEntryArmed = false;
  float cpuEntryWait = 30;
  std::vector<std::string> calls;
  std::vector<FriendGameSettingData> requests;  // Of the friend rooms, in order.

  Signal<JoinResult> join;
  Signal<ComebackResult> comeback;
  Signal<JoinResponse> members;
  Signal<ActResponse> act;
  Signal<Room::DisconnectType> disconnected;

 private:
  Pending<bool> Call(std::string name, std::optional<bool> answer) {
    calls.push_back(std::move(name));
    Pending<bool> pending;
    if (answer) pending.Resolve(*answer);
    return pending;
  }
};

// A member of a room, as the hub sends it.
inline RoomMember Seated(int playerId, std::string name, std::string roomId = "room-1") {
  RoomMember member = RoomMember::Create(std::move(roomId));
  member.PlayerId = playerId;
  member.Name = std::move(name);
  return member;
}

}  // namespace diraraz
