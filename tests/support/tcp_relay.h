// A TCP relay on loopback, between a client and a server of HTTP/2 (the room hub), that can be told
// to stall as a broken middlebox does: it forwards half of the server's next DATA frame and then
// nothing either way, while both sockets stay open. Neither side sees an end; only pings can tell.
//
//   TcpRelay relay(server.HubPort());
//   Settings::Override("hub/port", std::to_string(relay.Port()));
//   ...
//   relay.StallMidFrame();   // The connections open now; later ones are relayed as before.
//   WaitUntil([&] { return relay.Connections() == 2; });
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace diraraz {

class TcpRelay {
 public:
  explicit TcpRelay(int serverPort);
  ~TcpRelay();
  TcpRelay(const TcpRelay&) = delete;
  TcpRelay& operator=(const TcpRelay&) = delete;

  int Port() const { return port_; }

  // The connections taken so far.
  int Connections() const { return connections_; }

  // Each connection open now stops in the middle of the next DATA frame that the server sends.
  void StallMidFrame();
  // Whether a stall has cut a frame.
  bool Stalled() const { return stalled_ > 0; }

 private:
  struct Link;

  void Accept();
  void Relay(const std::shared_ptr<Link>& link);

  const int serverPort_;
  int listener_ = -1;
  int port_ = 0;
  // Written to once, at the end: every wait of the relay's threads looks at it.
  int stopPipe_[2] = {-1, -1};

  std::atomic<int> connections_ = 0;
  std::atomic<int> stalled_ = 0;

  std::mutex mutex_;
  std::vector<std::shared_ptr<Link>> links_;
  std::vector<std::thread> threads_;
  std::thread acceptor_;
};

}  // namespace diraraz
