// An in-memory room server for tests: while a `FakeHub` lives, `HubChannel::Create` makes its
// channels, and the test plays the server's side of every stream opened on them.
//
//   FakeHub hub;
//   auto client = RoomHubClient::Connect(HubChannel::Create("room", 50051), owner, receiver);
//   auto joined = client->Join("g", 0, "1.5.0", 0, "名前", 0, 0);
//   const HubCall call = hub.Stream()->NextCall().value();      // what the client wrote
//   hub.Stream()->Push(FakeHub::Answer(call, ToBytes(JoinResult{...})));
//   RunUntil([&] { return joined.IsReady(); });
//
// `Push` also takes broadcasts, error frames and raw garbage; `End` ends the stream from the
// server's side. Connecting, or streams, can be refused, and connecting delayed. Everything here
// may be used from any thread. The client connects only after `HubClientInitializer::Register()`,
// as the app does at start-up.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/hub_channel.h"

namespace diraraz {

// One frame that the client wrote, split into its parts.
struct HubCall {
  std::optional<int> messageId;  // None for a call without answer.
  std::int32_t methodId = 0;
  std::string arguments;  // The MessagePack array of the arguments, as it was written.
  std::string frame;      // All of it.
};

class FakeHubStream : public HubStream {
 public:
  // The client's side.
  bool Write(std::string message) override;
  std::optional<std::string> Read() override;
  void CloseWrites() override;
  void Cancel() override;

  // The server's side. Waits at most `patience` for the client's next frame, in the order written.
  std::optional<std::string> NextFrame(std::chrono::milliseconds patience = kPatience);
  // The same, split; nothing as well when the frame is not a call.
  std::optional<HubCall> NextCall(std::chrono::milliseconds patience = kPatience);
  // Every frame written so far, taken or not.
  std::vector<std::string> Written() const;

  // Sends one message to the client, whatever it holds.
  void Push(std::string frame);
  // Ends the stream: the client reads what was pushed before, then nothing.
  void End();
  // Makes the client's writes fail from now on, as on a broken connection.
  void FailWrites();

  bool WritesClosed() const;
  bool Cancelled() const;

  static constexpr std::chrono::milliseconds kPatience{5000};

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> written_;
  std::size_t taken_ = 0;
  std::deque<std::string> toClient_;
  bool ended_ = false;
  bool writesClosed_ = false;
  bool writesFail_ = false;
  bool cancelled_ = false;
};

class FakeHub {
 public:
  FakeHub();
  ~FakeHub();
  FakeHub(const FakeHub&) = delete;
  FakeHub& operator=(const FakeHub&) = delete;

  // Connecting waits this long before the channel is ready, or fails its whole wait when refused.
  // A refused channel opens no stream.
  void SetConnectDelay(std::chrono::milliseconds delay);
  void SetRefusing(bool refusing);
  // Channels connect, and every stream opened from now on ends at once, as on a server that takes
  // connections but no calls.
  void SetRefusingStreams(bool refusing);

  // The waits for a channel to connect that ran out of time: neither met nor stopped.
  int LapsedWaits() const;

  // The times that a channel dialled the server: when a wait for its connection begins while it is
  // not ready, and at each `DialAgain`.
  int ConnectionAttempts() const;
  // Every channel that has been asked to connect and is neither ready nor shut down dials once
  // more, as a real one does after each backoff of at most a second, whether anybody waits or not.
  // A test calls it once for each second of its clock.
  void DialAgain();

  // The targets of the channels made so far, "host:port".
  std::vector<std::string> Targets() const;
  // The streams opened so far on any channel, the first one first.
  std::vector<std::shared_ptr<FakeHubStream>> Streams() const;
  // The last one opened, waiting at most `patience` for one to be opened.
  std::shared_ptr<FakeHubStream> Stream(
      std::chrono::milliseconds patience = FakeHubStream::kPatience) const;

  // Frames of the server.
  static std::string Answer(int messageId, std::int32_t methodId, const std::string& result);
  static std::string Answer(const HubCall& call, const std::string& result);
  static std::string Error(int messageId, int status, std::optional<std::string> detail,
                           std::optional<std::string> message);
  // `body` is a whole MessagePack value; nil is "\xC0".
  static std::string Broadcast(std::int32_t methodId, const std::string& body);

  // Splits a frame of the client; nothing when it is not an array of 2 or 3 that starts with ids.
  static std::optional<HubCall> ParseCall(const std::string& frame);

 private:
  struct Backend;
  class Channel;

  static std::shared_ptr<HubChannel> Make(const std::string& host, int port);
  static std::weak_ptr<Backend>& Current();  // Under its own lock.

  // Shared with the channels, which may outlive the hub.
  std::shared_ptr<Backend> state_;
};

// Runs frames, with a little real time between them for the client's receiving thread, until
// `done` holds or `patience` has passed. True when it holds.
bool RunFramesUntil(const std::function<bool()>& done,
                    std::chrono::milliseconds patience = FakeHubStream::kPatience);

}  // namespace diraraz
