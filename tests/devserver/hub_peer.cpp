/*
 * Plays one seat of a room over HubTestClient. Join and Friend store the seat and room that Ready,
 * Act and Stamp send back, Deal builds the local copy of the round, and Serve feeds it with the
 * hub's echoes. Waiting for an answer leaves the broadcasts that arrive meanwhile queued for
 * Serve. Deal has to come before Offer or the first act frame, since both read gm.
 */
#include "devserver/hub_peer.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>

#include "devserver/hub/hub_wire.h"
#include "engine/choices.h"

namespace diraraz {

namespace method = devserver::hub::method;

// An empty name is replaced by one made from the id, so "bob" sits down as "name bob". If no
// answer comes, TakeAnswer throws before seat and roomId change.
JoinResult HubPeer::Join(int roomType, int dateType, const std::string& name) {
  const int call =
      client.Call("Join", id, 0, "1.5", 0, name.empty() ? "name " + id : name, roomType, dateType);
  auto joined = HubTestClient::ResultOf<JoinResult>(client.TakeAnswer(call));
  seat = joined.RoomMember.PlayerId;
  roomId = joined.RoomMember.RoomId;
  return joined;
}

JoinResult HubPeer::Friend(const FriendRequest& request) {
  const int call = client.Call(
      "FriendCreateOrJoin", id, 0, "1.5", 0, request.name.empty() ? "name " + id : request.name,
      request.kind == FriendRequest::Create, request.kind == FriendRequest::Search, request.room,
      request.password, request.rule, request.cpuNum, 1, request.bonus);
  auto joined = HubTestClient::ResultOf<JoinResult>(client.TakeAnswer(call));
  // A seated peer can look up another room and still play on in its own.
  if (request.kind != FriendRequest::Search) {
    seat = joined.RoomMember.PlayerId;
    roomId = joined.RoomMember.RoomId;
  }
  return joined;
}

std::optional<GamePack> HubPeer::Ready(bool requestInit) {
  const int call = client.Call("Ready", roomId, id, 0, requestInit);
  return HubTestClient::ResultOf<std::optional<GamePack>>(client.TakeAnswer(call));
}

bool HubPeer::Act(const Command& move, bool sub) {
  const int call = client.Call("Act", roomId, id, 0, move, sub);
  return HubTestClient::ResultOf<bool>(client.TakeAnswer(call));
}

void HubPeer::Stamp(int stampId) { client.Call("Stamp", roomId, id, 0, stampId); }

GamePack HubPeer::Deal() {
  // The 400 tries with 20 ms between them give the hub at least 8 seconds to deal.
  for (int tries = 0; tries < 400; ++tries) {
    const std::optional<GamePack> pack = Ready();
    if (pack && pack->State != KyokuState::NextKyokuWait) {
      EXPECT_TRUE(pack->kyokuInit && !pack->kyokuInit->FromTheStart());
      // Replaces the copy of the round before, so whatever is wanted from that one must be saved
      // by then, as Serve does with rounds.
      gm.emplace(*pack->kyokuInit, Random(1));
      if (gm->reproductionMode) {
        EXPECT_TRUE(gm->Replay());
      } else {
        gm->ChangeSeats();
        gm->CardChenge();
      }
      gm->output.clear();
      return *pack;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  throw std::runtime_error("no round was dealt");
}

std::optional<Command> HubPeer::Offer() const {
  for (const Command& move : gm->receiver) {
    if (move.playerId == seat && gm->IsControl(seat)) return move;
  }
  return std::nullopt;
}

void HubPeer::Serve(bool plays) {
  // Matches any frame, so the oldest one kept is handled first and moves enter the copy in the
  // order the hub sent them.
  const auto frame = client.Take([](std::string_view) { return true; }, 0.002);
  // A frame with a message id answers a call that nobody waited for, such as a stamp or the calls
  // made below, and is dropped.
  if (!frame || HubTestClient::MessageIdOf(*frame)) return;
  const std::int32_t kind = HubTestClient::MethodOf(*frame);
  if (kind == method::kOnCheckAlive) {
    client.Call("CheckAlive", id, 0);
  } else if (kind == method::kOnStamp) {
    stamps.push_back(HubTestClient::BodyOf<StampResponse>(*frame));
  } else if (kind == method::kOnResult) {
    results.push_back(HubTestClient::BodyOf<ResultResponse>(*frame));
    if (gm) rounds.push_back(gm->board.reproductionData);
  } else if (kind == method::kOnAct) {
    const auto act = HubTestClient::BodyOf<ActResponse>(*frame);
    ASSERT_THAT(*act.Members, testing::SizeIs(4));
    for (int i = 0; i < 4; ++i) {
      // Members must stand in seat order, because the turn check below uses seat as an index.
      ASSERT_EQ((*act.Members)[i].PlayerId, i);
      ASSERT_TRUE((*act.Members)[i].gameStatus);
      if ((*act.Members)[i].gameStatus->connectType == ConnectType::NoResponse) {
        noResponse.insert(i);
      }
    }
    for (const Command& move : act.CommandList) {
      echoed.push_back(move);
      // What the round already held when it was dealt.
      if (move.turn < gm->Turn()) continue;
      ASSERT_TRUE(gm->AddCommand(move)) << move.ToString();
    }
    gm->output.clear();
    const bool myTurn = (*act.Members)[seat].gameStatus->isMyTurn;
    // At most one move goes out for each count of echoes. If a move is sent after 12 echoes,
    // another act frame without new moves leaves the count at 12 and sends nothing. The starting
    // value of sentAt lets the first move go out with no echoes at all.
    if (plays && myTurn && sentAt != echoed.size()) {
      if (const std::optional<Command> offer = Offer()) {
        const Command move = GameUtil::WildSymbolCheck(*gm, *offer);
        sentAt = echoed.size();
        own.push_back(move);
        // Sent without waiting for the answer. The copy is not advanced here either: the move
        // enters it when the hub echoes it.
        client.Call("Act", roomId, id, 0, move, false);
      }
    }
  }
}

}  // namespace diraraz
