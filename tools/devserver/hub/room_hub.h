// The room hub: seats the clients that join, fills the empty seats with computer players, plays
// the rounds on the engine and tells every member what happens, in one order for all. Friend rooms
// are made, looked up and joined by a name and a passphrase, and start once their seats are full.
//
// It knows nothing of gRPC: a stream is a `HubPeer`, which the transport opens, feeds and closes.
// All its state is guarded by one lock, and its clock runs on a thread of its own. Every wait is
// multiplied by `HubOptions::timeScale`, so that tests can play a game in seconds; the times that
// it tells the clients stay unscaled.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/command.h"
#include "engine/kyoku_init.h"
#include "engine/rule_set.h"
#include "online/records/room_member.h"

namespace diraraz::devserver {

class GameService;

// One client's stream.
class HubPeer {
 public:
  virtual ~HubPeer() = default;

  // Queues one frame; never blocks. Does nothing once the stream has ended.
  virtual void Send(std::string frame) = 0;

  // Ends the stream from the server's side. `RoomHub::Closed` follows.
  virtual void Drop() = 0;
};

struct HubOptions {
  double timeScale = 1;
  // Until the computers take the empty seats of a room.
  float matchingSeconds = 20;
  // False: the empty seats wait for people, however late the room is told to start.
  bool computersFill = true;
  // A room starts as soon as this many people have joined it.
  int humansToWait = 4;
  // False: a connected person's turn lasts until they move, however slow their machine is. Their
  // time is still counted.
  bool turnsRunOut = true;
  // Deals, seats and computer choices follow this seed; otherwise a fresh one for each room.
  std::optional<std::uint64_t> dealSeed;
  // The rules of ranked rooms; otherwise the default ones.
  std::optional<RuleSet> rules;
  // The first round of every room, with hands written out or to be dealt; the seats' names replace
  // its players'. Otherwise a new game under `rules`.
  std::optional<KyokuInit> firstRound;
  // The missions of every friend game played for the bonus; otherwise drawn from its rules.
  std::optional<std::vector<MissionType>> missions;
};

// What the hub answers a call with, in place of its true answer.
enum class HubFault {
  None,
  ErrorFrame,
  Garbage,  // Bytes that are no frame.
  Silence,  // No answer at all.
};

class RoomHub {
 public:
  // `service` books the results and may be null.
  RoomHub(GameService* service, HubOptions options);
  ~RoomHub();
  RoomHub(const RoomHub&) = delete;
  RoomHub& operator=(const RoomHub&) = delete;

  using Peer = std::shared_ptr<HubPeer>;

  // From the transport, which must not hold a lock of its own meanwhile: the hub sends what these
  // cause before it returns. `Closed` may come for a peer that has already been closed.
  void Received(const Peer& peer, std::string_view frame);
  void Closed(const Peer& peer);

  // What tests and the command line change.
  void Configure(const std::function<void(HubOptions&)>& change);
  void Script(std::string_view call, HubFault fault);
  // Ends the stream of the player's seat. False when the player has no stream in a room.
  bool DropStream(const std::string& generateId);
  // Leaves the player's own moves out of what the player is sent.
  void WithholdEcho(const std::string& generateId, bool withhold);
  void StopLiveness(bool stop);
  // Puts bytes of the test's own on the stream of the player's seat, as they stand.
  void SendRaw(const std::string& generateId, std::string bytes);
  // The rooms that are filling or playing.
  int OpenRooms();
  // The calls named `call`, such as "Join", that have come so far, answered or not.
  int Calls(std::string_view call) const;

 private:
  using Clock = std::chrono::steady_clock;
  struct Seat;
  struct Room;
  struct Caller;

  // Calls. Each handler answers through `Reply` before it tells anybody else.
  void Dispatch(const Peer& peer, std::string_view frame);
  template <class T>
  void Reply(Caller& caller, const T& result);
  void Join(Caller& caller);
  void Comeback(Caller& caller);
  void Leave(Caller& caller);
  void Ready(Caller& caller);
  void Act(Caller& caller);
  void Stamp(Caller& caller);
  void FriendCreateOrJoin(Caller& caller);

  // Matching.
  Room& FillingRoom(int roomType, int dateType);
  Room* FriendRoom(std::string_view name, std::string_view password);
  void Sit(Room& room, Seat& seat, int playerId, const RoomMember& caller);
  void LoseStream(Room& room, Seat& seat);
  void DropEmptyRooms();
  void SendOnJoin(Room& room);
  void Fill(Room& room);

  // Rounds.
  void StartRound(Room& room);
  void AllReady(Room& room);
  void OpenPlay(Room& room);
  void Accept(Room& room, int playerId, bool byHand);
  void NextTurn(Room& room);
  void StartClock(Room& room, Seat& seat);
  void TimeUp(Room& room, int playerId);
  void MoveForComputer(Room& room, int playerId);
  void MoveFor(Room& room, int playerId);
  void EndRound(Room& room);
  void BookRecords(const Room& room, bool gameEnd);

  // Sending. Frames wait in the outbox until the lock is released, and leave it in order: one
  // thread at a time sends, and takes along what others queue meanwhile.
  void Send(const Peer& peer, std::string frame);
  void SendToHumans(Room& room, const std::string& frame);
  void SendStatus(Room& room);
  void SendMoves(Room& room, const std::vector<Command>& moves);
  std::vector<RoomMember> Members(const Room& room) const;
  // Releases the lock, and then sends.
  void Flush(std::unique_lock<std::mutex>& lock);

  // The clock. Each task runs under the lock, and finds its room again by id.
  void After(double seconds, std::function<void()> task);
  void AfterInRoom(const std::string& roomId, double seconds, std::function<void(Room&)> task);
  void Tick();
  void RunClock(const std::stop_token& stop);

  Room* FindRoom(const std::string& roomId);
  Room* RoomOf(const std::string& generateId, Seat** seat = nullptr);
  double Since(Clock::time_point start) const;
  int HumansToWait() const;

  GameService* service_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  HubOptions options_;
  std::map<std::string, HubFault, std::less<>> faults_;
  std::map<std::string, int, std::less<>> calls_;
  std::set<std::string, std::less<>> withheld_;
  bool livenessStopped_ = false;

  std::map<std::string, std::unique_ptr<Room>> rooms_;
  // By player: the result of a game that ended while the player's stream was down, which the
  // player's comeback hears. A new seat forgets it.
  std::map<std::string, std::string, std::less<>> unheardResults_;
  int nextRoomNumber_ = 1;
  // The peers that have joined or come back, which get the liveness calls.
  std::set<Peer> joined_;
  std::vector<std::pair<Peer, std::optional<std::string>>> outbox_;  // Nothing for a drop.
  bool flushing_ = false;  // A thread is sending what the outbox held.
  // Measured at each tick against the time scale of the moment, which a test may change.
  Clock::time_point lastLiveness_ = Clock::now();

  std::multimap<Clock::time_point, std::function<void()>> tasks_;
  std::jthread clock_;
};

}  // namespace diraraz::devserver
