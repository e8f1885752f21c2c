/*
 * Plays against a running room hub through client streams and checks matching, dealing, turns,
 * results, dropped seats, friend rooms and scripted faults. A test sets the hub's options first
 * and then seats people, who deal to receive a round and serve or act to follow it. Each person
 * keeps a copy of the round beside the stream; the helpers feed broadcasts into that copy, or
 * merely collect them, until a deadline passes. Limits inside the hub count game seconds, while
 * the helpers' waits are real seconds.
 */
#include "devserver/hub/room_hub.h"

#include <grpcpp/support/status.h>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/input_limits.h"
#include "base/string_format.h"
#include "base/text.h"
#include "devserver/hub_peer.h"
#include "devserver/hub_test_client.h"
#include "engine/choices.h"
#include "engine/gm.h"
#include "online/life_time_setting.h"
#include "online/records/join_records.h"
#include "online/records/play_records.h"
#include "online/records/result_response.h"
#include "support/test_server.h"

namespace diraraz {
namespace {

using devserver::HubFault;
using devserver::HubOptions;
using testing::ElementsAre;
using testing::SizeIs;

// Game seconds are this many real seconds.
constexpr double kScale = 0.02;

// Gives the hex of the text as the record writer encodes it, with its length, so that a room id
// known only at run time can be put into a hand-written frame.
std::string Str(std::string_view text) {
  RecordWriter writer;
  writer.WriteString(text);
  return ToHex(writer.TakeBytes());
}

// A person at the table, seated by its name.
struct Person : HubPeer {
  Person(TestServer& server, std::string generateId)
      : HubPeer(server.HubTarget(), std::move(generateId)) {}
};

class RoomHubTest : public testing::Test {
 protected:
  RoomHubTest() {
    RuleSet rules = RuleSet::CreateDefaultRuleSet();
    // Two rounds are the shortest game that has both a result between rounds and a final one.
    rules.Set(RuleType::RoundMax, 2);
    server.Hub().Configure([&](HubOptions& options) {
      options.timeScale = kScale;
      // Lets the clock move on a seat that does not answer; the whole-game test leaves one
      // person's turns to it.
      options.turnsRunOut = true;
      // At this scale 20 game seconds of matching pass in 0.4 real seconds.
      options.matchingSeconds = 20;
      options.humansToWait = 2;
      // A fixed seed makes each room's deal repeatable; tests that want other deals change or
      // reset it.
      options.dealSeed = 7;
      options.rules = rules;
    });
  }

  // Plays on until every person has the result of the round.
  void PlayRound(std::vector<Person*> people, Person* player) {
    // A person is done when they hold more results than the rounds finished before: with `rounds`
    // at 0 the first result is enough, with 1 it takes the second. The people passed in must
    // therefore have been at the table since the first round.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const auto done = [&] {
      return std::ranges::all_of(people, [&](Person* p) { return p->results.size() > rounds; });
    };
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the round does not end";
      // Everyone listed is served so that their copies follow the round, but only `player` makes
      // moves.
      for (Person* person : people) person->Serve(person == player);
    }
    ++rounds;
  }

  // A turn then lasts long enough for a few calls on a busy machine.
  void Slower() {
    // One game second becomes 0.1 real seconds, so a play time of 3.5 lasts 0.35 seconds instead
    // of 0.07. The tests call this before anyone joins.
    server.Hub().Configure([](HubOptions& options) { options.timeScale = 5 * kScale; });
  }

  // Two people join the same room, which the computers then fill.
  void SeatTwo(Person& a, Person& b) {
    // The first person's own join broadcast is taken off before the second joins. Both then have
    // the same two waiting: one with two members, and one for the filled room.
    EXPECT_EQ(a.Join().RoomMember.PlayerId, 0);
    EXPECT_EQ(a.client.TakeBody<JoinResponse>("OnJoin").Members->size(), 1);
    EXPECT_EQ(b.Join().RoomMember.PlayerId, 1);
    for (Person* person : {&a, &b}) {
      EXPECT_EQ(person->client.TakeBody<JoinResponse>("OnJoin").Members->size(), 2);
      const auto full = person->client.TakeBody<JoinResponse>("OnJoin");
      // Members lists the people and CpuNum counts the computers: 2 + 2 = 4.
      EXPECT_EQ(full.Members->size() + full.CpuNum, 4);
    }
  }

