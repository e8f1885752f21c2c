/*
 * Seats callers in rooms, plays each room's rounds on the game engine and tells the clients of the
 * moves. Calls from the streams and timed tasks from the clock thread work on the same rooms under
 * one mutex, and what they send waits in an outbox that Flush empties with the mutex released.
 * Play is a loop: a move that the engine takes goes to Accept, which broadcasts it and waits while
 * it is shown; NextTurn then starts the clocks of the seats that may move, and a call or a timeout
 * brings the next move. Delayed tasks look their room up again by id and compare a counter, so one
 * that has been overtaken does nothing.
 */
#include "devserver/hub/room_hub.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/log.h"
#include "base/random.h"
#include "base/string_format.h"
#include "cpu/aic.h"
#include "devserver/game_service.h"
#include "devserver/hub/hub_wire.h"
#include "engine/choices.h"
#include "engine/gm.h"
#include "engine/mission_manager.h"
#include "engine/time_setting.h"
#include "online/life_time_setting.h"
#include "online/records/join_records.h"
#include "online/records/play_records.h"
#include "online/records/result_response.h"

namespace diraraz::devserver {
namespace {

using hub::method::kOnAct;
using hub::method::kOnJoin;

// Fill's list of start orders has an entry for each of these seats, and a seat's index is its
// player id, so this number cannot change alone.
constexpr int kSeats = 4;

constexpr float kNextRoundWaitTime = LifeTimeSetting::NextRoundWaitTime;
// How long the start of play waits for the clients' first `Ready`.
constexpr double kReadyMaxWait = LifeTimeSetting::ReadyMaxWait;
// Seat change, deal and the opening effects.
constexpr double kOpeningWait = 3;
constexpr double kOpeningWaitMax = 8;
// The pause between showing the moves that were made before play opened and the first turn.
constexpr double kHeldMovesWait = 0.7;
constexpr double kComputerWaitMin = LifeTimeSetting::AutoCommandWaitMin;
constexpr double kComputerWaitMore = 0.6;
// How long a turn of a seat without a stream lasts before TimeUp plays for it.
constexpr double kDisconnectWait = LifeTimeSetting::DisconnectWaitMax;
constexpr double kLivenessEvery = 4;
// Under the clients' 25 s of patience, with room to spare.
constexpr double kStatusEvery = 12;
// Timed starts, liveness calls, status repeats and the removal of ended rooms all happen on a
// tick, so they can come about this much late.
constexpr double kTick = 0.25;

// The cards that the user receives stay raised for this long.
constexpr double kCardReceiveWait = 0.4;

// What the table takes to show the moves and events of these records, as it shows them.
double DisplayTime(const std::vector<OutPut>& records, const GM& gm) {
  // The waits add up because the table shows the moves one after another. Accept holds the next
  // turn back for this sum, so a wait missing here would start a clock while cards still move.
  double seconds = 0;
  for (const OutPut& record : records) {
    seconds += record.serverEffectWait;
    if (record.state == RoundState::Game) {  // The exchange has ended, and play begins.
      seconds += TimeSetting::BoardEffectTime(BoardEventType::GameStart);
    }
    for (const Command& move : record.command) {
      if (move.Has(CommandType::CardChenge)) {
        seconds += TimeSetting::kCardMoveTime + kCardReceiveWait;
      } else if (move.IsPlay()) {
        seconds += TimeSetting::kCardMoveTime;
      } else if (move.IsPass()) {
        seconds += TimeSetting::kPassOrSkipWait + TimeSetting::kPassOrSkipDownWait;
      } else if (move.Has(CommandType::TwelveBomberResult)) {
        seconds += 2 * TimeSetting::kDialogAnimeWait + TimeSetting::kTwelveBomberResultWait +
                   TimeSetting::kCardThrowWait;
      } else if (move.data.empty()) {  // A 7 or a 10 that was declined: a notice.
        // This test stands before SevenSendResult, so a move without data counts as a notice
        // whatever result flag it carries.
        seconds += 2 * TimeSetting::kDialogAnimeWait + TimeSetting::kNotificationWait;
      } else if (move.Has(CommandType::SevenSendResult)) {
        seconds += TimeSetting::kCardMoveTime + kCardReceiveWait;
      } else {
        seconds += TimeSetting::kCardThrowWait;
      }
    }
    if (!record.boardEvent) continue;
    bool first = true;
    for (const BoardEventType type : record.boardEvent->type) {
      if (type == BoardEventType::Cut) {
        seconds += TimeSetting::kCardFadeTime;
      } else if (type == BoardEventType::Skip) {
        seconds += TimeSetting::kPassOrSkipWait + TimeSetting::kPassOrSkipDownWait;
      } else if (type == BoardEventType::NaturalDisaster) {
        seconds += TimeSetting::kCardMoveTime + TimeSetting::kNaturalDisasterWait;
      } else {
        // The push effect counts once, for the record's first event. If the first event is a Cut,
        // a Skip or a NaturalDisaster, no push effect counts at all, since `first` is cleared
        // after events of those types too.
        if (first) seconds += TimeSetting::PushEffectTime(type, gm);
        seconds += TimeSetting::BoardEffectTime(type);
      }
      first = false;
    }
  }
  return seconds;
}

// Cuts UTF-8 text to at most this many bytes without splitting a character.
std::string Bounded(std::string text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  // text[end] is the first byte to go; while it is a continuation byte, the cut moves back to the
  // start of its character. With a limit of 2, an "a" followed by a two-byte letter has its cut
  // inside the letter, so end goes from 2 to 1 and just the "a" stays.
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

// A limit in bytes, not characters: 48 bytes hold 16 characters of three bytes each.
constexpr std::size_t kNameBytes = 48;
constexpr std::size_t kFriendWordBytes = 64;

// A friend room plays a few rounds where its rules would play on without end, and draws this many
// missions when it plays for the bonus.
constexpr int kFriendRoundMax = 3;
constexpr int kBonusMissions = 3;
constexpr int kTimeRules = 3;

}  // namespace

// A seat is vacant, held by a person (`human`), or held by a computer (neither flag, with a
// `level`). Assigning Seat() vacates it, which is done just while the room is filling; later the
// engine counts on all four players.
struct RoomHub::Seat {
  // There is no check for a missing status, so use this once RoomMember::Create has made the
  // seat's member.
  GameStatus& Status() { return *member.gameStatus; }
  bool Away() const { return member.gameStatus->IsDisConnect(); }

  bool vacant = true;
  bool human = false;
  RoomMember member;
  // Null for a computer and for a person whose stream has ended; Send skips a null peer.
  Peer peer;
  bool ready = false;          // Has asked for this round.
  std::optional<Command> sub;  // The provisional move, played if time runs out.
  std::uint64_t clock = 0;     // Changes whenever a turn of the seat begins or ends.
  Clock::time_point turnStart{};
  // Set for computers alone. The search changes it as the game goes on, so each seat has its own.
  std::optional<AIParameter> level;
};

struct RoomHub::Room {
  // Filling takes people in; Dealt waits for their Ready; Opening lets the deal be shown; Playing
  // runs the turn clocks; Between shows a round's result and leads back to Dealt; Over waits for
  // the next tick to remove the room.
  enum class Phase { Filling, Dealt, Opening, Playing, Between, Over };

