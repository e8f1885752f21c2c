/*
 * Speaks the room hub's protocol over one stream: callers write their requests themselves, while a
 * single receive thread reads answers and broadcasts. `Call` numbers a request and files a
 * `Waiter` under that number; `HandleFrame` has it taken out again when the answer or error with
 * the number arrives. Results and broadcasts are decoded on the receive thread and posted to the
 * main thread. The client and its one-way view share one `Shared`, whose mutex guards the table of
 * waiters and the writes. `HubClientInitializer::Register` must have run before `Connect`, and
 * `Dispose` ends the receive thread.
 */
#include "online/hub/room_hub_client.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "base/input_limits.h"
#include "base/log.h"
#include "base/record_codec.h"
#include "platform/net/hub_channel.h"
#include "platform/scene/main_thread.h"

namespace diraraz {
namespace {

// The element count of a frame's array tells its kind. Incoming, 4 is an error (message id,
// status, detail, message) and 3 an answer (message id, method id, result); other counts are read
// as broadcasts. Outgoing, 3 is a call that wants an answer and 2 one that does not.
constexpr int kErrorFrameLength = 4;
constexpr int kAnswerFrameLength = 3;
constexpr int kOneWayFrameLength = 2;

// The ids are hashed from these strings, so changing a string changes what goes on the wire.
constexpr std::int32_t kJoin = HubMethodId("Join");
constexpr std::int32_t kFriendCreateOrJoin = HubMethodId("FriendCreateOrJoin");
constexpr std::int32_t kComeback = HubMethodId("Comeback");
constexpr std::int32_t kLeave = HubMethodId("Leave");
constexpr std::int32_t kReady = HubMethodId("Ready");
constexpr std::int32_t kCheckAlive = HubMethodId("CheckAlive");
constexpr std::int32_t kAct = HubMethodId("Act");
constexpr std::int32_t kStamp = HubMethodId("Stamp");

constexpr std::int32_t kOnJoin = HubMethodId("OnJoin");
constexpr std::int32_t kOnAct = HubMethodId("OnAct");
constexpr std::int32_t kOnStamp = HubMethodId("OnStamp");
constexpr std::int32_t kOnResult = HubMethodId("OnResult");
constexpr std::int32_t kOnCheckAlive = HubMethodId("OnCheckAlive");

std::atomic<bool> registered = false;

// The frame's header counts all the arguments together as one element, so this has to yield a
// single encoded value.
template <class... Arguments>
std::string ArgumentArray(const Arguments&... arguments) {
  RecordWriter writer;
  EncodeFields(writer, arguments...);
  return writer.TakeBytes();
}

// The message id at the head of an answer or error frame that does not parse as a whole.
std::optional<int> LeadingMessageId(std::string_view frame) {
  // 0x93 and 0x94 head a MessagePack array of three or four elements, an answer or an error. A
  // broadcast carries no message id and gives nullopt.
  if (frame.size() < 2 || (frame[0] != '\x93' && frame[0] != '\x94')) return std::nullopt;
  const auto form = static_cast<std::uint8_t>(frame[1]);
  if (form <= 0x7F || form >= 0xE0) return static_cast<std::int8_t>(form);  // A fixint.
  const bool isUnsigned = form >= 0xCC && form <= 0xCF;
  const bool isSigned = form >= 0xD0 && form <= 0xD3;
  // The low two bits of the form give the width: 0xCC has 1 byte, 0xCD 2, 0xCE 4 and 0xCF 8, and
  // likewise from 0xD0 to 0xD3.
  const std::size_t size = std::size_t{1} << (form & 3);
  if ((!isUnsigned && !isSigned) || frame.size() < 2 + size) return std::nullopt;
  std::uint64_t bits = 0;
  // Big-endian: 0xCD 0x01 0x2C gives 300.
  for (std::size_t i = 0; i < size; ++i) bits = bits << 8 | static_cast<std::uint8_t>(frame[2 + i]);
  const std::uint64_t sign = std::uint64_t{1} << (8 * size - 1);
  if (isUnsigned && size == 8 && (bits & sign) != 0) return std::nullopt;  // Beyond an int64.
  // Flipping the sign bit and then subtracting it extends the sign: the signed byte 0xFE is 254,
  // turns into 126, and less 128 gives -2.
  const auto value = static_cast<std::int64_t>(isSigned ? (bits ^ sign) - sign : bits);
  return std::in_range<int>(value) ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
}

// Hands an outcome to the main thread, where the caller awaits it.
template <class T>
void Complete(const Pending<HubAnswer<T>>& pending, HubAnswer<T> answer) {
  MainThread::Post(
      [pending, answer = std::move(answer)]() mutable { pending.Resolve(std::move(answer)); });
}

}  // namespace

// A call that waits for its answer. Each one ends exactly once: whoever takes it out of the table
// ends it.
struct Waiter {
  std::int32_t methodId = 0;
  // Decodes the result, on the receiving thread. Throws DecodeError.
  std::function<void(RecordReader&)> answer;
  // Ends the call without a result. The status is the server's own when an error frame could be
  // read, and 0 otherwise.
  std::function<void(HubAnswerKind, int status, std::string detail, std::string error)> end;
  // A call under way is real work, like a request: it goes when the waiter does, after its outcome
  // has been posted.
  Busy busy;
};

// What the client and its one-way view have in common. The receive thread holds only a bare
// pointer to it, so the thread must be joined before the last owner lets go; the client's
// destructor sees to that through `Dispose`.
struct RoomHubClient::Shared {
  std::shared_ptr<HubChannel> channel;
  std::unique_ptr<HubStream> stream;
  Lifetime receiverLifetime;
  IRoomHubReceiver* receiver = nullptr;
  Pending<bool> disconnected;

