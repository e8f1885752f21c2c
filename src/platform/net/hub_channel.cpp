#include "platform/net/hub_channel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <grpcpp/channel.h>
#include <grpcpp/create_channel.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/security/credentials.h>
#include <grpcpp/support/byte_buffer.h>
#include <grpcpp/support/channel_arguments.h>
#include <mutex>
#include <vector>

#include <fmt/core.h>

#include "base/input_limits.h"
#include "base/log.h"
#include "platform/os/heap.h"

namespace diraraz {
namespace {

constexpr const char* kMethod = "/IRoomHub/Connect";

// Short outages are bridged by reconnecting soon and often, instead of gRPC's default backoff of
// up to two minutes.
constexpr int kInitialBackoffMs = 250;
constexpr int kMinConnectTimeoutMs = 1000;
constexpr int kMaxBackoffMs = 1000;

// A connection that stops answering while its socket stays open (a relay that hangs, a network that
// swallows packets) is found by pings: one every `kKeepaliveTimeMs`, also while no call runs, and
// the connection counts as lost once one stays unanswered for `kKeepaliveTimeoutMs`. The server
// permits this rate.
constexpr int kKeepaliveTimeMs = 5000;
constexpr int kKeepaliveTimeoutMs = 5000;

// How often a wait for the connection looks at its stop token.
constexpr auto kWaitSlice = std::chrono::milliseconds(50);

using Bytes = grpc::ByteBuffer;

std::string ToString(const Bytes& buffer) {
  std::vector<grpc::Slice> slices;
  std::string text;
  if (!buffer.Dump(&slices).ok()) return text;
  text.reserve(buffer.Length());
  for (const grpc::Slice& slice : slices) {
    text.append(reinterpret_cast<const char*>(slice.begin()), slice.size());
  }
  return text;
}

Bytes ToBuffer(std::string text) {
  grpc::Slice slice(std::move(text));
  return Bytes(&slice, 1);
}

// One duplex call. Whoever lets go of it last must not be gRPC's own thread: the call holds the
// channel, and the last channel to go takes gRPC's callback queue with it, which cannot be torn
// down from inside one of the threads that serve it. So the stream that owns the call cancels it
// and waits for its end, which comes at once after a cancel and never waits on the network.
//
// Writes come from outside any reaction, which a hold allows; the hold ends when no more writes
// can start (the client closed its side, the call ended or was cancelled).
class Call final : public grpc::ClientBidiReactor<Bytes, Bytes> {
 public:
  static std::shared_ptr<Call> Start(const std::shared_ptr<grpc::Channel>& channel) {
    auto call = std::shared_ptr<Call>(new Call(channel));
    grpc::TemplatedGenericStub<Bytes, Bytes> stub(channel);
    stub.PrepareBidiStreamingCall(&call->context_, kMethod, grpc::StubOptions(), call.get());
    call->StartRead(&call->reading_);
    call->AddHold();
    call->StartCall();
    return call;
  }

  bool Write(std::string message) {
    {
      const std::scoped_lock lock(mutex_);
      // Once the side is closing, though a write before the close may still be under way.
      if (!writable_ || closing_) return false;
      outbox_.push_back(std::move(message));
      if (writing_) return true;
      writing_ = true;
      writingBuffer_ = ToBuffer(std::move(outbox_.front()));
      outbox_.pop_front();
    }
    StartWrite(&writingBuffer_);
    return true;
  }