  // Follows the echoes until the hub gives the person's seat its turn; the copy then has the offer.
  static Command AwaitTurn(Person& person) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      const auto frame = person.client.Take(
          [](std::string_view f) {
            return HubTestClient::MethodOf(f) == devserver::hub::method::kOnAct;
          },
          0.002);
      if (!frame) continue;
      const auto act = HubTestClient::BodyOf<ActResponse>(*frame);
      for (const Command& move : act.CommandList) {
        person.echoed.push_back(move);
        // A move from a turn that the copy has already passed is recorded in `echoed` but not
        // applied to the copy.
        if (move.turn >= person.gm->Turn()) person.gm->AddCommand(move);
      }
      person.gm->output.clear();
      // Both are needed: the hub has to say that it is this seat's turn, and the copy has to hold
      // an offer, or there is no move to return. Otherwise the loop goes on to the next broadcast.
      if ((*act.Members)[person.seat].gameStatus->isMyTurn && person.Offer()) {
        return GameUtil::WildSymbolCheck(*person.gm, *person.Offer());
      }
    }
    // There is no move to return here, so an exception ends the test instead of a recorded failure
    // that would let it run on.
    throw std::runtime_error("the seat never had its turn");
  }

  // The act broadcasts that come within the real seconds, up to the first that `stops`.
  static std::vector<ActResponse> Acts(Person& person, double seconds,
                                       const std::function<bool(const ActResponse&)>& stops = {}) {
    std::vector<ActResponse> acts;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      const auto frame = person.client.Take(
          [](std::string_view f) {
            return HubTestClient::MethodOf(f) == devserver::hub::method::kOnAct;
          },
          0.002);
      if (!frame) continue;
      acts.push_back(HubTestClient::BodyOf<ActResponse>(*frame));
      // Calling an empty std::function throws, so the default is tested first. The act that stops
      // the loop is part of the returned list.
      if (stops && stops(acts.back())) break;
    }
    return acts;
  }

  // Joins the moves of the broadcasts in order of arrival, and listens for the full time because
  // it gives no stop condition. The moves are taken off the stream without being added to the
  // person's copy, which falls behind by them.
  static std::vector<Command> Echoes(Person& person, double seconds) {
    std::vector<Command> moves;
    for (const ActResponse& act : Acts(person, seconds)) {
      moves.insert(moves.end(), act.CommandList.begin(), act.CommandList.end());
    }
    return moves;
  }

  // Whether the seat is shown with that connection within the time.
  static bool SeesConnection(Person& person, int seat, ConnectType wanted, double seconds = 1) {
    const auto shows = [&](const ActResponse& act) {
      return (*act.Members)[seat].gameStatus->connectType == wanted;
    };
    const std::vector<ActResponse> acts = Acts(person, seconds, shows);
    // Acts ends at the first match, so if the connection was shown at all, it is in the last
    // broadcast. No broadcast at all counts as not seen, and a wrong expectation costs the whole
    // wait.
    return !acts.empty() && shows(acts.back());
  }

  using Friend = HubPeer::FriendRequest;
  static JoinResult Ask(Person& person, const Friend& request) { return person.Friend(request); }

  TestServer server;
  std::size_t rounds = 0;
};

TEST_F(RoomHubTest, SpeaksTheAgreedFrames) {
  HubTestClient client(server.HubTarget());
  // Join: message id 1, the method id, then the seven arguments.
  client.SendRaw(FromHex("93 01 CE 30 02 53 99 97 " + Str("p1") + " 00 " + Str("1.5") + " 00 " +
                         Str("太郎") + " 03 00"));
  const std::string answer = client.TakeAnswer(1);
  // The answer repeats the message id and the method id of the call, which is how TakeAnswer(1)
  // can be matched to it.
  EXPECT_THAT(ToHex(answer), testing::StartsWith("93 01 CE 30 02 53 99 94 95 "));
  const auto joined = HubTestClient::ResultOf<JoinResult>(answer);
  EXPECT_EQ(joined.RoomMember.PlayerId, 0);
  EXPECT_EQ(joined.RoomMember.Name, "太郎");
  EXPECT_EQ(joined.Rule, "") << "a rule text would make it a friend game";
  // The limit is told in game seconds: out of 20, less than one may have gone by the time of the
  // answer, which is 20 real milliseconds here.
  EXPECT_GT(joined.TimeLimitSec, 19);
  const std::string& room = joined.RoomMember.RoomId;

  // The stamp of the worked frames, answered and relayed to the sender too.
  client.SendRaw(FromHex("93 07 CE 1C FD EC 24 94 " + Str(room) + " " + Str("p1") + " 00 05"));
  EXPECT_EQ(ToHex(client.TakeAnswer(7)), "93 07 CE 1C FD EC 24 C3");
  EXPECT_EQ(ToHex(client.TakeBroadcast("OnStamp")), "92 CE 18 2A 5C 77 92 00 05");

  EXPECT_EQ(ToHex(client.TakeBroadcast("OnCheckAlive")), "92 CE 56 BF 1D 49 C0");
  client.SendRaw(FromHex("93 08 D2 CE 66 24 98 92 " + Str("p1") + " 00"));
  EXPECT_EQ(ToHex(client.TakeAnswer(8)), "93 08 D2 CE 66 24 98 C3");

  EXPECT_THROW(devserver::HubServer(server.HubPort(), server.Hub()), std::runtime_error)
      << "the port is taken";
}

