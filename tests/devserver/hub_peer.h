// A person at a table of the room hub, played by a test: the stream, the seat, and a copy of the
// round fed with what is echoed. It joins, is dealt, plays its seat or leaves it to the clock, and
// keeps what the hub tells it.
//
//   HubPeer peer(server.HubTarget(), "bob");
//   peer.Join();
//   peer.Deal();
//   while (peer.results.empty()) peer.Serve(/*plays=*/true);
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/hub_test_client.h"
#include "engine/gm.h"
#include "online/records/join_records.h"
#include "online/records/play_records.h"
#include "online/records/result_response.h"

namespace diraraz {

struct HubPeer {
  HubPeer(const std::string& target, std::string generateId)
      : id(std::move(generateId)), client(target) {}

  // Takes a seat in a public room of that type and stage.
  JoinResult Join(int roomType = 3, int dateType = 0, const std::string& name = {});

  // A friend room's call: make one (with a rule text), look one up, or join one. Only a make or a
  // join seats the peer.
  struct FriendRequest {
    enum Kind { Create, Search, Join } kind = Join;
    std::string room = "ひみつきち";
    std::string password = "さくら";
    std::string rule;
    int cpuNum = 0;
    bool bonus = false;
    std::string name;
  };
  JoinResult Friend(const FriendRequest& request);
  std::optional<GamePack> Ready(bool requestInit = true);
  bool Act(const Command& move, bool sub = false);
  // Sends a stamp, and leaves its answer to `Serve`, which drops it.
  void Stamp(int stampId);

  // Asks until the round is dealt, and builds its copy of it.
  GamePack Deal();

  // The move that the copy offers the seat now, if it is the seat's turn.
  std::optional<Command> Offer() const;

  // Handles one frame, if one comes within a moment: echoes go into the copy of the round, the
  // liveness calls are answered, and one who `plays` moves when the hub says it is the seat's turn.
  void Serve(bool plays);

  std::string id;
  HubTestClient client;
  int seat = -1;
  std::string roomId;
  std::optional<GM> gm;
  std::vector<Command> echoed;
  std::vector<Command> own;
  std::vector<ResultResponse> results;
  std::vector<StampResponse> stamps;
  // The moves of each round that has ended, in the order of the copy.
  std::vector<std::vector<Command>> rounds;
  std::size_t sentAt = SIZE_MAX;  // The echoes seen when the last move was sent.
  std::set<int> noResponse;       // The seats that were shown as not responding.
};

}  // namespace diraraz
