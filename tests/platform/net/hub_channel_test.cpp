#include "platform/net/hub_channel.h"

#include <chrono>
#include <deque>
#include <fstream>
#include <future>
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server.h>
#include <grpcpp/server_builder.h>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/input_limits.h"
#include "base/log.h"
#include "devserver/hub/hub_server.h"
#include "devserver/hub/room_hub.h"
#include "online/hub/room_hub_client.h"
#include "support/fake_hub.h"
#include "support/frame_test.h"
#include "support/tcp_relay.h"

namespace diraraz {
namespace {

using Clock = std::chrono::steady_clock;

// A server of the hub's one method that answers each message with what `reply` makes of it. An
// empty reply ends the stream.
class LoopbackHub {
 public:
  using Reply = std::function<std::vector<std::string>(const std::string& message)>;

  explicit LoopbackHub(Reply reply, int port = 0) : service_(std::move(reply)) {
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:" + std::to_string(port), grpc::InsecureServerCredentials(),
                             &port_);
    builder.RegisterCallbackGenericService(&service_);
    server_ = builder.BuildAndStart();
  }
  ~LoopbackHub() {
    if (server_) server_->Shutdown(std::chrono::system_clock::now());
  }

  int Port() const { return port_; }
  std::vector<std::string> Methods() const {
    const std::scoped_lock lock(service_.mutex);
    return service_.methods;
  }

 private:
  struct Service : grpc::CallbackGenericService {
    explicit Service(Reply made) : reply(std::move(made)) {}
    grpc::ServerGenericBidiReactor* CreateReactor(
        grpc::GenericCallbackServerContext* context) override {
      const std::scoped_lock lock(mutex);
      methods.push_back(context->method());
      return new Stream(reply);
    }

    Reply reply;
    mutable std::mutex mutex;
    std::vector<std::string> methods;
  };

  // Reads a message, writes its replies one after another, and reads the next.
  class Stream : public grpc::ServerGenericBidiReactor {
   public:
    explicit Stream(const Reply& reply) : reply_(reply) { StartRead(&in_); }

    void OnReadDone(bool ok) override {
      if (!ok) return Finish(grpc::Status::OK);
      for (std::string& message : reply_(Text(in_))) {
        if (message.empty()) return Finish(grpc::Status::OK);
        grpc::Slice slice(std::move(message));
        outbox_.emplace_back(&slice, 1);
      }
      WriteNext();
    }
    void OnWriteDone(bool ok) override {
      if (!ok) return Finish(grpc::Status::CANCELLED);
      outbox_.pop_front();
      WriteNext();
    }
    void OnDone() override { delete this; }

   private:
    void WriteNext() { outbox_.empty() ? StartRead(&in_) : StartWrite(&outbox_.front()); }

    static std::string Text(const grpc::ByteBuffer& buffer) {
      std::vector<grpc::Slice> slices;
      std::string text;
      (void)buffer.Dump(&slices);
      for (const auto& slice : slices) {
        text.append(reinterpret_cast<const char*>(slice.begin()), slice.size());
      }
      return text;
    }

    const Reply& reply_;
    grpc::ByteBuffer in_;
    std::deque<grpc::ByteBuffer> outbox_;
  };