TEST_F(RoomHubTest, PlaysAWholeGameInOneOrderForAll) {
  server.PublishScoreEvent();
  Person a(server, "alice"), b(server, "bob");
  SeatTwo(a, b);
  EXPECT_EQ(server.Service().RunningServerNo("alice"), devserver::GameService::kHubServerNo);

  for (int round = 0; round < 2; ++round) {
    for (Person* person : {&a, &b}) {
      const GamePack pack = person->Deal();
      ASSERT_THAT(*pack.Members, SizeIs(4));
      // The pack tells these times in game seconds, untouched by the scale of 0.02.
      EXPECT_EQ(pack.OnePlayTime, 3.5f);
      EXPECT_EQ(pack.DefaultUserHaveTime, 13);
      EXPECT_EQ(pack.OnePlayUseHaveTime, 6.5f);
      for (const Player& player : pack.kyokuInit->player) EXPECT_NE(player.afterOrder, -1);
    }
    PlayRound({&a, &b}, &a);  // Bob leaves his turns to the clock.
  }

  // Equal lists mean the same moves in the same order for both streams. That the person's own
  // moves are in them too shows that the sender gets an echo as well.
  EXPECT_EQ(a.echoed, b.echoed);
  EXPECT_EQ(a.noResponse, std::set{b.seat}) << "six time-outs in a row";
  for (const Command& move : a.own) EXPECT_THAT(a.echoed, testing::Contains(move));
  EXPECT_TRUE(a.gm->roundEnd && a.gm->gameEnd);

  const ResultResponse& between = a.results.front();
  EXPECT_FALSE(between.Shukyoku);
  EXPECT_EQ(between.NextRoundWaitTime, 7);
  EXPECT_THAT(between.DisconnectHandCount, SizeIs(4));
  EXPECT_EQ(between.Result, "");

  const ResultResponse& last = a.results.back();
  EXPECT_TRUE(last.Shukyoku);
  const std::vector<std::string> text = Split(last.Result, "$");
  // The text is a list of fields joined by "$". Of the 15, field 3 is compared with the account's
  // grade points, field 5 with the place in the copy of the round, and field 6 with the score
  // event's points.
  ASSERT_THAT(text, SizeIs(15));
  EXPECT_THAT(text[2], testing::StartsWith("30,45,60"));
  const int place = std::stoi(text[5]);
  EXPECT_EQ(place, a.gm->GetRoundEndPlayerData()[a.seat].afterRank);
  EXPECT_NE(b.results.back().Result, last.Result) << "each gets a result text of their own";
  // The standing of the score event comes with the final result and not with the one between
  // rounds.
  EXPECT_FALSE(between.GroupBattleInfo);
  ASSERT_TRUE(last.GroupBattleInfo && last.GroupBattleInfo->myData);
  EXPECT_THAT(last.GroupBattleInfo->myData->scores, testing::ElementsAre(std::stoi(text[6])))
      << "the game's points are the score event's";

  int gradePoint = -1, games = 0;
  // The edit changes nothing and serves to read the account. The -1 above cannot pass for a value
  // read from it if the callback is never run.
  server.EditAccount("alice", [&](devserver::Account& account) {
    gradePoint = account.gradePoint;
    games = account.onlineGames;
  });
  EXPECT_EQ(gradePoint, std::stoi(text[3]));
  EXPECT_EQ(games, 1);
  // The number was the hub's while the game ran, and goes back to 0 once it is over.
  EXPECT_EQ(server.Service().RunningServerNo("alice"), 0);
  EXPECT_EQ(a.Ready(), std::nullopt) << "no game any more";
}

TEST_F(RoomHubTest, IgnoresRefusedAndRepeatedMovesAndPlaysTheProvisionalOneAtTimeOut) {
  Slower();
  Person a(server, "alice"), b(server, "bob");
  SeatTwo(a, b);
  a.Deal();
  b.Deal();

  const Command move = AwaitTurn(a);
  // The same move under the other seat's id, sent on the first person's stream, so that nothing
  // but the seat can be the ground for refusing it.
  Command foreign = move;
  foreign.playerId = b.seat;
  EXPECT_FALSE(a.Act(foreign)) << "a move for another seat";
  EXPECT_TRUE(a.Act(move));
  EXPECT_FALSE(a.Act(move)) << "the same move again";
  // Watched from the other person's stream: exactly one echo shows that the refused repeat was not
  // played, while the accepted move was.
  const std::vector<Command> echoes = Echoes(b, 0.3);
  EXPECT_EQ(std::ranges::count(echoes, move), 1);

  // A provisional move is never shown, and stands in when the time runs out. The last offer is
  // seldom the one that the hub would pick by itself.
  AwaitTurn(a);
  // The copy holds offers for several seats at a time, so those of the others are removed before
  // the last one is picked.
  std::vector<Command> offers = a.gm->receiver;
  std::erase_if(offers, [&](const Command& offer) { return offer.playerId != a.seat; });
  const Command next = GameUtil::WildSymbolCheck(*a.gm, offers.back());
  EXPECT_TRUE(a.Act(next, /*sub=*/true));
  // At this scale two real seconds are 20 game seconds, more than a play time of 3.5 and a reserve
  // of 13 together (16.5), so the turn runs out while this listens.
  const std::vector<Command> later = Echoes(b, 2);
  ASSERT_FALSE(later.empty());
  EXPECT_EQ(std::ranges::count(later, next), 1);
}