  std::optional<std::string> Read() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return cancelled_ || readEnded_ || !inbox_.empty(); });
    if (cancelled_ || inbox_.empty()) return std::nullopt;
    std::string message = std::move(inbox_.front());
    inbox_.pop_front();
    return message;
  }

  void CloseWrites() {
    bool done = false;
    {
      const std::scoped_lock lock(mutex_);
      if (!writable_) return;
      closing_ = true;
      if (!writing_) done = EndWritesLocked();
    }
    if (done) FinishWrites(/*sendWritesDone=*/true);
  }

  // Until gRPC has reported the call's end; that needs a cancel, or the call's own end, first.
  // True when the call ended on a message above the limit.
  bool WaitForEnd() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return ended_; });
    return refused_;
  }

  void Cancel() {
    context_.TryCancel();
    bool release = false;
    {
      const std::scoped_lock lock(mutex_);
      cancelled_ = true;
      outbox_.clear();
      if (writable_ && !writing_) release = EndWritesLocked();
      writable_ = false;
    }
    changed_.notify_all();
    if (release) FinishWrites(/*sendWritesDone=*/false);
  }

 private:
  explicit Call(std::shared_ptr<grpc::Channel> channel) : channel_(std::move(channel)) {}

  void OnReadDone(bool ok) override {
    bool release = false;
    {
      const std::scoped_lock lock(mutex_);
      if (ok) {
        inbox_.push_back(ToString(reading_));
      } else {
        // The call is over: nothing more can be written either.
        readEnded_ = true;
        outbox_.clear();
        if (writable_ && !writing_) release = EndWritesLocked();
        writable_ = false;
      }
    }
    changed_.notify_all();
    if (ok) StartRead(&reading_);
    if (release) FinishWrites(/*sendWritesDone=*/false);
  }

  void OnWriteDone(bool ok) override {
    bool next = false;
    bool done = false;
    bool sendWritesDone = false;
    {
      const std::scoped_lock lock(mutex_);
      writing_ = false;
      if (!ok) {
        outbox_.clear();
        writable_ = false;
        done = holding_;
        holding_ = false;
      } else if (writable_ && !outbox_.empty()) {
        writing_ = next = true;
        writingBuffer_ = ToBuffer(std::move(outbox_.front()));
        outbox_.pop_front();
      } else if (writable_ && closing_) {
        done = sendWritesDone = EndWritesLocked();
      } else if (!writable_ && holding_) {
        // Cancelled while this write was under way.
        holding_ = false;
        done = true;
      }
    }
    if (next) StartWrite(&writingBuffer_);
    if (done) FinishWrites(sendWritesDone);
  }

  void OnDone(const grpc::Status& status) override {
    const std::scoped_lock lock(mutex_);
    readEnded_ = true;
    writable_ = false;
    ended_ = true;
    // Told even when a cancel followed the refusal, as letting go of the stream does.
    if (status.error_code() == grpc::StatusCode::RESOURCE_EXHAUSTED) {
      refused_ = true;
      LogFolded(LogLevel::Warning, "hub.oversized",
                "The room hub sent a frame above the {} bytes that it may; its stream is taken as "
                "broken: {}",
                kMaxHubFrameBytes, status.error_message());
    } else if (!status.ok() && !cancelled_) {
      LogInfo("The hub stream has ended: {} ({})", status.error_message(),
              static_cast<int>(status.error_code()));
    }
    // Under the lock: the stream that waits for this may let go of the call as soon as it wakes.
    changed_.notify_all();
  }

  // Under the lock: no write starts after this. True when the hold is to be let go of.
  bool EndWritesLocked() {
    writable_ = false;
    return std::exchange(holding_, false);
  }

  void FinishWrites(bool sendWritesDone) {
    if (sendWritesDone) StartWritesDone();
    RemoveHold();
  }

  std::shared_ptr<grpc::Channel> channel_;
  grpc::ClientContext context_;

  std::mutex mutex_;
  std::condition_variable changed_;
  Bytes reading_;
  Bytes writingBuffer_;
  std::deque<std::string> inbox_;
  std::deque<std::string> outbox_;
  bool writing_ = false;
  bool writable_ = true;
  bool holding_ = true;
  bool closing_ = false;
  bool readEnded_ = false;
  bool cancelled_ = false;
  bool ended_ = false;
  bool refused_ = false;
};

class GrpcStream final : public HubStream {
 public:
  explicit GrpcStream(std::shared_ptr<Call> call) : call_(std::move(call)) {}
  ~GrpcStream() override {
    call_->Cancel();
    // gRPC refuses a message above the limit only once it has the whole of it. What it then lets
    // go of lies in the heap's free pages, which a flood of such messages would otherwise keep
    // for the rest of the run; and what the stream still had on the way comes free a moment
    // later, when a frame gives the pages back again.
    if (call_->WaitForEnd()) {
      Heap::GiveBack();
      Heap::GiveBackOnceSettled();
    }
  }

  bool Write(std::string message) override { return call_->Write(std::move(message)); }
  std::optional<std::string> Read() override { return call_->Read(); }
  void CloseWrites() override { call_->CloseWrites(); }
  void Cancel() override { call_->Cancel(); }

 private:
  std::shared_ptr<Call> call_;
};

class GrpcChannel final : public HubChannel {
 public:
  GrpcChannel(std::string target, std::shared_ptr<grpc::Channel> channel)
      : target_(std::move(target)), channel_(std::move(channel)) {}
  ~GrpcChannel() override { Shutdown(); }

  std::string Target() const override { return target_; }

  State GetState() const override {
    const auto channel = Channel();
    if (!channel) return State::Shutdown;
    switch (channel->GetState(/*try_to_connect=*/false)) {
      case GRPC_CHANNEL_IDLE:
        return State::Idle;
      case GRPC_CHANNEL_CONNECTING:
        return State::Connecting;
      case GRPC_CHANNEL_READY:
        return State::Ready;
      case GRPC_CHANNEL_TRANSIENT_FAILURE:
        return State::TransientFailure;
      case GRPC_CHANNEL_SHUTDOWN:
        return State::Shutdown;
    }
    return State::Shutdown;
  }

