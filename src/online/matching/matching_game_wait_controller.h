// Follows the room while the player waits for it by playing a computer game: counts the seats that
// are taken, says when the room is full and then starts the online game, lets the player leave,
// and returns to the home or the title when the match fails. It lasts across the tables of the
// wait.
//
// Its handlers do not change screens at once: they queue what they would do, and the queue runs
// only while the card table is the scene, so a change of scene under way delays it.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "online/records/room_member.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace diraraz {

class GameRoom;

class MatchingGameWaitController : public Component {
 public:
  // The lobby's way into the online game, once the room is full: it keeps the room and changes to
  // the online table.
  using GameStart = std::function<void(const std::vector<RoomMember>& members)>;

  static constexpr int kSeats = 4;
  static constexpr double kStartWait = 2;    // Of scaled time, after the room is full.
  static constexpr double kRunningWait = 3;  // Of real time, after a broadcast of a running game.
  static constexpr double kReturnWait = 3;   // Of real time.

  static const std::string kCompText;
  static const std::string kErrorText;
  static const std::string kLeaveText;

  // Made when it is first asked for.
  static MatchingGameWaitController& Instance();
  static bool Exists();
  // Ends the wait at the end of this frame, with all that it still waits for.
  static void Destory();

  // The lobby calls it before the table loads, with the member count that it shows.
  void SetUp(std::string memberStrings, GameStart gameStart);

  // `finish` hears true when the leave was sent.
  void RunLeave(std::function<void(bool)> finish);
  void ReturnScene(bool error);

  bool Ignore() const { return matchingEnd_ || returnFlag_; }
  const std::string& MatchingMemberString() const { return matchingMemberString_; }

  Signal<> matchingCompSubject;
  Signal<std::string> matchingErrorSubject;
  Signal<std::string> matchingMemberUpdateSubject;

  static std::string MemberText(int seatsTaken);

 private:
  void Update() override;
  void Queue(std::function<void()> action) { update_.push_back(std::move(action)); }
  void OnMembers(const std::vector<RoomMember>& members, int cpuNum);
  void StartGame(std::vector<RoomMember> members);
  static void KeepDateType();
  Routine Leave(std::function<void(bool)> finish);

  GameRoom* room_ = nullptr;
  GameStart gameStart_;
  bool returnFlag_ = false;
  bool matchingEnd_ = false;
  bool matchingCancel_ = false;
  std::string matchingMemberString_;
  std::deque<std::function<void()>> update_;
};

}  // namespace diraraz
