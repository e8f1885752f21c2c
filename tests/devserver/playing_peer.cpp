/*
 * Plays one seat round after round on its own thread: it deals, then serves until one more result
 * arrives, passing stamps along between calls. It ends when the last result closes the game, a
 * stop is asked for, or an exception is thrown.
 */
#include "devserver/playing_peer.h"

#include <gmock/gmock.h>

namespace diraraz {

PlayingPeer::PlayingPeer(TestServer& server, const std::function<void(HubPeer&)>& sit)
    : peer_(server.HubTarget(), "peer") {
  sit(peer_);
  thread_ = std::thread([this] { Play(); });
}

void PlayingPeer::SendStamp(int id) {
  std::scoped_lock lock(mutex_);
  outbox_.push_back(id);
}

std::vector<StampResponse> PlayingPeer::StampsHeard() {
  std::scoped_lock lock(mutex_);
  return heard_;
}

const HubPeer& PlayingPeer::Finish() {
  stop_ = true;
  // The destructor calls this again, and joining twice would throw, hence the check.
  if (thread_.joinable()) thread_.join();
  return peer_;
}

void PlayingPeer::Play() {
  // An exception that left the thread's function would end the whole process, so it becomes a test
  // failure.
  try {
    PlayRounds();
  } catch (const std::exception& error) {
    ADD_FAILURE() << "the peer: " << error.what();
  }
  over_ = true;
}

void PlayingPeer::PlayRounds() {
  while (!stop_) {
    peer_.Deal();
    const std::size_t results = peer_.results.size();
    while (!stop_ && peer_.results.size() == results) {
      peer_.Serve(/*plays=*/true);
      Relay();
    }
    if (peer_.results.size() > results && peer_.results.back().Shukyoku) return;
  }
}

void PlayingPeer::Relay() {
  std::scoped_lock lock(mutex_);
  for (const int id : outbox_) peer_.Stamp(id);
  outbox_.clear();
  heard_ = peer_.stamps;
}

}  // namespace diraraz