  // Counts people whose stream has ended as well, as they keep their seat in a running game.
  int Humans() const {
    return static_cast<int>(std::ranges::count_if(seats, [](const Seat& s) { return s.human; }));
  }

  // The turn times of the room's time rule.
  float OnePlayTime() const { return LifeTimeSetting::GetOnePlayTime(timeRule); }
  float DefaultUserHaveTime() const { return LifeTimeSetting::GetDefaultUserHaveTime(timeRule); }
  float OnePlayUseHaveTime() const { return LifeTimeSetting::GetOnePlayUseHaveTime(timeRule); }

  // What makes a room a friend room.
  struct Friend {
    std::string name;
    std::string password;
    std::string hostName;
    bool bonus = false;
  };

  std::string id;
  std::optional<Friend> friendRoom;
  int roomType = 0;
  int dateType = 0;
  int timeRule = 0;  // Ranked rooms play on the first rule.
  Phase phase = Phase::Filling;
  std::array<Seat, kSeats> seats;
  // While a friend room fills, the number of seats kept for computers; Fill then counts the
  // computers it has seated.
  int cpuNum = 0;
  // When computers take the empty seats of a ranked room. Friend rooms leave it unset, and Tick
  // does not start them by time.
  Clock::time_point fillAt{};
  Random random{0};
  RuleSet rules;
  // What StartRound deals from: Fill sets it for the first round, and Accept takes the following
  // ones from the engine's round end.
  std::optional<KyokuInit> next;
  std::optional<GM> gm;
  double openingWait = kOpeningWait;
  std::vector<Command> held;  // Accepted before play was open.
  std::size_t shown = 0;      // The moves of the round that have been broadcast.
  // The engine's picks from the latest record that had receivers; they can hold moves of several
  // players.
  std::vector<Command> autoMoves;
  std::uint64_t flow = 0;  // Changes with every move shown, so that only the last one's wait ends.
  Clock::time_point lastOnAct{};
  // Moves per player over the whole game: StartRound does not reset it, unlike the disconnect
  // counts in the seats' status.
  HandCounts handCount;
  // The game seconds that each seat's timed turns took, which the result tells for the mission of
  // the quickest plays.
  OrderedMap<int, float> playSeconds;
};

// One call as its handler sees it. `args` refers to the reader on Dispatch's stack, so a Caller
// must not be kept for a delayed task.
struct RoomHub::Caller {
  Peer peer;
  hub::CallHead head;
  RecordReader& args;
};

RoomHub::RoomHub(GameService* service, HubOptions options)
    : service_(service), options_(std::move(options)) {
  // Started in the body, when the members that RunClock uses exist. The thread may get the mutex
  // before the first task is in; it then waits until After wakes it.
  clock_ = std::jthread([this](const std::stop_token& stop) { RunClock(stop); });
  const std::scoped_lock lock(mutex_);
  After(kTick, [this] { Tick(); });
}

RoomHub::~RoomHub() {
  // The stop request also ends a wait on wake_. Joining here lets the thread finish while the
  // members it uses still exist.
  clock_.request_stop();
  clock_.join();
}

// Entries from outside.

void RoomHub::Received(const Peer& peer, std::string_view frame) {
  std::unique_lock lock(mutex_);
  // Handlers just queue their frames; Flush sends them after the state is consistent again.
  Dispatch(peer, frame);
  Flush(lock);
}

void RoomHub::Closed(const Peer& peer) {
  std::unique_lock lock(mutex_);
  joined_.erase(peer);
  for (auto& [id, room] : rooms_) {
    for (Seat& seat : room->seats) {
      // A player who has come back on a new stream has another peer in the seat, so the late end
      // of the old stream does not take the seat away.
      if (seat.peer == peer) LoseStream(*room, seat);
    }
  }
  // Outside the loop, because erasing from rooms_ inside it would break the iteration.
  DropEmptyRooms();
  Flush(lock);
}

void RoomHub::Configure(const std::function<void(HubOptions&)>& change) {
  const std::scoped_lock lock(mutex_);
  // Runs under the mutex, so `change` must not call the hub's own entries. Rooms keep the seed and
  // the rules they were made with, while options such as turnsRunOut and timeScale are read at
  // each use.
  change(options_);
}

void RoomHub::Script(std::string_view call, HubFault fault) {
  const std::scoped_lock lock(mutex_);
  // The fault holds for later calls of this name until another is set; HubFault::None brings the
  // normal answers back.
  faults_[std::string(call)] = fault;
}

bool RoomHub::DropStream(const std::string& generateId) {
  std::unique_lock lock(mutex_);
  Seat* seat = nullptr;
  Room* room = RoomOf(generateId, &seat);
  const bool dropped = room && seat->peer;
  if (dropped) {
    // A frame of nullopt tells Flush to drop the peer, after the frames queued before it.
    outbox_.emplace_back(seat->peer, std::nullopt);
    // At once: what is sent before the transport reports the end would be lost.
    LoseStream(*room, *seat);
    // LoseStream vacates the seat of a filling room, so this may destroy the room; `room` and
    // `seat` must not be used afterwards.
    DropEmptyRooms();
  }
  Flush(lock);
  return dropped;
}

int RoomHub::OpenRooms() {
  const std::scoped_lock lock(mutex_);
  // An ended room stays in rooms_ until the next tick, so it has to be left out of the count.
  return static_cast<int>(std::ranges::count_if(
      rooms_, [](const auto& entry) { return entry.second->phase != Room::Phase::Over; }));
}

int RoomHub::Calls(std::string_view call) const {
  const std::scoped_lock lock(mutex_);
  const auto found = calls_.find(call);
  return found != calls_.end() ? found->second : 0;
}

void RoomHub::WithholdEcho(const std::string& generateId, bool withhold) {
  const std::scoped_lock lock(mutex_);
  // Kept by player id rather than by stream, so it holds across a comeback.
  withhold ? void(withheld_.insert(generateId)) : void(withheld_.erase(generateId));
}

void RoomHub::SendRaw(const std::string& generateId, std::string bytes) {
  std::unique_lock lock(mutex_);
  Seat* seat = nullptr;
  if (RoomOf(generateId, &seat)) Send(seat->peer, std::move(bytes));
  Flush(lock);
}

void RoomHub::StopLiveness(bool stop) {
  const std::scoped_lock lock(mutex_);
  livenessStopped_ = stop;
}

// Calls.

void RoomHub::Dispatch(const Peer& peer, std::string_view frame) {
  // Outside the try block, so that the handlers below can still answer a call whose arguments do
  // not decode. If the head itself fails, there is no id to answer to.
  std::optional<std::int32_t> messageId;
  try {
    RecordReader reader(frame);
    const hub::CallHead head = hub::ReadCallHead(reader);
    messageId = head.messageId;
    // Counted before the call runs, so calls that fail count too. Unknown ids share the empty
    // name.
    ++calls_[std::string(hub::MethodName(head.methodId))];
    Caller caller{peer, head, reader};
    switch (head.methodId) {
      case hub::method::kJoin:
        return Join(caller);
      case hub::method::kComeback:
        return Comeback(caller);
      case hub::method::kLeave:
        return Leave(caller);
      case hub::method::kReady:
        return Ready(caller);
      case hub::method::kAct:
        return Act(caller);
      case hub::method::kStamp:
        return Stamp(caller);
      case hub::method::kCheckAlive:
        return Reply(caller, true);
      case hub::method::kFriendCreateOrJoin:
        return FriendCreateOrJoin(caller);
      default:
        LogWarning("The hub has no call {}", head.methodId);
        if (messageId) Send(peer, hub::ErrorFrame(*messageId, 12, "no such call"));
    }
  } catch (const DecodeError& error) {
    LogWarning("The hub drops a frame that does not decode: {}", error.what());
    if (messageId) Send(peer, hub::ErrorFrame(*messageId, 3, error.what()));
  } catch (const std::exception& error) {
    LogError("The hub failed a call: {}", error.what());
    if (messageId) Send(peer, hub::ErrorFrame(*messageId, 13, error.what()));
  }
}

template <class T>
void RoomHub::Reply(Caller& caller, const T& result) {
  // Handlers reply in any case; a call without a message id ends here.
  if (!caller.head.messageId) return;
  // A scripted fault changes the answer alone. The call's work on the room is done as usual, so a
  // client can miss the answer to a move that was taken.
  const auto fault = faults_.find(hub::MethodName(caller.head.methodId));
  switch (fault != faults_.end() ? fault->second : HubFault::None) {
    case HubFault::None:
      return Send(caller.peer, hub::Answer(*caller.head.messageId, caller.head.methodId, result));
    case HubFault::ErrorFrame:
      return Send(caller.peer, hub::ErrorFrame(*caller.head.messageId, 13, "scripted"));
    case HubFault::Garbage:
      return Send(caller.peer, "<html>garbage</html>");
    case HubFault::Silence:
      return;
  }
}

void RoomHub::Join(Caller& caller) {
  std::string generateId, ver, name;
  int platform = 0, eventId = 0, roomType = 0, dateType = 0;
  // The fields are read in the order of the wire, so the order of these arguments is part of the
  // protocol.
  DecodeFields(caller.args, generateId, platform, ver, eventId, name, roomType, dateType);
  // From here until Closed, the peer gets the liveness broadcasts, seated or not.
  joined_.insert(caller.peer);

  Seat* seat = nullptr;
  if (Room* room = RoomOf(generateId, &seat)) {
    if (room->phase != Room::Phase::Filling) {
      // Seated in a running game: the client comes back to it instead.
      RoomMember member = RoomMember::Create(room->id);
      return Reply(caller, JoinResult{.RoomMember = member});
    }
    // The player asks again while the room fills: the seat stays, and the new stream replaces the
    // old one.
    seat->peer = caller.peer;
    // fillAt lies ahead, so Since is negative and its opposite is the time left. With fillAt 5
    // real seconds away and a time scale of 0.5, Since gives -10 and the client is told 10 game
    // seconds.
    Reply(caller, JoinResult{.RoomMember = seat->member,
                             .TimeLimitSec = static_cast<float>(-Since(room->fillAt))});
    return SendOnJoin(*room);
  }

  Room& room = FillingRoom(roomType, dateType);
  // FillingRoom returns a room with fewer than four people and no computers yet, so a vacant seat
  // is there to be found.
  const auto free = std::ranges::find_if(room.seats, [](const Seat& s) { return s.vacant; });
  RoomMember who;
  who.GenerateId = generateId;
  who.Platform = platform;
  who.Ver = ver;
  who.EventId = eventId;
  who.Name = name;
  Sit(room, *free, static_cast<int>(free - room.seats.begin()), who);
  free->peer = caller.peer;

  // Queued before the OnJoin broadcast, so the caller learns its own seat first.
  Reply(caller, JoinResult{.RoomMember = free->member,
                           .TimeLimitSec = static_cast<float>(-Since(room.fillAt))});
  SendOnJoin(room);
  if (room.Humans() >= HumansToWait()) Fill(room);
}

void RoomHub::Comeback(Caller& caller) {
  std::string generateId, ver;
  int platform = 0;
  DecodeFields(caller.args, generateId, platform, ver);
  joined_.insert(caller.peer);

  Seat* seat = nullptr;
  Room* room = RoomOf(generateId, &seat);
  if (!room) {
    // The game is over; its result follows when it ended while the player was away.
    Reply(caller, ComebackResult());
    // extract takes the kept result out, so it is delivered once.
    if (auto unheard = unheardResults_.extract(generateId))
      Send(caller.peer, std::move(unheard.mapped()));
    return;
  }
  // The old stream may not have been reported closed yet; with the peer replaced, its end no
  // longer touches this seat.
  seat->peer = caller.peer;
  // The state stays Comeback until the client calls Ready without requestInit, which makes it
  // Connect.
  seat->Status().SetConnectType(ConnectType::Comeback);
  seat->Status().noResponseValue = 0;
  Reply(caller, ComebackResult{.RoomMember = seat->member,
                               .Rule = room->friendRoom ? StringFormat::Serialize(room->rules) : "",
                               .RoomType = static_cast<RoomType>(room->roomType),
                               .CpuNum = room->cpuNum});
  if (room->phase == Room::Phase::Filling) return SendOnJoin(*room);
  SendStatus(*room);
}

void RoomHub::Leave(Caller& caller) {
  std::string roomId, generateId;
  int platform = 0;
  DecodeFields(caller.args, roomId, generateId, platform);
  Seat* seat = nullptr;
  Room* room = RoomOf(generateId, &seat);
  // A seat can be given up just while the room fills. In a running game the answer is false and
  // the seat stays.
  const bool left = room && room->phase == Room::Phase::Filling;
  if (left) *seat = Seat();
  Reply(caller, left);
  if (left) SendOnJoin(*room);
  // Comes last, since it destroys the room if the last person has left.
  DropEmptyRooms();
}

void RoomHub::Ready(Caller& caller) {
  std::string roomId, generateId;
  int platform = 0;
  bool requestInit = false;
  DecodeFields(caller.args, roomId, generateId, platform, requestInit);
  Seat* seat = nullptr;
  Room* room = RoomOf(generateId, &seat);
  if (!room) return Reply(caller, std::optional<GamePack>());

  // Without requestInit the call asks for no round: it reports that a client that was away or
  // coming back is connected again, and the others are told.
  if (!requestInit) {
    Reply(caller, std::optional<GamePack>());
    if (!seat->Status().IsConnect()) {
      seat->Status().SetConnectType(ConnectType::Connect);
      SendStatus(*room);
    }
    return;
  }

  GamePack pack{.State = KyokuState::NextKyokuWait,
                .DefaultUserHaveTime = room->DefaultUserHaveTime(),
                .OnePlayTime = room->OnePlayTime(),
                .OnePlayUseHaveTime = room->OnePlayUseHaveTime()};
  // Between rounds gm still holds the finished round, so the pack then goes out without a deal and
  // with NextKyokuWait.
  if (room->gm && room->phase != Room::Phase::Between) {
    pack.kyokuInit = room->gm->CreateReproductionKyokuInit();
    // Choices of the exchange that wait for their step are not told yet, here as in the echoes.
    std::vector<Command>& moves = pack.kyokuInit->reproductionData;
    // Keeps the moves that have been broadcast: with 5 in the engine and `shown` at 3, the last 2
    // are cut off. Sent now, they would reach the client a second time with the later echo.
    if (moves.size() > room->shown) moves.resize(room->shown);
    pack.State = room->phase == Room::Phase::Playing ? KyokuState::Playing : KyokuState::Ready;
    pack.Members = Members(*room);
  }
  Reply(caller, pack);

  // Just a request during Dealt counts towards the start; a client that fetches the round later
  // must not start the opening again.
  if (room->phase != Room::Phase::Dealt || pack.State == KyokuState::NextKyokuWait) return;
  seat->ready = true;
  // Computers need no Ready. A person who is away does not send one, and then the timer set in
  // StartRound opens the round.
  const bool all =
      std::ranges::all_of(room->seats, [](const Seat& s) { return !s.human || s.ready; });
  if (all) AllReady(*room);
}

void RoomHub::Act(Caller& caller) {
  std::string roomId, generateId;
  int platform = 0;
  Command move;
  bool sub = false;
  DecodeFields(caller.args, roomId, generateId, platform, move, sub);
  Seat* seat = nullptr;
  Room* room = RoomOf(generateId, &seat);
  // The move must name the caller's own seat, or one player could move for another. Whether the
  // move is lawful is left to AddCommand.
  bool taken = room && room->gm && !room->gm->roundEnd && room->phase != Room::Phase::Between &&
               move.playerId == seat->member.PlayerId;
  if (taken && sub) {
    seat->sub = move;  // Never shown; it stands in if time runs out.
    return Reply(caller, true);
  }
  taken = taken && room->gm->AddCommand(move);
  // The answer is queued before Accept broadcasts the move, so the mover hears that it was taken
  // before seeing it.
  Reply(caller, taken);
  if (taken) Accept(*room, move.playerId, /*byHand=*/true);
}

void RoomHub::Stamp(Caller& caller) {
  std::string roomId, generateId;
  int platform = 0, stampId = 0;
  DecodeFields(caller.args, roomId, generateId, platform, stampId);
  Seat* seat = nullptr;
  Room* room = RoomOf(generateId, &seat);
  Reply(caller, room != nullptr);
  if (room) {
    SendToHumans(*room, hub::Broadcast(hub::method::kOnStamp,
                                       StampResponse{seat->member.PlayerId, stampId}));
  }
}

// One call with three uses: isCheck looks a room up without taking a seat, isCreate opens one, and
// with neither the caller joins an existing one.
void RoomHub::FriendCreateOrJoin(Caller& caller) {
  std::string generateId, ver, name, roomName, password, rule;
  int platform = 0, eventId = 0, cpuNum = 0, timeRule = 0;
  bool isCreate = false, isCheck = false, isBonus = false;
  DecodeFields(caller.args, generateId, platform, ver, eventId, name, isCreate, isCheck, roomName,
               password, rule, cpuNum, timeRule, isBonus);
  joined_.insert(caller.peer);
  // Cut before the lookup as well as before storing, so an overlong name or passphrase still
  // matches the room it made.
  roomName = Bounded(roomName, kFriendWordBytes);
  password = Bounded(password, kFriendWordBytes);

  Seat* held = nullptr;
  if (Room* room = RoomOf(generateId, &held); room && !isCheck) {
    if (room->phase != Room::Phase::Filling) {
      // Seated in a running game: the client comes back to it instead.
      return Reply(caller, JoinResult{.RoomMember = RoomMember::Create(room->id)});
    }
    // A new request gives up the seat of a room that has not started.
    *held = Seat();
    // Tells those who remain before DropEmptyRooms may destroy the room.
    SendOnJoin(*room);
    DropEmptyRooms();
  }

  // Looked up after the old seat is given up, so a room that this emptied is no longer found and
  // its name can be used at once.
  Room* room = FriendRoom(roomName, password);
  const auto free = [](Room& r) {
    // Seats kept for computers are not offered. With cpuNum 1 and 3 people the sum is 4, so the
    // room is full though one seat is still vacant.
    return r.Humans() + r.cpuNum < kSeats
               ? std::ranges::find_if(r.seats, [](const Seat& s) { return s.vacant; })
               : r.seats.end();
  };
  if (isCheck) {
    if (!room || free(*room) == room->seats.end()) return Reply(caller, JoinResult());
    return Reply(caller, JoinResult{.RoomMember = RoomMember::Create(room->id),
                                    .Rule = StringFormat::Serialize(room->rules),
                                    .HostName = room->friendRoom->hostName});
  }

  if (isCreate) {
    // This answer means that a filling room already has the same name and passphrase.
    if (room) return Reply(caller, JoinResult{.Rule = "-1"});
    // Rules that do not decode leave this empty, and the caller gets an empty JoinResult instead
    // of an error frame.
    std::optional<RuleSet> rules;
    try {
      rules = StringFormat::Deserialize<RuleSet>(rule);
    } catch (const DecodeError& error) {
      LogWarning("A friend room's rules do not decode: {}", error.what());
    }
    // cpuNum may be 0, 1 or 2, which leaves room for at least two people.
    if (!rules || roomName.empty() || password.empty() || cpuNum < 0 || cpuNum >= kSeats - 1) {
      return Reply(caller, JoinResult());
    }
    // The client's rules may ask for another number of players, but a room has a fixed four seats.
    rules->Set(RuleType::PlayerCount, kSeats);
    if (rules->Get(RuleType::RoundMax) <= 0) rules->Set(RuleType::RoundMax, kFriendRoundMax);

    auto made = std::make_unique<Room>();
    made->id = fmt::format("room-{}", nextRoomNumber_++);
    made->roomType = static_cast<int>(RoomType::Friend);
    // Brings any value from the client into 0 to 2.
    made->timeRule = std::clamp(timeRule, 0, kTimeRules - 1);
    made->cpuNum = cpuNum;
    made->random = Random(options_.dealSeed.value_or(Random::FreshSeed()));
    made->rules = *std::move(rules);
    made->friendRoom = Room::Friend{.name = roomName,
                                    .password = password,
                                    .hostName = Bounded(name, kNameBytes),
                                    .bonus = isBonus};
    // The map owns the room through a pointer, so `room` stays valid when other rooms come and go.
    room = rooms_.emplace(made->id, std::move(made)).first->second.get();
  } else if (!room || free(*room) == room->seats.end()) {
    return Reply(caller, JoinResult());
  }

  const auto seat = free(*room);
  RoomMember who;
  who.GenerateId = generateId;
  who.Platform = platform;
  who.Ver = ver;
  who.EventId = eventId;
  who.Name = name;
  Sit(*room, *seat, static_cast<int>(seat - room->seats.begin()), who);
  seat->peer = caller.peer;
  Reply(caller, JoinResult{.RoomMember = seat->member,
                           .Rule = StringFormat::Serialize(room->rules),
                           .HostName = room->friendRoom->hostName});
  SendOnJoin(*room);
  // With two seats kept for computers, the second person starts the game.
  if (room->Humans() + room->cpuNum >= kSeats) Fill(*room);
}

// Matching.

// A friend room that is still filling, by its name and passphrase.
RoomHub::Room* RoomHub::FriendRoom(std::string_view name, std::string_view password) {
  for (auto& [id, room] : rooms_) {
    // Just filling rooms match, so a name and passphrase are free again once their game has
    // started.
    if (room->phase == Room::Phase::Filling && room->friendRoom && room->friendRoom->name == name &&
        room->friendRoom->password == password) {
      return room.get();
    }
  }
  return nullptr;
}

void RoomHub::Sit(Room& room, Seat& seat, int playerId, const RoomMember& caller) {
  // Taking a new seat discards the result of an earlier game that the player has not heard.
  unheardResults_.erase(caller.GenerateId);
  seat.vacant = false;
  seat.human = true;
  seat.member = RoomMember::Create(room.id);
  seat.member.GenerateId = caller.GenerateId;
  seat.member.Platform = caller.Platform;
  seat.member.Ver = caller.Ver;
  seat.member.EventId = caller.EventId;
  seat.member.Name = Bounded(caller.Name, kNameBytes);
  seat.member.Grade = service_ ? service_->GradeOf(caller.GenerateId) : 0;
  seat.member = RoomMember::Create(seat.member, playerId);
}

// The seat's stream has ended: a seat of a running game is played for until its player comes back.
void RoomHub::LoseStream(Room& room, Seat& seat) {
  // Cleared before the broadcasts below, so nothing more is queued for the ended stream.
  seat.peer = nullptr;
  if (room.phase == Room::Phase::Filling) {
    // The room may be empty now. It is left in place because Closed calls this while it walks
    // rooms_; the callers drop empty rooms afterwards.
    seat = Seat();
    return SendOnJoin(room);
  }
  // Set before StartClock, which reads it to choose the wait for an absent player. The new clock
  // also cancels the time limit that was running.
  seat.Status().SetConnectType(ConnectType::Disconnect);
  if (seat.Status().isMyTurn) StartClock(room, seat);
  SendStatus(room);
}

// Rooms that are still filling and that nobody waits in any more.
void RoomHub::DropEmptyRooms() {
  std::erase_if(rooms_, [](const auto& entry) {
    return entry.second->phase == Room::Phase::Filling && entry.second->Humans() == 0;
  });
}

RoomHub::Room& RoomHub::FillingRoom(int roomType, int dateType) {
  for (auto& [id, room] : rooms_) {
    if (room->phase == Room::Phase::Filling && !room->friendRoom && room->roomType == roomType &&
        room->dateType == dateType && room->Humans() < kSeats) {
      return *room;
    }
  }
  auto room = std::make_unique<Room>();
  room->id = fmt::format("room-{}", nextRoomNumber_++);
  room->roomType = roomType;
  room->dateType = dateType;
  // matchingSeconds are game seconds: 10 of them at a time scale of 0.1 make 1 real second.
  room->fillAt = Clock::now() +
                 std::chrono::duration_cast<Clock::duration>(
                     std::chrono::duration<double>(options_.matchingSeconds * options_.timeScale));
  room->random = Random(options_.dealSeed.value_or(Random::FreshSeed()));
  room->rules = options_.rules.value_or(RuleSet::CreateDefaultRuleSet());
  return *rooms_.emplace(room->id, std::move(room)).first->second;
}

void RoomHub::SendOnJoin(Room& room) {
  JoinResponse response{.Members = std::vector<RoomMember>(), .CpuNum = room.cpuNum};
  for (const Seat& seat : room.seats) {
    // Computers are not listed; the clients learn of them through CpuNum.
    if (seat.human) response.Members->push_back(seat.member);
  }
  SendToHumans(room, hub::Broadcast(kOnJoin, response));
}

void RoomHub::Fill(Room& room) {
  const int level = room.rules.Get(RuleType::CPULevel);
  // Counted anew below, since people may have left seats empty beyond those kept for computers.
  room.cpuNum = 0;
  const AIParameterTable names(room.random);
  std::vector<int> startOrders{0, 1, 2, 3};
  // Names, start orders, missions and the engine's fork all draw from room.random in this order. A
  // further draw in between would change the game that a fixed dealSeed gives.
  room.random.Shuffle(startOrders);
  KyokuInit first{.ruleSet = room.rules};
  for (int playerId = 0; playerId < kSeats; ++playerId) {
    Seat& seat = room.seats[playerId];
    if (seat.vacant) {
      seat.vacant = false;
      seat.member = RoomMember::Create(room.id);
      seat.member.Name = names.GetAIName(level, playerId);
      seat.member = RoomMember::Create(seat.member, playerId);
      seat.level = AIParameterTable::GetPamameter(level);
      ++room.cpuNum;
    } else if (service_) {
      service_->SetGameRunning(seat.member.GenerateId, true);
      // A friend game costs nothing.
      if (!room.friendRoom) {
        service_->ChargeOnlineGame(seat.member.GenerateId, static_cast<RoomType>(room.roomType),
                                   static_cast<DateType>(room.dateType));
      }
    }
    first.player.emplace_back(playerId, seat.member.Name, startOrders[playerId]);
  }
  if (options_.firstRound) {
    // A given first round replaces the whole setup, rules and start orders included; just the
    // names are taken from the seats.
    room.next = options_.firstRound;
    for (Player& player : room.next->player) {
      if (player.playerId >= 0 && player.playerId < kSeats) {
        player.name = room.seats[player.playerId].member.Name;
      }
    }
  } else {
    room.next = std::move(first);
  }
  if (room.friendRoom && room.friendRoom->bonus) {
    room.next->mission = options_.missions.value_or(
        MissionManager::ChoiceMission(room.rules, kBonusMissions, room.random));
  }
  SendOnJoin(room);
  StartRound(room);
}

// Rounds.

void RoomHub::StartRound(Room& room) {
  // Replaces the engine of the last round, so references into the old one end here. The engine
  // draws from a fork and leaves the room's own generator for the computers.
  room.gm.emplace(*room.next, room.random.Fork());
  GM& gm = *room.gm;
  gm.ChangeSeats();
  gm.CardChenge();
  room.openingWait = kOpeningWait;
  for (const OutPut& record : gm.output) {
    // One seat change and one exchange step make 3 + kSeatChangeAnimeTime + 1 seconds, cut to 8
    // below.
    if (record.boardEvent && record.boardEvent->Has(BoardEventType::ChengeSeats)) {
      room.openingWait += TimeSetting::kSeatChangeAnimeTime;
    }
    if (record.state == RoundState::ChangeCardWait) room.openingWait += 1;
    if (!record.receiver.empty()) room.autoMoves = record.nextAutoCommand;
  }
  room.openingWait = std::min(room.openingWait, kOpeningWaitMax);
  // The opening reaches the clients through Ready. Left in the output, its records would be taken
  // for new ones by the first Accept.
  gm.output.clear();

  for (Seat& seat : room.seats) {
    GameStatus& status = seat.Status();
    status.isMyTurn = false;
    status.onePlayLifeTime = room.OnePlayTime();
    status.reserveLifeTime = room.DefaultUserHaveTime();
    status.disconnectHandCount = 0;
    seat.ready = false;
    seat.sub.reset();
    // Makes void any turn timer left from the round before.
    ++seat.clock;
  }
  room.held.clear();
  room.shown = 0;
  room.phase = Room::Phase::Dealt;
  const int round = gm.board.round;
  // Starts the round without those who have not asked for it in time. The round number keeps a
  // late timer from opening a later round that is also in Dealt.
  AfterInRoom(room.id, kReadyMaxWait, [this, round](Room& r) {
    if (r.phase == Room::Phase::Dealt && r.gm->board.round == round) AllReady(r);
  });
}

void RoomHub::AllReady(Room& room) {
  // Leaving Dealt first keeps the ready timer or a further Ready from scheduling the opening
  // twice.
  room.phase = Room::Phase::Opening;
  AfterInRoom(room.id, room.openingWait, [this](Room& r) { OpenPlay(r); });
}

void RoomHub::OpenPlay(Room& room) {
  room.phase = Room::Phase::Playing;
  room.lastOnAct = Clock::now();
  if (room.held.empty()) return NextTurn(room);
  // exchange empties `held` in the same step, so these moves go out once.
  SendMoves(room, std::exchange(room.held, {}));
  const std::uint64_t flow = ++room.flow;
  AfterInRoom(room.id, kHeldMovesWait, [this, flow](Room& r) {
    if (r.flow == flow) NextTurn(r);
  });
}

// Call this right after gm.AddCommand has taken the player's move. It ends the mover's turn, hands
// the engine's new records on and schedules what follows.
void RoomHub::Accept(Room& room, int playerId, bool byHand) {
  Seat& mover = room.seats[playerId];
  GameStatus& status = mover.Status();
  // turnStart has a meaning just while the seat's turn runs; a choice made during the opening has
  // no time to count.
  if (status.isMyTurn) {
    float& seconds = room.playSeconds[playerId];
    seconds += static_cast<float>(Since(mover.turnStart));
  }
  if (byHand) {
    // Time beyond the play time comes out of the reserve. With 10 seconds for a play, a move after
    // 13 is 3 over and takes 3, or less if the limit for one play or the reserve itself is
    // smaller.
    const auto over = static_cast<float>(Since(mover.turnStart)) - room.OnePlayTime();
    if (status.isMyTurn && over > 0) {
      status.reserveLifeTime -= std::min({over, room.OnePlayUseHaveTime(), status.reserveLifeTime});
    }
    // A move by hand shows that the player is there, so the count of missed turns starts again.
    // For moves made on timeout, TimeUp has already booked the reserve.
    status.noResponseValue = 0;
  }
  status.isMyTurn = false;
  mover.sub.reset();
  // Cancels the mover's pending timeout or computer move.
  ++mover.clock;

  GM& gm = *room.gm;
  // Taken out and cleared, so that each record is handled once.
  std::vector<OutPut> records(std::make_move_iterator(gm.output.begin()),
                              std::make_move_iterator(gm.output.end()));
  gm.output.clear();
  std::vector<Command> moves;
  for (const OutPut& record : records) {
    moves.insert(moves.end(), record.command.begin(), record.command.end());
    if (!record.receiver.empty()) room.autoMoves = record.nextAutoCommand;
    if (record.roundEndData) room.next = record.roundEndData->nextKyokuInit;
  }
  if (moves.empty()) return;  // A choice of the exchange, shown when its step closes.

  for (const Command& move : moves) {
    ++room.handCount[move.playerId];
    room.seats[move.playerId].Status().AddDisconnectHandCount(move);
  }
  // Kept for OpenPlay, because the clients are still showing the deal.
  if (room.phase != Room::Phase::Playing) {
    room.held.insert(room.held.end(), moves.begin(), moves.end());
    return;
  }
  // No clock runs while the move is shown.
  for (Seat& seat : room.seats) {
    if (seat.Status().isMyTurn) ++seat.clock;
    seat.Status().isMyTurn = false;
  }
  SendMoves(room, moves);
  // If another move is accepted during this wait, flow goes from, say, 7 to 8: the wait of 7 then
  // does nothing, and the wait of 8 leads on.
  const std::uint64_t flow = ++room.flow;
  AfterInRoom(room.id, DisplayTime(records, gm), [this, flow](Room& r) {
    if (r.flow != flow) return;
    r.gm->roundEnd ? EndRound(r) : NextTurn(r);
  });
}

void RoomHub::NextTurn(Room& room) {
  const GM& gm = *room.gm;
  // Reached when the round was already over as play opened, after the held moves have been shown.
  if (gm.roundEnd) return EndRound(room);
  for (int playerId = 0; playerId < kSeats; ++playerId) {
    Seat& seat = room.seats[playerId];
    const bool offered = std::ranges::any_of(
        gm.receiver, [&](const Command& move) { return move.playerId == playerId; });
    const bool moves = offered && gm.IsControl(playerId);
    // A seat whose turn already runs keeps its clock, so a repeated call does not give it new
    // time.
    if (moves && !seat.Status().isMyTurn) {
      StartClock(room, seat);
    } else if (!moves && seat.Status().isMyTurn) {
      seat.Status().isMyTurn = false;
      ++seat.clock;
    }
  }
  // Comes after the clocks have started, so the status shows the new turns.
  SendStatus(room);
}

void RoomHub::StartClock(Room& room, Seat& seat) {
  GameStatus& status = seat.Status();
  status.isMyTurn = true;
  status.onePlayLifeTime = room.OnePlayTime();
  seat.turnStart = Clock::now();
  // The task below carries this number; whatever ends or restarts the turn raises the seat's own,
  // and the task then finds a difference and does nothing.
  const std::uint64_t clock = ++seat.clock;
  const int playerId = seat.member.PlayerId;
  const auto whenStill = [this, playerId, clock](auto task) {
    return [this, playerId, clock, task](Room& r) {
      if (r.gm && r.seats[playerId].clock == clock) (this->*task)(r, playerId);
    };
  };
  if (!seat.human) {
    const double think = kComputerWaitMin + kComputerWaitMore * room.random.Fraction();
    AfterInRoom(room.id, think, whenStill(&RoomHub::MoveForComputer));
  } else if (seat.Away()) {
    // Depends on turnsRunOut just for people who are connected: an absent player is played for
    // even when turns do not run out.
    AfterInRoom(room.id, kDisconnectWait, whenStill(&RoomHub::TimeUp));
  } else if (options_.turnsRunOut) {
    // The play time plus what one play may draw from the reserve. With 10 seconds, a reserve of 4
    // and a limit of 6 per play, the turn ends after 14.
    const double limit =
        room.OnePlayTime() + std::min(status.reserveLifeTime, room.OnePlayUseHaveTime());
    AfterInRoom(room.id, limit, whenStill(&RoomHub::TimeUp));
  }
}

void RoomHub::TimeUp(Room& room, int playerId) {
  Seat& seat = room.seats[playerId];
  // An absent player loses no reserve and gets no missed turn, since the wait was not a turn that
  // they let pass.
  if (!seat.Away()) {
    GameStatus& status = seat.Status();
    // The turn's limit included this share, so it is all used up when the time runs out.
    status.reserveLifeTime -= std::min(status.reserveLifeTime, room.OnePlayUseHaveTime());
    status.AddNoResponseValue(1);
  }
  MoveFor(room, playerId);
}

void RoomHub::MoveForComputer(Room& room, int playerId) {
  GM& gm = *room.gm;
  Seat& seat = room.seats[playerId];
  // A copy, because the filter below must not take the other players' offers out of the engine.
  std::vector<Command> offers = gm.receiver;
  std::erase_if(offers, [&](const Command& move) { return move.playerId != playerId; });
  if (offers.empty() || !seat.level) return MoveFor(room, playerId);

  std::optional<Command> chosen;
  // The search hands its work to this callback instead of a thread of its own; it is kept here and
  // run below.
  AIC::Task task;
  AIC search(gm, *seat.level, room.random.Fork(),
             [&task](AIC::Task launched) { task = std::move(launched); });
  if (const auto type = AIC::IsUniqueType(offers)) {
    search.UniqueSearch(playerId, offers, *type,
                        [&](const UniqueResult& result) { chosen = result.command; });
  } else {
    search.Search(playerId, offers, [&](const AIResult& result) {
      chosen = result.GetCommand(*seat.level, room.random);
      seat.level->DecayIncrease();
    });
  }
  // Runs on the clock thread under the mutex, so calls wait until the search is done. `chosen` has
  // its value just after this.
  if (task) task({});
  // If there is no result, or the engine refuses it, MoveFor finds another move.
  if (chosen && gm.AddCommand(GameUtil::WildSymbolCheck(gm, *chosen))) {
    return Accept(room, playerId, /*byHand=*/false);
  }
  MoveFor(room, playerId);
}

// The provisional move if it is still lawful, else the engine's pick, else any offered move.
void RoomHub::MoveFor(Room& room, int playerId) {
  GM& gm = *room.gm;
  std::vector<Command> candidates;
  if (const auto& sub = room.seats[playerId].sub) candidates.push_back(*sub);
  for (const auto* list : {&room.autoMoves, &gm.receiver}) {
    // The lists can hold other players' moves, which must not be played from this seat.
    for (const Command& move : *list) {
      if (move.playerId == playerId) candidates.push_back(move);
    }
  }
  for (const Command& candidate : candidates) {
    if (gm.AddCommand(GameUtil::WildSymbolCheck(gm, candidate))) {
      return Accept(room, playerId, /*byHand=*/false);
    }
  }
  LogError("The hub found no move for player {} in {}", playerId, room.id);
}

void RoomHub::EndRound(Room& room) {
  const GM& gm = *room.gm;
  ResultResponse result{.NextRoundWaitTime = kNextRoundWaitTime, .Shukyoku = gm.gameEnd};
  for (Seat& seat : room.seats)
    result.DisconnectHandCount.push_back(seat.Status().disconnectHandCount);
  result.HandCount = room.handCount;
  result.MissionCount = gm.missionManager.missionCounts;
  for (auto& [playerId, counts] : result.MissionCount) {
    // The engine's count for this mission gives way to the seconds measured here, if the player
    // had a timed turn.
    if (counts.contains(MissionType::Quick) && room.playSeconds.contains(playerId)) {
      counts[MissionType::Quick] = room.playSeconds.at(playerId);
    }
  }
  // Booked now, while gm still holds this round; StartRound replaces it.
  BookRecords(room, gm.gameEnd || !room.next);

  if (!gm.gameEnd && room.next) {
    // During Between, Act refuses moves and Ready answers that the next round is awaited.
    room.phase = Room::Phase::Between;
    SendToHumans(room, hub::Broadcast(hub::method::kOnResult, result));
    AfterInRoom(room.id, kNextRoundWaitTime, [this](Room& r) { StartRound(r); });
    return;
  }

  const std::vector<RoundEndPlayerData> rows = gm.GetRoundEndPlayerData();
  std::vector<GameService::OnlinePlace> places;
  std::vector<Seat*> humans;
  for (Seat& seat : room.seats) {
    if (!seat.human) continue;
    const RoundEndPlayerData& row = rows.at(seat.member.PlayerId);
    places.push_back({seat.member.GenerateId, row.afterRank, row.afterPoint});
    // Pointers into the room's fixed array of seats, which stay valid through this method.
    humans.push_back(&seat);
  }
  // One empty text per person, so that the index below is valid in a friend game or without a
  // service, where nothing fills them in.
  std::vector<std::string> texts(humans.size());
  if (service_) {
    // A friend game leaves grades and coins as they are.
    if (!room.friendRoom)
      texts = service_->BookOnlineResult(static_cast<RoomType>(room.roomType), places);
    for (Seat* seat : humans) service_->SetGameRunning(seat->member.GenerateId, false);
  }
  for (std::size_t i = 0; i < humans.size(); ++i) {
    // The same result is reused for each person, with the personal fields overwritten before it is
    // encoded.
    result.Result = texts[i];
    if (service_ && !room.friendRoom)
      result.GroupBattleInfo = service_->GroupBattleInfoOf(humans[i]->member.GenerateId);
    if (service_ && room.friendRoom)
      result.FreeFriendStamp = service_->CountFriendGame(humans[i]->member.GenerateId);
    std::string frame = hub::Broadcast(hub::method::kOnResult, result);
    if (humans[i]->peer) {
      Send(humans[i]->peer, std::move(frame));
    } else {
      // Kept until the player's Comeback fetches it or a new seat discards it.
      unheardResults_[humans[i]->member.GenerateId] = std::move(frame);
    }
  }
  // The room is just marked here, since the running task still holds a reference to it; Tick
  // removes it.
  room.phase = Room::Phase::Over;
}

// The records count a ranked game's rounds as the game's result counts its places.
void RoomHub::BookRecords(const Room& room, bool gameEnd) {
  if (!service_ || room.friendRoom) return;
  const std::vector<RoundEndPlayerData> rows = room.gm->GetRoundEndPlayerData();
  std::vector<GameService::OnlineRound> rounds;
  for (const Seat& seat : room.seats) {
    if (!seat.human) continue;
    // A copy, because the fields for disconnects are overwritten with the plain rank and points.
    RoundEndPlayerData data = rows.at(seat.member.PlayerId);
    data.afterRankDisconnect = data.afterRank;
    data.afterPointDisconnect = data.afterPoint;
    rounds.push_back({seat.member.GenerateId, std::move(data)});
  }
  service_->BookOnlineRound(rounds, gameEnd);
}

// Sending.

void RoomHub::Send(const Peer& peer, std::string frame) {
  if (peer) outbox_.emplace_back(peer, std::move(frame));
}

void RoomHub::SendToHumans(Room& room, const std::string& frame) {
  for (const Seat& seat : room.seats) {
    if (seat.human) Send(seat.peer, frame);
  }
}

// Nothing before play has opened: the start waits for the clients.
void RoomHub::SendStatus(Room& room) {
  if (room.phase == Room::Phase::Playing) SendMoves(room, {});
}

void RoomHub::SendMoves(Room& room, const std::vector<Command>& moves) {
  ActResponse response{.Members = Members(room), .CommandList = moves};
  // Counted once per move, however many people receive it; Ready cuts its replay at this number.
  room.shown += moves.size();
  const std::string frame = hub::Broadcast(kOnAct, response);
  for (const Seat& seat : room.seats) {
    if (!seat.human) continue;
    if (!withheld_.contains(seat.member.GenerateId)) {
      Send(seat.peer, frame);
      continue;
    }
    // A withheld player gets the frame without their own moves, encoded apart; the other moves and
    // the seats' status still arrive.
    ActResponse without = response;
    std::erase_if(without.CommandList,
                  [&](const Command& move) { return move.playerId == seat.member.PlayerId; });
    Send(seat.peer, hub::Broadcast(kOnAct, without));
  }
  // Puts off the repeated status that Tick sends after a silence.
  room.lastOnAct = Clock::now();
}

// The four seats, with the clock of a turn under way as it stands.
std::vector<RoomMember> RoomHub::Members(const Room& room) const {
  std::vector<RoomMember> members;
  for (const Seat& seat : room.seats) {
    RoomMember& member = members.emplace_back(seat.member);
    GameStatus& status = *member.gameStatus;
    if (!status.isMyTurn) continue;
    const auto elapsed = static_cast<float>(Since(seat.turnStart));
    // With 10 seconds for a play and up to 5 from the reserve, 12 elapsed seconds show 0 left of
    // the play and 2 drawn; after 8 seconds, 2 are left and nothing is drawn.
    const float drawn = std::clamp(elapsed - room.OnePlayTime(), 0.0f, room.OnePlayUseHaveTime());
    status.onePlayLifeTime = std::max(0.0f, room.OnePlayTime() - elapsed);
    status.reserveLifeTime = std::max(0.0f, status.reserveLifeTime - drawn);
  }
  return members;
}

void RoomHub::Flush(std::unique_lock<std::mutex>& lock) {
  // If a flush is already under way, its loop also sends what this call has queued. A second
  // sender at the same time could put frames out of order.
  if (!flushing_) {
    flushing_ = true;
    while (!outbox_.empty()) {
      auto outbox = std::exchange(outbox_, {});
      // Sending without the mutex lets a peer call back into the hub, for example Closed, without
      // a deadlock.
      lock.unlock();
      for (auto& [peer, frame] : outbox) {
        frame ? peer->Send(std::move(*frame)) : peer->Drop();
      }
      lock.lock();
    }
    flushing_ = false;
  }
  // The mutex is free on return in both cases, so a caller that goes on must lock it again.
  lock.unlock();
}

// The clock.

void RoomHub::After(double seconds, std::function<void()> task) {
  // The caller holds the mutex. Delays are game seconds: 12 at a time scale of 0.1 are 1.2 real
  // seconds, and a negative delay counts as none.
  const auto delay = std::chrono::duration<double>(std::max(0.0, seconds) * options_.timeScale);
  tasks_.emplace(Clock::now() + std::chrono::duration_cast<Clock::duration>(delay),
                 std::move(task));
  // The new task may be due before the one that the clock thread waits for.
  wake_.notify_all();
}

void RoomHub::AfterInRoom(const std::string& roomId, double seconds,
                          std::function<void(Room&)> task) {
  // Captures the id and not the room, which may be gone or over when the time comes; the task is
  // then skipped.
  After(seconds, [this, roomId, task = std::move(task)] {
    if (Room* room = FindRoom(roomId)) task(*room);
  });
}

void RoomHub::Tick() {
  const Clock::time_point now = Clock::now();
  if (now - lastLiveness_ >= std::chrono::duration<double>(kLivenessEvery * options_.timeScale)) {
    if (!livenessStopped_) {
      for (const Peer& peer : joined_) Send(peer, hub::CheckAliveBroadcast());
    }
    lastLiveness_ = now;
  }
  for (auto& [id, room] : rooms_) {
    // A room also starts once enough people are in, when a test has asked for fewer meanwhile.
    const bool due = options_.computersFill && now >= room->fillAt;
    if (room->phase == Room::Phase::Filling && !room->friendRoom &&
        (due || room->Humans() >= HumansToWait())) {
      // Filling neither adds nor removes rooms, so it may run inside this loop.
      Fill(*room);
    }
    if (Since(room->lastOnAct) > kStatusEvery) SendStatus(*room);
  }
  // Removes ended rooms after the loop, when nothing refers to them any more.
  std::erase_if(rooms_, [](const auto& entry) { return entry.second->phase == Room::Phase::Over; });
  After(kTick, [this] { Tick(); });
}

void RoomHub::RunClock(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    if (tasks_.empty()) {
      wake_.wait(lock, stop, [this] { return !tasks_.empty(); });
      continue;
    }
    const auto first = tasks_.begin();
    if (first->first > Clock::now()) {
      const Clock::time_point due = first->first;
      // Wakes at the due time, on a stop request or when an earlier task comes in. tasks_ is not
      // empty here, since this thread alone removes tasks.
      wake_.wait_until(lock, stop, due, [this, due] { return tasks_.begin()->first < due; });
      continue;
    }
    // Taken out of the list before it runs, so a task that throws is not run again, and one that
    // adds tasks finds the list in order.
    const std::function<void()> task = std::move(first->second);
    tasks_.erase(first);
    try {
      task();
    } catch (const std::exception& error) {
      LogError("The hub's clock: {}", error.what());
    }
    // Flush returns with the mutex released, and the loop's checks need it again.
    Flush(lock);
    lock.lock();
  }
}

RoomHub::Room* RoomHub::FindRoom(const std::string& roomId) {
  const auto room = rooms_.find(roomId);
  return room != rooms_.end() && room->second->phase != Room::Phase::Over ? room->second.get()
                                                                          : nullptr;
}

// The room where the player holds a seat, unless its game is over.
RoomHub::Room* RoomHub::RoomOf(const std::string& generateId, Seat** seat) {
  // An empty id would match any person seated without one, so it finds nobody.
  if (generateId.empty()) return nullptr;
  for (auto& [id, room] : rooms_) {
    if (room->phase == Room::Phase::Over) continue;
    for (Seat& s : room->seats) {
      if (!s.human || s.member.GenerateId != generateId) continue;
      // Left untouched when no seat is found, so callers set their pointer to null first.
      if (seat) *seat = &s;
      return room.get();
    }
  }
  return nullptr;
}

// Asking for 0 still waits for one person, and asking for 9 waits for four, as more cannot sit
// down.
int RoomHub::HumansToWait() const { return std::clamp(options_.humansToWait, 1, kSeats); }

// Game seconds since then: real seconds over the time scale.
double RoomHub::Since(Clock::time_point start) const {
  // 3 real seconds at a time scale of 0.5 are 6 game seconds; a start that lies ahead gives a
  // negative number.
  return std::chrono::duration<double>(Clock::now() - start).count() / options_.timeScale;
}

}  // namespace diraraz::devserver
