// The client side of the room hub: calls that the server answers once each, and broadcasts that it
// pushes to every member of a room, all as frames over one duplex stream.
//
// A frame is one MessagePack array. Its length tells its kind: 3 a call or its answer (message id,
// method id, arguments or result), 2 a call without answer or a broadcast (method id, body), 4 an
// error (message id, status, detail, message). Method ids are the FNV-1a hashes of the names.
//
// Threads: a thread of the client's own reads the stream and decodes what arrives. Answers,
// failures and broadcasts are handed on in the main thread's next frame, in the order in which they
// arrived; calls are made there too. A frame that does not decode is a line in the log: a broadcast
// is then dropped, and an answer or error fails its call.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/command.h"
#include "online/hub/hub_method_id.h"
#include "online/records/join_records.h"
#include "online/records/play_records.h"
#include "online/records/result_response.h"
#include "platform/scene/owner.h"
#include "platform/scene/routine.h"

namespace diraraz {

class HubChannel;

// Failed: the server sent an error, the answer did not decode, or the connection ended or was
// closed before the call. Cancelled: the client was disposed of while the call waited.
enum class HubAnswerKind { Answered, Failed, Cancelled };

// How a call ended. A call ends exactly once.
template <class T>
struct HubAnswer {
  using Kind = HubAnswerKind;

  bool Ok() const { return kind == Kind::Answered; }

  Kind kind = Kind::Cancelled;
  T value{};
  int status = 0;      // Of an error frame.
  std::string detail;  // Of an error frame.
  std::string error;   // What went wrong, for the log; empty when answered.
};

// What the server pushes. Called on the main thread, while the receiver's owner lives.
class IRoomHubReceiver {
 public:
  virtual ~IRoomHubReceiver() = default;
  virtual void OnJoin(const JoinResponse& response) = 0;
  virtual void OnAct(const ActResponse& response) = 0;
  virtual void OnStamp(const StampResponse& response) = 0;
  virtual void OnResult(const ResultResponse& response) = 0;
  virtual void OnCheckAlive() = 0;
};

// Lets hub connections make their clients. The app registers once at start-up; a second call does
// nothing.
class HubClientInitializer {
 public:
  static void Register();
  static bool IsRegistered();
};

class RoomHubClient : public std::enable_shared_from_this<RoomHubClient> {
 public:
  // The hub's one duplex method.
  static constexpr std::string_view StreamMethod = "/IRoomHub/Connect";

  // Opens the stream on `channel` and starts receiving. Fails with `std::runtime_error` when the
  // channel gives no stream, and with `std::logic_error` before `HubClientInitializer::Register`.
  // The receiver is reached only while `receiverOwner` lives.
  static std::shared_ptr<RoomHubClient> Connect(std::shared_ptr<HubChannel> channel,
                                                const Owner& receiverOwner,
                                                IRoomHubReceiver& receiver);
  // Disposes of the connection.
  ~RoomHubClient();
  RoomHubClient(const RoomHubClient&) = delete;
  RoomHubClient& operator=(const RoomHubClient&) = delete;

  Pending<HubAnswer<JoinResult>> Join(std::string generateId, int platform, std::string ver,
                                      int eventId, std::string name, int roomType, int dateType);
  Pending<HubAnswer<JoinResult>> FriendCreateOrJoin(std::string generateId, int platform,
                                                    std::string ver, int eventId, std::string name,
                                                    bool isCreate, bool isCheck,
                                                    std::string roomName, std::string password,
                                                    std::string rule, int cpuNum, int timeRule,
                                                    bool isBonus);
  Pending<HubAnswer<ComebackResult>> Comeback(std::string generateId, int platform,
                                              std::string ver);
  Pending<HubAnswer<bool>> Leave(std::string roomId, std::string generateId, int platform);
  // Nothing, where the room has no pack to give: to `requestInit` false, and after the game.
  Pending<HubAnswer<std::optional<GamePack>>> Ready(std::string roomId, std::string generateId,
                                                    int platform, bool requestInit);
  Pending<HubAnswer<bool>> CheckAlive(std::string generateId, int platform);
  Pending<HubAnswer<bool>> Act(std::string roomId, std::string generateId, int platform,
                               Command command, bool sub);
  Pending<HubAnswer<bool>> Stamp(std::string roomId, std::string generateId, int platform,
                                 int stampId);

  // Resolves once the receive loop has ended, whatever ended it. Every call still waiting then
  // fails, or is cancelled when disposal ended the loop.
  Pending<bool> WaitForDisconnect() const;

  // Ends the stream: the server sees the end of the client's side, the receive loop stops, and
  // calls still waiting are cancelled. A second disposal does nothing; calls made afterwards fail
  // at once without writing.
  void Dispose();
  bool IsDisposed() const;

  // The same calls without answers: each is sent without a message id, and succeeds with an empty
  // value once it is written. The view has no `OneWay`, `WaitForDisconnect` or `Dispose` of its
  // own; they throw `std::logic_error`. It lasts as long as this client.
  RoomHubClient& OneWay();

 private:
  struct Shared;
  RoomHubClient() = default;

  template <class T>
  Pending<HubAnswer<T>> Call(std::int32_t methodId, std::string arguments);
  template <class T>
  Pending<HubAnswer<T>> Send(std::int32_t methodId, const std::string& arguments);
  void RefuseOnTheView() const;

  std::shared_ptr<Shared> shared_;
  bool oneWay_ = false;
  std::unique_ptr<RoomHubClient> oneWayView_;
};

}  // namespace diraraz