TEST_F(RoomHubTest, KeepsADroppedSeatForItsComeback) {
  Person a(server, "alice"), b(server, "bob");
  SeatTwo(a, b);
  a.Deal();
  b.Deal();
  AwaitTurn(a);

  EXPECT_EQ(server.Hub().OpenRooms(), 1);
  EXPECT_TRUE(server.Hub().DropStream("alice"));
  // The player whose stream is dropped gets an UNAVAILABLE status, while the other sees the seat
  // as disconnected in the next act broadcasts.
  EXPECT_EQ(a.client.Ended(), grpc::StatusCode::UNAVAILABLE);
  EXPECT_TRUE(SeesConnection(b, a.seat, ConnectType::Disconnect));
  EXPECT_FALSE(server.Hub().DropStream("alice")) << "no stream is left to end";
  EXPECT_FALSE(server.Hub().DropStream("carol")) << "nor for a player without a seat";
  EXPECT_EQ(server.Hub().OpenRooms(), 1) << "the seat is kept";

  Person back(server, "alice");
  // The comeback goes out on a new stream under the same id, since the old one has ended; the hub
  // finds the seat by that id.
  const int call = back.client.Call("Comeback", "alice", 0, "1.5");
  const auto comeback = HubTestClient::ResultOf<ComebackResult>(back.client.TakeAnswer(call));
  EXPECT_EQ(comeback.RoomMember.RoomId, b.roomId);
  EXPECT_EQ(comeback.RoomMember.PlayerId, a.seat);
  EXPECT_EQ(comeback.RoomType, RoomType::d);
  EXPECT_EQ(comeback.Rule, "");
  EXPECT_EQ(comeback.CpuNum, 2);
  EXPECT_TRUE(SeesConnection(b, a.seat, ConnectType::Comeback));

  // The comeback is called by hand and not through Join, so the seat and the room are filled in
  // here for the calls that follow.
  back.seat = comeback.RoomMember.PlayerId;
  back.roomId = comeback.RoomMember.RoomId;
  const GamePack pack = back.Deal();
  EXPECT_EQ(pack.State, KyokuState::Playing);
  EXPECT_FALSE(pack.kyokuInit->reproductionData.empty()) << "the moves so far";
  // Ready without requestInit brings no pack. The other person has then seen the seat pass from
  // Disconnect over Comeback to Connect.
  EXPECT_EQ(back.Ready(/*requestInit=*/false), std::nullopt);
  EXPECT_TRUE(SeesConnection(b, a.seat, ConnectType::Connect));

  // A second comeback takes the seat over, and the end of the first stream changes nothing.
  Person again(server, "alice");
  again.client.TakeAnswer(again.client.Call("Comeback", "alice", 0, "1.5"));
  back.client.CloseWrites();
  EXPECT_EQ(back.client.Ended(), grpc::StatusCode::OK);
  // There is no event to wait for, so this listens for 0.3 real seconds, which are 15 game
  // seconds.
  EXPECT_FALSE(SeesConnection(b, a.seat, ConnectType::Disconnect, 0.3));

  // A player without a seat gets an ordinary answer with an empty room id, not an error frame.
  Person stranger(server, "carol");
  const int unknown = stranger.client.Call("Comeback", "carol", 0, "1.5");
  EXPECT_EQ(HubTestClient::ResultOf<ComebackResult>(stranger.client.TakeAnswer(unknown))
                .RoomMember.RoomId,
            "");
}

