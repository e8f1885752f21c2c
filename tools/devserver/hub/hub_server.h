// The room hub on gRPC: the one duplex method "/IRoomHub/Connect" with raw messages, on the
// loopback interface only.
#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace grpc {
class Server;
}

namespace diraraz::devserver {

class RoomHub;

class HubServer {
 public:
  static constexpr int kDefaultPort = 50051;
  static constexpr int kAnyFreePort = 0;

  // Whether the loopback port could be bound as the hub binds it. The network library would
  // otherwise log a page of its own before it fails, as when a second server starts beside the
  // first.
  static bool PortIsFree(int port);

  // Throws std::runtime_error when the port is taken.
  HubServer(int port, RoomHub& hub);
  ~HubServer();
  HubServer(const HubServer&) = delete;
  HubServer& operator=(const HubServer&) = delete;

  int Port() const { return port_; }
  // "127.0.0.1:port".
  std::string Target() const;

  // While set, every new stream ends at once with UNAVAILABLE.
  void RefuseConnections(bool refuse) { refusing_ = refuse; }

 private:
  class Service;
  class Stream;

  RoomHub& hub_;
  std::atomic<bool> refusing_ = false;
  std::unique_ptr<Service> service_;
  std::unique_ptr<grpc::Server> server_;
  int port_ = 0;
};

}  // namespace diraraz::devserver
