#include "devserver/hub/hub_server.h"

#include <arpa/inet.h>
#include <cstdint>
#include <deque>
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>
#include <mutex>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include "base/log.h"
#include "devserver/hub/room_hub.h"

namespace diraraz::devserver {
namespace {

constexpr const char* kMethod = "/IRoomHub/Connect";

// The app pings every 5 s, also on a stream that is quiet and with no call at all, to find a
// stalled connection. Pings at up to this rate are taken without a strike, so the hub never ends a
// connection for "too many pings".
constexpr int kMinPingIntervalMs = 1000;

std::string ToString(const grpc::ByteBuffer& buffer) {
  std::vector<grpc::Slice> slices;
  std::string bytes;
  if (!buffer.Dump(&slices).ok()) return bytes;
  for (const grpc::Slice& slice : slices) {
    bytes.append(reinterpret_cast<const char*>(slice.begin()), slice.size());
  }
  return bytes;
}

grpc::ByteBuffer ToBuffer(const std::string& bytes) {
  grpc::Slice slice(bytes);
  return grpc::ByteBuffer(&slice, 1);
}

// The side of a stream that the hub holds. It outlives the stream, and then drops what it is sent.
class Outlet : public HubPeer {
 public:
  explicit Outlet(grpc::ServerGenericBidiReactor* reactor) : reactor_(reactor) {}

  void Send(std::string frame) override {
    std::unique_lock lock(mutex_);
    if (ended_) return;
    queue_.push_back(ToBuffer(frame));
    if (writing_) return;
    writing_ = true;
    // Taken under the lock: other senders may grow the queue meanwhile.
    const grpc::ByteBuffer* next = &queue_.front();
    lock.unlock();
    reactor_->StartWrite(next);
  }

  void Drop() override { End(grpc::Status(grpc::StatusCode::UNAVAILABLE, "dropped")); }

  // A write has ended: the next one starts, or the stream finishes if it is to end.
  void Written(bool ok) {
    std::unique_lock lock(mutex_);
    queue_.pop_front();
    if (!ok) ended_ = true;
    if (!ended_ && !queue_.empty()) {
      const grpc::ByteBuffer* next = &queue_.front();
      lock.unlock();
      return reactor_->StartWrite(next);
    }
    writing_ = false;
    if (ended_) FinishOnce(lock);
  }

  void End(grpc::Status status) {
    std::unique_lock lock(mutex_);
    ended_ = true;
    status_ = std::move(status);
    if (!writing_) FinishOnce(lock);
  }

 private:
  void FinishOnce(std::unique_lock<std::mutex>& lock) {
    if (finished_) return;
    finished_ = true;
    queue_.clear();
    lock.unlock();
    reactor_->Finish(status_);
  }

  grpc::ServerGenericBidiReactor* reactor_;
  std::mutex mutex_;
  std::deque<grpc::ByteBuffer> queue_;
  bool writing_ = false;
  bool ended_ = false;
  bool finished_ = false;
  grpc::Status status_ = grpc::Status::OK;
};

}  // namespace

class HubServer::Stream : public grpc::ServerGenericBidiReactor {
 public:
  Stream(RoomHub& hub) : hub_(hub), outlet_(std::make_shared<Outlet>(this)) { StartRead(&in_); }

  void OnReadDone(bool ok) override {
    if (!ok) {
      // The client has closed its side, or the stream is gone.
      hub_.Closed(outlet_);
      return outlet_->End(grpc::Status::OK);
    }
    const std::string frame = ToString(in_);
    hub_.Received(outlet_, frame);
    StartRead(&in_);
  }

  void OnWriteDone(bool ok) override { outlet_->Written(ok); }

  void OnDone() override {
    hub_.Closed(outlet_);
    delete this;
  }

 private:
  RoomHub& hub_;
  std::shared_ptr<Outlet> outlet_;
  grpc::ByteBuffer in_;
};

class HubServer::Service : public grpc::CallbackGenericService {
 public:
  explicit Service(HubServer& server) : server_(server) {}

  grpc::ServerGenericBidiReactor* CreateReactor(
      grpc::GenericCallbackServerContext* context) override {
    if (context->method() != kMethod || server_.refusing_) {
      class Refusal : public grpc::ServerGenericBidiReactor {
       public:
        explicit Refusal(grpc::StatusCode code) {
          Finish(grpc::Status(code, "the hub takes no stream now"));
        }
        void OnDone() override { delete this; }
      };
      return new Refusal(server_.refusing_ ? grpc::StatusCode::UNAVAILABLE
                                           : grpc::StatusCode::UNIMPLEMENTED);
    }
    return new Stream(server_.hub_);
  }

 private:
  HubServer& server_;
};

bool HubServer::PortIsFree(int port) {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  if (probe < 0) return true;  // The library tells what is wrong.
  const int on = 1;
  setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool bound = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return bound;
}

HubServer::HubServer(int port, RoomHub& hub)
    : hub_(hub), service_(std::make_unique<Service>(*this)) {
  if (port != 0 && !PortIsFree(port)) {
    throw std::runtime_error("the room hub's port " + std::to_string(port) + " is in use");
  }
  grpc::ServerBuilder builder;
  builder.AddListeningPort("127.0.0.1:" + std::to_string(port), grpc::InsecureServerCredentials(),
                           &port_);
  builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
  builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
  builder.AddChannelArgument(GRPC_ARG_HTTP2_MIN_RECV_PING_INTERVAL_WITHOUT_DATA_MS,
                             kMinPingIntervalMs);
  builder.RegisterCallbackGenericService(service_.get());
  server_ = builder.BuildAndStart();
  if (!server_ || port_ == 0) {
    throw std::runtime_error("the room hub cannot listen on port " + std::to_string(port));
  }
}

HubServer::~HubServer() {
  server_->Shutdown(std::chrono::system_clock::now());
  server_->Wait();
}

std::string HubServer::Target() const { return "127.0.0.1:" + std::to_string(port_); }

}  // namespace diraraz::devserver