TEST_F(RoomHubTest, TellsTheResultOfAGameThatEndedWhileThePlayerWasAwayAtTheComeback) {
  Person a(server, "alice"), b(server, "bob");
  SeatTwo(a, b);
  a.Deal();
  b.Deal();
  EXPECT_TRUE(server.Hub().DropStream("alice"));
  // The dropped person is left out of the list: with no stream they would get no result, and the
  // loop would run into its deadline.
  PlayRound({&b}, &b);
  b.Deal();
  PlayRound({&b}, &b);
  ASSERT_TRUE(b.results.back().Shukyoku);

  Person back(server, "alice");
  const int call = back.client.Call("Comeback", "alice", 0, "1.5");
  EXPECT_EQ(HubTestClient::ResultOf<ComebackResult>(back.client.TakeAnswer(call)).RoomMember.RoomId,
            "")
      << "the game is over";
  // The empty room id and the result come on the same stream: the answer says that there is no
  // game to return to, the broadcast how it ended.
  const auto result = back.client.TakeBody<ResultResponse>("OnResult");
  EXPECT_TRUE(result.Shukyoku);
  const std::vector<std::string> text = Split(result.Result, "$");
  ASSERT_THAT(text, SizeIs(15));
  // The returned person has dealt nothing and has no copy of the round, so the place is checked
  // against the other person's.
  EXPECT_EQ(std::stoi(text[5]), b.gm->GetRoundEndPlayerData()[a.seat].afterRank);

  Person again(server, "alice");
  again.client.TakeAnswer(again.client.Call("Comeback", "alice", 0, "1.5"));
  EXPECT_FALSE(again.client.Receives("OnResult", 0.3)) << "told once";
}

TEST_F(RoomHubTest, WithholdsAnEchoFromItsSenderOnly) {
  Slower();
  Person a(server, "alice"), b(server, "bob");
  SeatTwo(a, b);
  a.Deal();
  b.Deal();
  const Command move = AwaitTurn(a);
  // Set before the move is sent, or the echo could already be on its way to the sender.
  server.Hub().WithholdEcho("alice", true);
  EXPECT_TRUE(a.Act(move));
  EXPECT_EQ(std::ranges::count(Echoes(b, 0.3), move), 1);
  // The other stream was read first. As the move has arrived there, its absence here means
  // withheld and not merely late, and 0.1 seconds are enough.
  EXPECT_EQ(std::ranges::count(Echoes(a, 0.1), move), 0);
}

TEST_F(RoomHubTest, FillsARoomWithComputersAtTheTimeLimit) {
  // Two people no longer fill the room, so only the time limit can start the game.
  server.Hub().Configure([](HubOptions& options) { options.humansToWait = 4; });
  Person a(server, "alice"), b(server, "bob"), other(server, "carol");
  a.Join();
  b.Join();
  EXPECT_EQ(b.roomId, a.roomId);
  // The 2 is the room type, against the 3 of the default join. It must lead to another room
  // although this one still has free seats.
  EXPECT_EQ(HubTestClient::ResultOf<JoinResult>(
                other.client.TakeAnswer(other.client.Call("Join", "carol", 0, "1.5", 0, "c", 2, 0)))
                    .RoomMember.RoomId == a.roomId,
            false)
      << "another room type";
  const int leave = b.client.Call("Leave", b.roomId, "bob", 0);
  EXPECT_TRUE(HubTestClient::ResultOf<bool>(b.client.TakeAnswer(leave)));

  std::vector<JoinResponse> seen;
  // One broadcast for each change in the room: the first person alone, then two, then one again
  // after the leave.
  for (int i = 0; i < 3; ++i) seen.push_back(a.client.TakeBody<JoinResponse>("OnJoin"));
  EXPECT_THAT(seen[0].Members.value(), SizeIs(1));
  EXPECT_THAT(seen[1].Members.value(), SizeIs(2));
  EXPECT_THAT(seen[2].Members.value(), SizeIs(1));
  // The wait of 2 real seconds is well over the 0.4 that matching lasts; one person and three
  // computers make the four seats.
  const auto full = a.client.TakeBody<JoinResponse>("OnJoin", 2);
  EXPECT_THAT(full.Members.value(), SizeIs(1));
  EXPECT_EQ(full.CpuNum, 3);

  // Joining again while the game runs names the room, and no seat.
  Person rejoin(server, "alice");
  const JoinResult seated = rejoin.Join();
  EXPECT_EQ(seated.RoomMember.RoomId, a.roomId);
  EXPECT_EQ(seated.RoomMember.PlayerId, -1);
}

TEST_F(RoomHubTest, DealsWhatItIsTold) {
  server.Hub().Configure([](HubOptions& options) { options.humansToWait = 1; });
  // Waiting for one person only, each call gets a room of its own, so equal hands come from the
  // dealing and not from a shared table.
  const auto hands = [&](const std::string& id) {
    Person person(server, id);
    person.Join();
    std::vector<std::optional<StartHand>> dealt;
    const GamePack pack = person.Deal();
    for (const Player& player : pack.kyokuInit->player) dealt.push_back(player.startHand);
    return dealt;
  };
  EXPECT_EQ(hands("alice"), hands("bob")) << "one seed, one deal";

  // A round made from another seed than the hub's, so that its hands can be told from those that
  // the hub would deal by itself.
  GM written(
      KyokuInit{.ruleSet = RuleSet::CreateDefaultRuleSet(),
                .player = {Player(0, "", 0), Player(1, "", 1), Player(2, "", 2), Player(3, "", 3)}},
      Random(99));
  const KyokuInit fixed = written.CreateReproductionKyokuInit();
  // The fixed round takes precedence over the seed that is still set.
  server.Hub().Configure([&](HubOptions& options) { options.firstRound = fixed; });
  const auto given = hands("carol");
  for (int id = 0; id < 4; ++id) EXPECT_EQ(given[id], fixed.player[id].startHand);
  EXPECT_EQ(hands("dave"), given) << "in every room";
}