  Service service_;
  int port_ = 0;
  std::unique_ptr<grpc::Server> server_;
};

std::vector<std::string> Echo(const std::string& message) { return {"echo " + message}; }

std::shared_ptr<HubChannel> ChannelTo(int port) { return HubChannel::Create("127.0.0.1", port); }

TEST(HubChannelTest, CarriesMessagesBothWaysOverTheHubsMethod) {
  const LoopbackHub server(Echo);
  const auto channel = ChannelTo(server.Port());
  EXPECT_EQ(channel->Target(), "127.0.0.1:" + std::to_string(server.Port()));
  ASSERT_TRUE(channel->WaitForConnected(5, {}));
  EXPECT_EQ(channel->GetState(), HubChannel::State::Ready);

  const auto stream = channel->OpenStream();
  ASSERT_TRUE(stream);
  EXPECT_TRUE(stream->Write("a"));
  EXPECT_TRUE(stream->Write(std::string("\x92\x00", 2)));
  EXPECT_EQ(stream->Read(), "echo a");
  EXPECT_EQ(stream->Read(), std::string("echo \x92\x00", 7));
  stream->CloseWrites();
  EXPECT_FALSE(stream->Write("late"));
  EXPECT_EQ(stream->Read(), std::nullopt);  // The server ends its side in turn.
  EXPECT_EQ(server.Methods(), std::vector<std::string>{"/IRoomHub/Connect"});
}

TEST(HubChannelTest, AMessageAboveTheHubsLimitEndsTheStream) {
  const LoopbackHub server([](const std::string&) {
    return std::vector<std::string>{std::string(kMaxHubFrameBytes, 'a'),
                                    std::string(kMaxHubFrameBytes + 1, 'b'), "after"};
  });
  std::vector<std::string> warnings;
  const LogListener listener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  const auto channel = ChannelTo(server.Port());
  auto stream = channel->OpenStream();
  ASSERT_TRUE(stream && stream->Write("flood"));
  EXPECT_EQ(stream->Read().value_or("").size(), kMaxHubFrameBytes);
  EXPECT_EQ(stream->Read(), std::nullopt);
  stream.reset();  // Waits for the call's end, which is told after the last read.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("taken as broken"), std::string::npos) << warnings[0];
}

// A free port below those that the system hands out by itself, so that no other test's server can
// take it while this one waits for its late server.
int PortNobodyIsGiven() {
  int lowestGiven = 32768;
  std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> lowestGiven;
  for (int port = lowestGiven - 1 - getpid() % 2000; port > 1024; --port) {
    if (devserver::HubServer::PortIsFree(port)) return port;
  }
  return 0;
}

TEST(HubChannelTest, WaitsThroughRefusalsUntilTheServerComesOrTimeRunsOut) {
  const int port = PortNobodyIsGiven();
  ASSERT_NE(port, 0);
  const auto channel = ChannelTo(port);
  const auto start = Clock::now();
  EXPECT_FALSE(channel->WaitForConnected(0.6, {}));
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(550));

  auto waited = std::async(std::launch::async, [&] { return channel->WaitForConnected(10, {}); });
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const LoopbackHub late(Echo, port);
  ASSERT_EQ(late.Port(), port);
  EXPECT_TRUE(waited.get());
}

