// A second person at the app's table: a peer of the test's own that takes its seat and then plays
// it from a thread of its own, as a second app would. Its thread alone touches the stream and the
// copy of the round until it is joined; the stamps go both ways through the lock.
//
//   PlayingPeer peer(server, [](HubPeer& p) { p.Join(3, 0, "ともだち"); });
//   ...
//   const HubPeer& seen = peer.Finish();
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "devserver/hub_peer.h"
#include "support/test_server.h"

namespace diraraz {

class PlayingPeer {
 public:
  // `sit` takes the seat on the test's thread, before the peer starts to play.
  PlayingPeer(TestServer& server, const std::function<void(HubPeer&)>& sit);
  ~PlayingPeer() { Finish(); }

  int Seat() const { return peer_.seat; }

  void SendStamp(int id);
  std::vector<StampResponse> StampsHeard();
  bool GameOver() const { return over_; }

  // Once the game is over: what the peer was told.
  const HubPeer& Finish();

 private:
  void Play();
  void PlayRounds();
  void Relay();

  HubPeer peer_;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<int> outbox_;
  std::vector<StampResponse> heard_;
  std::atomic<bool> stop_ = false;
  std::atomic<bool> over_ = false;
};

}  // namespace diraraz