TEST_F(RoomHubTest, SurvivesBadFramesAndScriptedFaults) {
  HubTestClient client(server.HubTarget());
  client.SendRaw("\xFF\x00 not a frame");
  client.SendRaw(FromHex("93 01 CD 30 39 90"));  // A call that nobody knows.
  EXPECT_TRUE(HubTestClient::IsError(client.TakeAnswer(1)));
  client.SendRaw(FromHex("93 02 CE 30 02 53 99 C3"));  // A join without its arguments.
  EXPECT_TRUE(HubTestClient::IsError(client.TakeAnswer(2)));

  server.Hub().Script("CheckAlive", HubFault::ErrorFrame);
  EXPECT_TRUE(HubTestClient::IsError(client.TakeAnswer(client.Call("CheckAlive", "x", 0))));
  server.Hub().Script("CheckAlive", HubFault::Garbage);
  const int garbled = client.Call("CheckAlive", "x", 0);
  // The garbled reply carries no message id to look for, so it is recognised by how it begins.
  EXPECT_TRUE(client.Take([](std::string_view f) { return f.starts_with("<html>"); }));
  server.Hub().Script("CheckAlive", HubFault::Silence);
  const int silent = client.Call("CheckAlive", "x", 0);
  // Only an answer with this call's id would count; other broadcasts may arrive meanwhile without
  // failing the check.
  EXPECT_FALSE(client.Take([&](auto f) { return HubTestClient::MessageIdOf(f) == silent; }, 0.1));
  server.Hub().Script("CheckAlive", HubFault::None);
  // The same stream has been in use since the first bad frame, so a proper answer shows that none
  // of the faults ended it.
  EXPECT_TRUE(HubTestClient::ResultOf<bool>(client.TakeAnswer(client.Call("CheckAlive", "x", 0))));
  EXPECT_GT(silent, garbled);

  // The liveness calls come from the join on, until they are stopped.
  client.Call("Join", "x", 0, "1.5", 0, "x", 3, 0);
  EXPECT_TRUE(client.Receives("OnCheckAlive", 2));
  server.Hub().StopLiveness(true);
  // No frame satisfies this condition, so it waits its full time and lets calls that were already
  // under way arrive. The loop then takes them off, and what is heard afterwards would have been
  // sent after the stop.
  client.Take([](std::string_view) { return false; }, 0.05);
  while (client.Receives("OnCheckAlive", 0)) {
  }
  EXPECT_FALSE(client.Receives("OnCheckAlive", 0.3));

  server.RefuseHubConnections(true);
  HubTestClient refused(server.HubTarget());
  EXPECT_EQ(refused.Ended(), grpc::StatusCode::UNAVAILABLE);

  server.StopHub();
  // A stopped hub ends open streams with the same status that a refused connection gets, so the
  // status alone does not tell the two apart.
  EXPECT_EQ(client.Ended(), grpc::StatusCode::UNAVAILABLE);
  server.StartHub();
  HubTestClient later(server.HubTarget());
  EXPECT_TRUE(HubTestClient::ResultOf<bool>(later.TakeAnswer(later.Call("CheckAlive", "x", 0))));
}