  std::atomic<bool> disposed = false;
  // Guards what follows, and keeps one writer at a time on the stream.
  std::mutex mutex;
  int lastMessageId = 0;
  // Turns false when the receive loop ends. No waiter may be filed after that, since nothing would
  // be left to end it.
  bool receiving = true;
  std::map<int, Waiter> waiting;
  std::thread receiveThread;

  // Finding and erasing happen under one lock, so a waiter cannot be handed out twice. An unknown
  // or already answered id gives nullopt.
  std::optional<Waiter> Take(int messageId) {
    const std::scoped_lock lock(mutex);
    const auto found = waiting.find(messageId);
    if (found == waiting.end()) return std::nullopt;
    Waiter waiter = std::move(found->second);
    waiting.erase(found);
    return waiter;
  }

  void Receive();
  void HandleFrame(const std::string& frame);
  void FailUnreadable(const std::string& frame, const char* error);
  void HandleError(int messageId, RecordReader& reader);
  void HandleAnswer(int messageId, RecordReader& reader);
  void HandleBroadcast(std::int32_t methodId, std::size_t length, RecordReader& reader);

  template <class Body>
  void Deliver(void (IRoomHubReceiver::*handler)(const Body&), RecordReader& reader);
};

void HubClientInitializer::Register() { registered = true; }

bool HubClientInitializer::IsRegistered() { return registered; }

// Throws when no client is registered, when the channel is null or when it opens no stream. The
// receiver is kept as a bare pointer, which is used only while the lifetime of `receiverOwner`
// lasts.
std::shared_ptr<RoomHubClient> RoomHubClient::Connect(std::shared_ptr<HubChannel> channel,
                                                      const Owner& receiverOwner,
                                                      IRoomHubReceiver& receiver) {
  if (!HubClientInitializer::IsRegistered()) {
    throw std::logic_error("No room hub client is registered");
  }
  if (!channel) throw std::runtime_error("There is no channel to the room server");
  auto stream = channel->OpenStream();
  if (!stream) throw std::runtime_error("The room server's channel gives no stream");

  auto client = std::shared_ptr<RoomHubClient>(new RoomHubClient());
  client->oneWayView_ = std::unique_ptr<RoomHubClient>(new RoomHubClient());
  client->oneWayView_->oneWay_ = true;
  auto shared = std::make_shared<Shared>();
  shared->channel = std::move(channel);
  shared->stream = std::move(stream);
  shared->receiverLifetime = receiverOwner.GetLifetime();
  shared->receiver = &receiver;
  client->oneWayView_->shared_ = shared;
  client->shared_ = shared;
  // Last, since nothing may fail once it runs: only disposal ends it.
  shared->receiveThread = std::thread([shared = shared.get()] { shared->Receive(); });
  return client;
}

// The view shares the connection with its client and must not end it. `Dispose` would also throw
// on the view, and an exception that leaves a destructor terminates the program.
RoomHubClient::~RoomHubClient() {
  if (!oneWay_) Dispose();
}

void RoomHubClient::RefuseOnTheView() const {
  if (oneWay_) throw std::logic_error("The one-way view of the hub client does not do this");
}

RoomHubClient& RoomHubClient::OneWay() {
  RefuseOnTheView();
  return *oneWayView_;
}

// Only the first call gets past the `exchange`; later ones do nothing. It must not run on the
// receive thread, which would then try to join itself.
void RoomHubClient::Dispose() {
  RefuseOnTheView();
  if (!shared_ || shared_->disposed.exchange(true)) return;
  shared_->stream->CloseWrites();
  shared_->stream->Cancel();
  // Reading returns at once after a cancel, so this waits on nothing but the last frame's decoding.
  if (shared_->receiveThread.joinable()) shared_->receiveThread.join();
  // The loop has cancelled the calls that were left; no call writes any more.
  const std::scoped_lock lock(shared_->mutex);
  // Taking the lock waits out a call that is still writing before the stream goes.
  shared_->stream.reset();
}

bool RoomHubClient::IsDisposed() const { return !shared_ || shared_->disposed; }

Pending<bool> RoomHubClient::WaitForDisconnect() const {
  RefuseOnTheView();
  return shared_->disconnected;
}

// Files no waiter and takes no message id: `Answered` means here only that the frame was written,
// and the value stays at its default. The outcome is resolved on the spot rather than posted.
template <class T>
Pending<HubAnswer<T>> RoomHubClient::Send(std::int32_t methodId, const std::string& arguments) {
  Pending<HubAnswer<T>> pending;
  RecordWriter head;
  head.WriteArrayHeader(kOneWayFrameLength);
  head.WriteInt(methodId);
  const std::scoped_lock lock(shared_->mutex);
  // The flags come first: after disposal the stream is null, and the short-circuit keeps it from
  // being touched.
  const bool written =
      !IsDisposed() && shared_->receiving && shared_->stream->Write(head.TakeBytes() + arguments);
  if (written) {
    pending.Resolve({.kind = HubAnswerKind::Answered});
  } else {
    pending.Resolve({.kind = HubAnswerKind::Failed, .error = "The hub connection has ended"});
  }
  return pending;
}

template <class T>
Pending<HubAnswer<T>> RoomHubClient::Call(std::int32_t methodId, std::string arguments) {
  if (oneWay_) return Send<T>(methodId, arguments);
  Pending<HubAnswer<T>> pending;
  const auto fail = [&pending](std::string error) {
    pending.Resolve({.kind = HubAnswer<T>::Kind::Failed, .error = std::move(error)});
  };
  if (IsDisposed()) {
    fail("The hub connection is closed");
    return pending;
  }

  Waiter waiter{
      .methodId = methodId,
      .answer =
          [pending](RecordReader& reader) {
            // The call is completed only after the decoding has succeeded. If `Decode` throws, the
            // call is still open, and `HandleAnswer` ends it as failed.
            HubAnswer<T> answer{.kind = HubAnswer<T>::Kind::Answered};
            // A record that the server leaves out, as the game pack of a room without a game,
            // comes as nil and reads as the record's defaults.
            if (!codec_detail::Record<T> || !reader.TryReadNil()) Decode(reader, answer.value);
            Complete(pending, std::move(answer));
          },
      .end =
          [pending](HubAnswerKind kind, int status, std::string detail, std::string error) {
            Complete(pending, {.kind = kind,
                               .status = status,
                               .detail = std::move(detail),
                               .error = std::move(error)});
          },
  };

  // Held from the check until the waiter is filed. An answer may arrive right after the write, but
  // `Take` needs this lock and so finds the waiter in place.
  const std::scoped_lock lock(shared_->mutex);
  if (!shared_->receiving) {
    fail("The hub connection has ended");
    return pending;
  }
  const int messageId = ++shared_->lastMessageId;
  RecordWriter head;
  head.WriteArrayHeader(kAnswerFrameLength);
  head.WriteInt(messageId);
  head.WriteInt(methodId);
  // Nothing is filed after a failed write, so the call has to end here.
  if (!shared_->stream->Write(head.TakeBytes() + arguments)) {
    fail("The hub connection has ended");
    return pending;
  }
  shared_->waiting.emplace(messageId, std::move(waiter));
  return pending;
}

// The arguments are encoded by position, here and in the calls below, so their order in
// `ArgumentArray` is part of the protocol.
Pending<HubAnswer<JoinResult>> RoomHubClient::Join(std::string generateId, int platform,
                                                   std::string ver, int eventId, std::string name,
                                                   int roomType, int dateType) {
  return Call<JoinResult>(
      kJoin, ArgumentArray(generateId, platform, ver, eventId, name, roomType, dateType));
}

Pending<HubAnswer<JoinResult>> RoomHubClient::FriendCreateOrJoin(
    std::string generateId, int platform, std::string ver, int eventId, std::string name,
    bool isCreate, bool isCheck, std::string roomName, std::string password, std::string rule,
    int cpuNum, int timeRule, bool isBonus) {
  return Call<JoinResult>(kFriendCreateOrJoin,
                          ArgumentArray(generateId, platform, ver, eventId, name, isCreate, isCheck,
                                        roomName, password, rule, cpuNum, timeRule, isBonus));
}

Pending<HubAnswer<ComebackResult>> RoomHubClient::Comeback(std::string generateId, int platform,
                                                           std::string ver) {
  return Call<ComebackResult>(kComeback, ArgumentArray(generateId, platform, ver));
}

Pending<HubAnswer<bool>> RoomHubClient::Leave(std::string roomId, std::string generateId,
                                              int platform) {
  return Call<bool>(kLeave, ArgumentArray(roomId, generateId, platform));
}

Pending<HubAnswer<std::optional<GamePack>>> RoomHubClient::Ready(std::string roomId,
                                                                 std::string generateId,
                                                                 int platform, bool requestInit) {
  return Call<std::optional<GamePack>>(kReady,
                                       ArgumentArray(roomId, generateId, platform, requestInit));
}

Pending<HubAnswer<bool>> RoomHubClient::CheckAlive(std::string generateId, int platform) {
  return Call<bool>(kCheckAlive, ArgumentArray(generateId, platform));
}

Pending<HubAnswer<bool>> RoomHubClient::Act(std::string roomId, std::string generateId,
                                            int platform, Command command, bool sub) {
  return Call<bool>(kAct, ArgumentArray(roomId, generateId, platform, command, sub));
}

Pending<HubAnswer<bool>> RoomHubClient::Stamp(std::string roomId, std::string generateId,
                                              int platform, int stampId) {
  return Call<bool>(kStamp, ArgumentArray(roomId, generateId, platform, stampId));
}

void RoomHubClient::Shared::Receive() {
  while (const auto frame = stream->Read()) {
    // The transport refuses such a frame before it comes this far; a stream that brings one is
    // broken all the same, and ends as any broken stream does.
    if (frame->size() > kMaxHubFrameBytes) {
      LogFolded(LogLevel::Warning, "hub.oversized",
                "The room hub sent a frame of {} bytes, above the {} that it may; its stream is "
                "taken as broken",
                frame->size(), kMaxHubFrameBytes);
      stream->Cancel();
      break;
    }
    HandleFrame(*frame);
  }

  std::map<int, Waiter> left;
  {
    // One lock covers both steps: a call is either in `left` and gets ended below, or finds
    // `receiving` false and fails by itself.
    const std::scoped_lock lock(mutex);
    receiving = false;
    left = std::exchange(waiting, {});
  }
  // Tells a connection that was disposed of, whose calls end as cancelled, from a stream that
  // ended by itself, whose calls end as failed.
  const bool closed = disposed;
  if (!closed) LogInfo("The room hub's stream has ended");
  for (auto& [messageId, waiter] : left) {
    if (closed) {
      waiter.end(HubAnswerKind::Cancelled, 0, "", "The hub connection was closed");
    } else {
      waiter.end(HubAnswerKind::Failed, 0, "", "The hub connection has ended");
    }
  }
  MainThread::Post([disconnected = disconnected] { disconnected.Resolve(true); });
}

void RoomHubClient::Shared::HandleFrame(const std::string& frame) {
  try {
    RecordReader reader(frame);
    const std::size_t length = reader.ReadArrayHeader();
    if (length == kErrorFrameLength) {
      HandleError(reader.ReadInt(), reader);
    } else if (length == kAnswerFrameLength) {
      HandleAnswer(reader.ReadInt(), reader);
    } else {
      HandleBroadcast(reader.ReadInt(), length, reader);
    }
  } catch (const DecodeError& error) {
    // A bad frame costs only itself, and the loop reads on. Where a handler has already taken the
    // waiter and ended it, `FailUnreadable` finds none, so the call does not end twice.
    LogFolded(LogLevel::Warning, "hub.bad_frame", "A frame of the room hub was dropped: {}",
              error.what());
    FailUnreadable(frame, error.what());
  }
}

// A frame too broken to be read still names the call that it answers; that call must end, or
// nothing would end it.
void RoomHubClient::Shared::FailUnreadable(const std::string& frame, const char* error) {
  const auto messageId = LeadingMessageId(frame);
  if (!messageId) return;
  if (auto waiter = Take(*messageId)) waiter->end(HubAnswerKind::Failed, 0, "", error);
}

void RoomHubClient::Shared::HandleError(int messageId, RecordReader& reader) {
  auto waiter = Take(messageId);
  if (!waiter) return;
  try {
    const int status = reader.ReadInt();
    const auto detail = Decode<std::string>(reader);
    auto message = Decode<std::string>(reader);
    waiter->end(HubAnswerKind::Failed, status, detail, std::move(message));
  } catch (const DecodeError& error) {
    // The waiter is out of the table by now, so nothing else could end it. The rethrow gets the
    // frame logged.
    waiter->end(HubAnswerKind::Failed, 0, "", error.what());
    throw;
  }
}

void RoomHubClient::Shared::HandleAnswer(int messageId, RecordReader& reader) {
  auto waiter = Take(messageId);
  if (!waiter) return;
  try {
    const std::int32_t methodId = reader.ReadInt();
    // One method's result might decode as another's and pass for a real value, so a mismatch fails
    // the call. The throw is caught just below, where the waiter is ended.
    if (methodId != waiter->methodId) {
      throw DecodeError(fmt::format("an answer names the method {} for a call of {}", methodId,
                                    waiter->methodId));
    }
    waiter->answer(reader);
  } catch (const DecodeError& error) {
    waiter->end(HubAnswerKind::Failed, 0, "", error.what());
    throw;
  }
}

// Decodes on the receive thread and calls the handler on the main thread. The lifetime is checked
// there, at the moment of the call, since the receiver may go while the post is queued. A nil body
// drops the frame.
template <class Body>
void RoomHubClient::Shared::Deliver(void (IRoomHubReceiver::*handler)(const Body&),
                                    RecordReader& reader) {
  auto body = Decode<std::optional<Body>>(reader);
  if (!body) throw DecodeError("a broadcast has no body");
  MainThread::Post(
      [lifetime = receiverLifetime, receiver = receiver, handler, body = std::move(*body)] {
        if (lifetime.Alive()) (receiver->*handler)(body);
      });
}

void RoomHubClient::Shared::HandleBroadcast(std::int32_t methodId, std::size_t length,
                                            RecordReader& reader) {
  switch (methodId) {
    case kOnJoin:
      return Deliver(&IRoomHubReceiver::OnJoin, reader);
    case kOnAct:
      return Deliver(&IRoomHubReceiver::OnAct, reader);
    case kOnStamp:
      return Deliver(&IRoomHubReceiver::OnStamp, reader);
    case kOnResult:
      return Deliver(&IRoomHubReceiver::OnResult, reader);
    case kOnCheckAlive:
      // This broadcast may come as the method id alone, with a length of 1; a body that does come
      // is passed over.
      if (length > 1) reader.Skip();
      MainThread::Post([lifetime = receiverLifetime, receiver = receiver] {
        if (lifetime.Alive()) receiver->OnCheckAlive();
      });
      return;
    // An unknown broadcast is ignored without a log line, and the stream goes on.
    default:
      return;
  }
}

}  // namespace diraraz