TEST(HubChannelTest, ShutdownEndsStreamsAndWaitsAtOnce) {
  const LoopbackHub server([](const std::string&) { return std::vector<std::string>(); });
  const auto channel = ChannelTo(server.Port());
  ASSERT_TRUE(channel->WaitForConnected(5, {}));
  const auto stream = channel->OpenStream();
  stream->Write("unanswered");
  auto read = std::async(std::launch::async, [&] { return stream->Read(); });

  // Woken, not timed out: the wait would last a minute.
  std::stop_source stop;
  auto waited = std::async(std::launch::async, [&] {
    return ChannelTo(server.Port() + 1)->WaitForConnected(60, stop.get_token());
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const auto start = Clock::now();
  channel->Shutdown();
  stop.request_stop();
  EXPECT_EQ(read.get(), std::nullopt);
  EXPECT_FALSE(waited.get());
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(channel->GetState(), HubChannel::State::Shutdown);
  EXPECT_FALSE(channel->OpenStream());
  EXPECT_FALSE(stream->Write("after"));
}

// Streams are let go of before their ends have come, and the server goes before them: the end of
// each stream is then the last thing that holds gRPC's queues, which must not be torn down from
// inside their own threads.
TEST(HubChannelTest, StreamsLetGoOfOutliveNeitherTheirChannelNorTheServer) {
  for (int round = 0; round < 20; ++round) {
    std::optional<LoopbackHub> server(std::in_place, Echo);
    auto channel = ChannelTo(server->Port());
    ASSERT_TRUE(channel->WaitForConnected(5, {}));
    auto stream = channel->OpenStream();
    ASSERT_TRUE(stream);
    EXPECT_TRUE(stream->Write("a"));
    EXPECT_EQ(stream->Read(), "echo a");
    EXPECT_TRUE(stream->Write("b"));
    channel.reset();
    stream.reset();
    server.reset();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

// A connection that hangs with its socket open is found by its pings, and the channel that
// replaces it makes a connection of its own instead of riding the stalled one.
TEST(HubChannelTest, AStalledConnectionIsFoundAndItsReplacementConnectsAfresh) {
  const LoopbackHub server(Echo);
  TcpRelay relay(server.Port());
  const auto channel = ChannelTo(relay.Port());
  ASSERT_TRUE(channel->WaitForConnected(5, {}));
  const auto stream = channel->OpenStream();
  ASSERT_TRUE(stream->Write("a"));
  ASSERT_EQ(stream->Read(), "echo a");

  relay.StallMidFrame();
  ASSERT_TRUE(stream->Write("b"));
  const auto stalled = Clock::now();
  auto read = std::async(std::launch::async, [&] { return stream->Read(); });
  const bool found = read.wait_for(std::chrono::seconds(15)) == std::future_status::ready;
  EXPECT_TRUE(found) << "the stalled stream is still open";
  if (!found) channel->Shutdown();
  EXPECT_EQ(read.get(), std::nullopt);
  EXPECT_LT(Clock::now() - stalled, std::chrono::seconds(12));
  EXPECT_TRUE(relay.Stalled());

  const auto replacement = ChannelTo(relay.Port());
  ASSERT_TRUE(replacement->WaitForConnected(5, {}));
  EXPECT_EQ(relay.Connections(), 2);
  const auto fresh = replacement->OpenStream();
  ASSERT_TRUE(fresh->Write("c"));
  EXPECT_EQ(fresh->Read(), "echo c");
}

TEST(HubChannelTest, EveryChannelToOneServerHasAConnectionOfItsOwn) {
  const LoopbackHub server(Echo);
  TcpRelay relay(server.Port());
  const auto first = ChannelTo(relay.Port());
  const auto second = ChannelTo(relay.Port());
  ASSERT_TRUE(first->WaitForConnected(5, {}));
  ASSERT_TRUE(second->WaitForConnected(5, {}));
  EXPECT_EQ(relay.Connections(), 2);
}

class HubOverGrpcTest : public FrameTest, public Owner, public IRoomHubReceiver {
 protected:
  void OnJoin(const JoinResponse&) override {}
  void OnAct(const ActResponse&) override {}
  void OnStamp(const StampResponse& response) override { stamps.push_back(response.StampId); }
  void OnResult(const ResultResponse&) override {}
  void OnCheckAlive() override {}

  std::vector<int> stamps;
};

TEST_F(HubOverGrpcTest, AClientCallsAndHearsARealServer) {
  const LoopbackHub server([](const std::string& frame) {
    const auto call = FakeHub::ParseCall(frame).value();
    if (call.methodId == HubMethodId("Leave")) return std::vector<std::string>{""};
    return std::vector<std::string>{
        FakeHub::Broadcast(HubMethodId("OnStamp"), std::string("\x92\x02\x05")),
        FakeHub::Answer(call, "\xC3")};
  });
  HubClientInitializer::Register();
  const auto channel = ChannelTo(server.Port());
  ASSERT_TRUE(channel->WaitForConnected(5, {}));
  const auto client = RoomHubClient::Connect(channel, *this, *this);
  const auto stamped = client->Stamp("r", "g", 0, 5);
  ASSERT_TRUE(RunFramesUntil([&] { return stamped.IsReady(); }));
  EXPECT_TRUE(stamped.Value().Ok());
  EXPECT_TRUE(stamped.Value().value);
  EXPECT_EQ(stamps, std::vector<int>{5});

  // The server ends the stream instead of answering.
  const auto left = client->Leave("r", "g", 0);
  EXPECT_TRUE(RunFramesUntil([&] { return client->WaitForDisconnect().IsReady(); }));
  ASSERT_TRUE(RunFramesUntil([&] { return left.IsReady(); }));
  EXPECT_EQ(left.Value().kind, HubAnswerKind::Failed);
  client->Dispose();
}

// The app pings its connection also while it has no stream, as between a connect and a join, or
// while an old channel waits to be closed. The development server takes that, where gRPC's
// defaults would end the connection at the third ping for "too many pings".
TEST_F(HubOverGrpcTest, TheDevelopmentServerKeepsAConnectionThatIsPingedWithoutCalls) {
  devserver::RoomHub hub(nullptr, {});
  const devserver::HubServer server(devserver::HubServer::kAnyFreePort, hub);
  const auto channel = ChannelTo(server.Port());
  ASSERT_TRUE(channel->WaitForConnected(5, {}));

  std::this_thread::sleep_for(std::chrono::seconds(22));  // Four pings, and nothing else.
  EXPECT_EQ(channel->GetState(), HubChannel::State::Ready);
  HubClientInitializer::Register();
  const auto client = RoomHubClient::Connect(channel, *this, *this);
  const auto left = client->Leave("r", "g", 0);
  ASSERT_TRUE(RunFramesUntil([&] { return left.IsReady(); }));
  EXPECT_TRUE(left.Value().Ok());
  client->Dispose();
}

}  // namespace
}  // namespace diraraz