// The largest frame that the hub sends: the pack that answers a comeback late in a round, with
// every move so far and four people whose names are longer than the hub keeps. It is asked for
// after each move of three whole games, whose results carry the score event's standing. The
// client's limit must leave room for it.
TEST_F(RoomHubTest, ARoundsWholeRecordFitsTheFrameLimit) {
#if defined(__SANITIZE_THREAD__)
  // Three whole games of four peers are too slow under this sanitizer for the hub's short waits,
  // and the sizes that are measured here do not depend on the build.
  GTEST_SKIP() << "a measurement of sizes, which a race does not change";
#endif
  server.PublishScoreEvent();
  server.Hub().Configure([](HubOptions& options) {
    options.humansToWait = 4;
    // With the fixed seed the three games would start from the same deal; without it they give
    // more varied rounds to measure.
    options.dealSeed.reset();
  });
  // The character takes three bytes in UTF-8, so the loop ends at 20 of them, 60 bytes. The hub
  // keeps 48, which is 16 whole characters.
  std::string longName;
  while (longName.size() < 60) longName += "長";

  std::size_t largest = 0;
  std::size_t moves = 0;
  for (int game = 0; game < 3; ++game) {
    std::vector<std::unique_ptr<Person>> people;
    for (const char* name : {"alice", "bob", "carol", "dave"}) {
      // The game number makes the ids new in each game: "alice0", then "alice1".
      people.push_back(std::make_unique<Person>(server, fmt::format("{}{}", name, game)));
      people.back()->Join(3, 0, longName);
    }
    Person& asker = *people.front();
    for (int round = 0; round < 2; ++round) {
      for (auto& person : people) person->Deal();
      const std::size_t heard = asker.results.size();
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
      // No list reaches this size, so the first pass asks for the pack even before any move has
      // been echoed.
      std::size_t askedAt = SIZE_MAX;
      while (asker.results.size() == heard) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the round does not end";
        for (auto& person : people) person->Serve(/*plays=*/true);
        // Nothing has been added to the record since the last question, so the same pack is not
        // measured again.
        if (asker.echoed.size() == askedAt) continue;
        askedAt = asker.echoed.size();
        const std::string answer =
            asker.client.TakeAnswer(asker.client.Call("Ready", asker.roomId, asker.id, 0, true));
        largest = std::max(largest, answer.size());
        const auto pack = HubTestClient::ResultOf<std::optional<GamePack>>(answer);
        // The size of such an answer has been counted already; there is just no record of moves in
        // it to look at.
        if (!pack || !pack->kyokuInit) continue;
        moves = std::max(moves, pack->kyokuInit->reproductionData.size());
        for (const RoomMember& member : pack->Members.value()) {
          EXPECT_EQ(member.Name.size(), 48u) << "at the hub's bound";
        }
      }
    }
    for (const ResultResponse& result : asker.results) {
      largest = std::max(largest, ToBytes(result).size() + 8);  // With the frame's head.
    }
  }
  std::printf("largest frame: %zu bytes, %zu moves in a round\n", largest, moves);
  // Guards the measurement itself: if the rounds had hardly any moves, a small largest frame would
  // prove nothing.
  EXPECT_GT(moves, 20u);
  // The largest frame must stay below a sixteenth of the limit, so records could grow many times
  // over before reaching it.
  EXPECT_LT(largest * 16, kMaxHubFrameBytes);
}

}  // namespace
}  // namespace diraraz