  bool WaitForConnected(double seconds, std::stop_token stop) override {
    const auto deadline = std::chrono::system_clock::now() +
                          std::chrono::duration_cast<std::chrono::system_clock::duration>(
                              std::chrono::duration<double>(std::max(seconds, 0.0)));
    while (!stop.stop_requested()) {
      const auto channel = Channel();
      if (!channel) return false;
      // Asking for the state also asks an idle channel, or one that has failed, to connect again.
      const grpc_connectivity_state state = channel->GetState(/*try_to_connect=*/true);
      if (state == GRPC_CHANNEL_READY) return true;
      if (state == GRPC_CHANNEL_SHUTDOWN) return false;
      const auto now = std::chrono::system_clock::now();
      if (now >= deadline) return false;
      channel->WaitForStateChange(state, std::min(deadline, now + kWaitSlice));
    }
    return false;
  }

  std::unique_ptr<HubStream> OpenStream() override {
    const std::scoped_lock lock(mutex_);
    if (!channel_) return nullptr;
    std::erase_if(calls_, [](const std::weak_ptr<Call>& call) { return call.expired(); });
    auto call = Call::Start(channel_);
    calls_.push_back(call);
    return std::make_unique<GrpcStream>(std::move(call));
  }

  void Shutdown() override {
    std::vector<std::weak_ptr<Call>> calls;
    std::shared_ptr<grpc::Channel> channel;
    {
      const std::scoped_lock lock(mutex_);
      calls = std::move(calls_);
      channel = std::move(channel_);
    }
    for (const auto& weak : calls) {
      if (const auto call = weak.lock()) call->Cancel();
    }
    // The last stream to go lets go of the gRPC channel, which closes its connection.
  }

 private:
  std::shared_ptr<grpc::Channel> Channel() const {
    const std::scoped_lock lock(mutex_);
    return channel_;
  }

  const std::string target_;
  mutable std::mutex mutex_;
  std::shared_ptr<grpc::Channel> channel_;
  std::vector<std::weak_ptr<Call>> calls_;
};

std::shared_ptr<HubChannel> MakeGrpcChannel(const std::string& host, int port) {
  std::string target = fmt::format("{}:{}", host, port);
  grpc::ChannelArguments arguments;
  arguments.SetInt(GRPC_ARG_INITIAL_RECONNECT_BACKOFF_MS, kInitialBackoffMs);
  arguments.SetInt(GRPC_ARG_MIN_RECONNECT_BACKOFF_MS, kMinConnectTimeoutMs);
  arguments.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, kMaxBackoffMs);
  arguments.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, kKeepaliveTimeMs);
  arguments.SetInt(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, kKeepaliveTimeoutMs);
  arguments.SetInt(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
  // Pings go on while nothing else is sent, which is just when a stall has to be found.
  arguments.SetInt(GRPC_ARG_HTTP2_MAX_PINGS_WITHOUT_DATA, 0);
  // Each channel has a connection of its own. gRPC would otherwise hand a new channel to the same
  // target the connection of the old one, and a channel made to replace a stalled connection would
  // ride that same connection.
  arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
  // A larger frame ends the stream, which the room then takes as broken.
  arguments.SetMaxReceiveMessageSize(static_cast<int>(kMaxHubFrameBytes));
  // gRPC would widen the window of what the server may send ahead, to megabytes, as fast as data
  // arrives; a server that floods a stream with huge frames would so have megabytes lie in the
  // connection's buffers long after the flood. The window that it starts with, about 64 KiB, is
  // the size of the largest frame that the hub takes, and a game's frames are far smaller.
  arguments.SetInt(GRPC_ARG_HTTP2_BDP_PROBE, 0);
  auto channel = grpc::CreateCustomChannel(target, grpc::InsecureChannelCredentials(), arguments);
  return std::make_shared<GrpcChannel>(std::move(target), std::move(channel));
}

std::atomic<HubChannel::Factory> factory = nullptr;

}  // namespace

std::string_view HubChannel::StateName(State state) {
  switch (state) {
    case State::Idle:
      return "Idle";
    case State::Connecting:
      return "Connecting";
    case State::Ready:
      return "Ready";
    case State::TransientFailure:
      return "TransientFailure";
    case State::Shutdown:
      return "Shutdown";
  }
  return "Shutdown";
}

std::shared_ptr<HubChannel> HubChannel::Create(const std::string& host, int port) {
  const Factory made = factory.load();
  return made ? made(host, port) : MakeGrpcChannel(host, port);
}

void HubChannel::SetFactoryForTesting(Factory replacement) { factory = replacement; }

}  // namespace diraraz