namespace diraraz {
namespace {

TEST_F(RoomHubTest, MakesFindsAndFillsAFriendRoomByItsNameAndPassphrase) {
  Person a(server, "a"), b(server, "b"), c(server, "c");
  // Asks for two things that a friend room does not grant, an endless game and three players; the
  // answer must carry the rules as they will be played, with four players and a real number of
  // rounds.
  RuleSet endless = RuleSet::CreateDefaultRuleSet();
  endless.Set(RuleType::RoundMax, kEndlessRoundMax);
  endless.Set(RuleType::PlayerCount, 3);
  const std::string rule = StringFormat::Serialize(endless);

  const JoinResult made =
      Ask(a, {.kind = Friend::Create, .rule = rule, .cpuNum = 2, .bonus = true});
  EXPECT_EQ(made.RoomMember.PlayerId, 0);
  const std::optional<RuleSet> played = StringFormat::Deserialize<RuleSet>(made.Rule);
  ASSERT_TRUE(played);
  EXPECT_EQ(played->Get(RuleType::PlayerCount), 4);
  EXPECT_GT(played->Get(RuleType::RoundMax), 0) << "a friend room is never endless";
  const auto waiting = a.client.TakeBody<JoinResponse>("OnJoin");
  EXPECT_EQ(waiting.Members->size(), 1);
  EXPECT_EQ(waiting.CpuNum, 2);

  const JoinResult taken = Ask(c, {.kind = Friend::Create, .rule = rule});
  EXPECT_EQ(taken.RoomMember.RoomId, "");
  // This value sets a pair in use apart from the other refusals, which leave the room id empty as
  // well.
  EXPECT_EQ(taken.Rule, "-1") << "the pair is in use";
  EXPECT_EQ(Ask(c, {.kind = Friend::Search, .password = "もも"}).RoomMember.RoomId, "");

  const JoinResult found = Ask(b, {.kind = Friend::Search});
  EXPECT_EQ(found.RoomMember.RoomId, made.RoomMember.RoomId);
  EXPECT_LT(found.RoomMember.PlayerId, 0) << "a search takes no seat";
  EXPECT_EQ(found.HostName, "name a");
  EXPECT_EQ(found.Rule, made.Rule);

  // The default request asks for a seat, and the name and passphrase are left at the same defaults
  // as in the creation, so it finds that room.
  EXPECT_EQ(Ask(b, {}).RoomMember.PlayerId, 1);
  const auto full = b.client.TakeBody<JoinResponse>("OnJoin");
  EXPECT_EQ(full.Members->size() + full.CpuNum, 4);
  // Two people and the two computers asked for at the creation already make four, so a third
  // person finds no seat.
  EXPECT_EQ(Ask(c, {}).RoomMember.RoomId, "") << "the room is full";

  const GamePack pack = b.Deal();
  ASSERT_TRUE(pack.Members);
  // The computers sit after the people and are told by their empty id.
  for (const int computer : {2, 3}) EXPECT_EQ((*pack.Members)[computer].GenerateId, "");
  EXPECT_THAT(pack.kyokuInit->mission, SizeIs(3)) << "the bonus draws the missions";
  EXPECT_EQ(pack.kyokuInit->ruleSet->Get(RuleType::PlayerCount), 4);
  EXPECT_EQ(Ask(c, {.kind = Friend::Search}).RoomMember.RoomId, "") << "the game has begun";
}

// The mission of the quickest plays is judged on the seconds that each seat's turns took.
TEST_F(RoomHubTest, AFriendGameForTheBonusTellsTheSecondsThatEachSeatTookToPlay) {
  server.Hub().Configure([](HubOptions& options) {
    // Names the missions outright instead of leaving them to the draw, so that the quick one is
    // sure to be in play.
    options.missions = {{MissionType::Quick, MissionType::Pass}};
  });
  Person a(server, "a"), b(server, "b");
  RuleSet oneRound = RuleSet::CreateDefaultRuleSet();
  // With a single round the first result is also the final one.
  oneRound.Set(RuleType::RoundMax, 1);
  const std::string rule = StringFormat::Serialize(oneRound);
  Ask(a, {.kind = Friend::Create, .rule = rule, .cpuNum = 2, .bonus = true});
  Ask(b, {});
  for (Person* person : {&a, &b}) {
    EXPECT_THAT(person->Deal().kyokuInit->mission,
                ElementsAre(MissionType::Quick, MissionType::Pass));
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (a.results.empty() || b.results.empty()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the game does not end";
    for (Person* person : {&a, &b}) person->Serve(/*plays=*/true);
  }

  const ResultResponse& result = a.results.back();
  ASSERT_TRUE(result.Shukyoku);
  ASSERT_THAT(result.MissionCount, SizeIs(4));
  // The map is keyed by seat: 0 and 1 are the two people, 2 and 3 the computers.
  for (const auto& [seat, counts] : result.MissionCount) {
    ASSERT_TRUE(counts.contains(MissionType::Quick)) << seat;
    const float seconds = counts.at(MissionType::Quick);
    EXPECT_GT(seconds, 0) << seat;
    // A computer thinks for a while before each of its turns; the people answer at once.
    if (seat >= 2) {
      // Divides the total by the seat's hand count to get a mean: 12 seconds over 6 would be 2.
      // Half of the shortest computer wait is taken as the bound to leave a margin.
      EXPECT_GE(seconds / static_cast<float>(result.HandCount.at(seat)),
                LifeTimeSetting::AutoCommandWaitMin / 2)
          << seat;
    }
  }
  EXPECT_EQ(b.results.back().MissionCount, result.MissionCount);
}

TEST_F(RoomHubTest, RefusesFriendRoomsThatCannotBeMadeOrAreGone) {
  Person a(server, "a"), b(server, "b");
  const std::string rule = StringFormat::Serialize(RuleSet::CreateDefaultRuleSet());
  // Three grounds for refusal: a rule text that cannot be read, three computers that with the
  // maker leave no seat for a friend (1 + 3 = 4), and an empty room name.
  for (const Friend& bad : {Friend{.kind = Friend::Create, .rule = "not a rule"},
                            Friend{.kind = Friend::Create, .rule = rule, .cpuNum = 3},
                            Friend{.kind = Friend::Create, .room = "", .rule = rule}}) {
    const JoinResult refused = Ask(a, bad);
    EXPECT_EQ(refused.RoomMember.RoomId, "");
    // The value for a pair in use must not appear here, or the caller would be told the wrong
    // reason.
    EXPECT_NE(refused.Rule, "-1");
  }

  // The same name works right after the refusals, so none of them left a room behind that holds
  // it.
  EXPECT_EQ(Ask(a, {.kind = Friend::Create, .rule = rule}).RoomMember.PlayerId, 0);
  const int call = a.client.Call("Leave", a.roomId, a.id, 0);
  EXPECT_TRUE(HubTestClient::ResultOf<bool>(a.client.TakeAnswer(call)));
  EXPECT_EQ(Ask(b, {}).RoomMember.RoomId, "") << "the room went with its last member";
  EXPECT_EQ(Ask(b, {.kind = Friend::Create, .rule = rule}).RoomMember.PlayerId, 0)
      << "and its name is free again";
}

}  // namespace
}  // namespace diraraz
