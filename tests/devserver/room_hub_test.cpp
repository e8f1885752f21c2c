#include "devserver/hub/room_hub.h"

#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/text.h"
#include "devserver/hub_test_client.h"
#include "engine/choices.h"
#include "engine/gm.h"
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

std::string Str(std::string_view text) {
  RecordWriter writer;
  writer.WriteString(text);
  return ToHex(writer.TakeBytes());
}

// A person at the table: the stream, the seat, and a copy of the round fed with what is echoed.
struct Person {
  Person(TestServer& server, std::string generateId)
      : id(std::move(generateId)), client(server.HubTarget()) {}

  JoinResult Join() {
    const int call = client.Call("Join", id, 0, "1.5", 0, "name " + id, 3, 0);
    auto joined = HubTestClient::ResultOf<JoinResult>(client.TakeAnswer(call));
    seat = joined.RoomMember.PlayerId;
    roomId = joined.RoomMember.RoomId;
    return joined;
  }

  std::optional<GamePack> Ready(bool requestInit = true) {
    const int call = client.Call("Ready", roomId, id, 0, requestInit);
    return HubTestClient::ResultOf<std::optional<GamePack>>(client.TakeAnswer(call));
  }

  bool Act(const Command& move, bool sub = false) {
    const int call = client.Call("Act", roomId, id, 0, move, sub);
    return HubTestClient::ResultOf<bool>(client.TakeAnswer(call));
  }

  // Asks until the round is dealt, and builds its copy of it.
  GamePack Deal() {
    for (int tries = 0; tries < 400; ++tries) {
      const std::optional<GamePack> pack = Ready();
      if (pack && pack->State != KyokuState::NextKyokuWait) {
        EXPECT_TRUE(pack->kyokuInit && !pack->kyokuInit->FromTheStart());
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
      std::this_thread::sleep_for(std::chrono::duration<double>(kScale));
    }
    throw std::runtime_error("no round was dealt");
  }

  std::optional<Command> Offer() const {
    for (const Command& move : gm->receiver) {
      if (move.playerId == seat && gm->IsControl(seat)) return move;
    }
    return std::nullopt;
  }

  std::string id;
  HubTestClient client;
  int seat = -1;
  std::string roomId;
  std::optional<GM> gm;
  std::vector<Command> echoed;
  std::vector<Command> own;
  std::vector<ResultResponse> results;
  std::size_t sentAt = SIZE_MAX;  // The echoes seen when the last move was sent.
};

class RoomHubTest : public testing::Test {
 protected:
  RoomHubTest() {
    RuleSet rules = RuleSet::CreateDefaultRuleSet();
    rules.Set(RuleType::RoundMax, 2);
    server.Hub().Configure([&](HubOptions& options) {
      options.timeScale = kScale;
      options.matchingSeconds = 20;
      options.humansToWait = 2;
      options.dealSeed = 7;
      options.rules = rules;
    });
  }

  // Handles one frame of the person's, if one has come: echoes go into the copy of the round, and a
  // person who `plays` moves when the hub says it is the seat's turn.
  void Serve(Person& person, bool plays) {
    const auto frame = person.client.Take([](std::string_view) { return true; }, 0.002);
    if (!frame || HubTestClient::MessageIdOf(*frame)) return;
    const std::int32_t method = HubTestClient::MethodOf(*frame);
    if (method == devserver::hub::method::kOnCheckAlive) {
      person.client.Call("CheckAlive", person.id, 0);
    } else if (method == devserver::hub::method::kOnResult) {
      person.results.push_back(HubTestClient::BodyOf<ResultResponse>(*frame));
    } else if (method == devserver::hub::method::kOnAct) {
      const auto act = HubTestClient::BodyOf<ActResponse>(*frame);
      ASSERT_THAT(*act.Members, SizeIs(4));
      for (int i = 0; i < 4; ++i) ASSERT_EQ((*act.Members)[i].PlayerId, i);
      for (const Command& move : act.CommandList) {
        person.echoed.push_back(move);
        // What the round already held when it was dealt.
        if (move.turn < person.gm->Turn()) continue;
        ASSERT_TRUE(person.gm->AddCommand(move)) << move.ToString();
      }
      person.gm->output.clear();
      const bool myTurn = (*act.Members)[person.seat].gameStatus->isMyTurn;
      if (plays && myTurn && person.sentAt != person.echoed.size()) {
        if (const std::optional<Command> offer = person.Offer()) {
          const Command move = GameUtil::WildSymbolCheck(*person.gm, *offer);
          person.sentAt = person.echoed.size();
          person.own.push_back(move);
          person.client.Call("Act", person.roomId, person.id, 0, move, false);
        }
      }
    }
  }

  // Plays on until every person has the result of the round.
  void PlayRound(std::vector<Person*> people, Person* player) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const auto done = [&] {
      return std::ranges::all_of(people, [&](Person* p) { return p->results.size() > rounds; });
    };
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the round does not end";
      for (Person* person : people) Serve(*person, person == player);
    }
    ++rounds;
  }

  // Two people join the same room, which the computers then fill.
  void SeatTwo(Person& a, Person& b) {
    EXPECT_EQ(a.Join().RoomMember.PlayerId, 0);
    EXPECT_EQ(a.client.TakeBody<JoinResponse>("OnJoin").Members->size(), 1);
    EXPECT_EQ(b.Join().RoomMember.PlayerId, 1);
    for (Person* person : {&a, &b}) {
      EXPECT_EQ(person->client.TakeBody<JoinResponse>("OnJoin").Members->size(), 2);
      const auto full = person->client.TakeBody<JoinResponse>("OnJoin");
      EXPECT_EQ(full.Members->size() + full.CpuNum, 4);
    }
  }

  TestServer server;
  std::size_t rounds = 0;
};

TEST_F(RoomHubTest, SpeaksTheAgreedFrames) {
  HubTestClient client(server.HubTarget());
  // Join: message id 1, the method id, then the seven arguments.
  client.SendRaw(FromHex("93 01 CE 30 02 53 99 97 " + Str("p1") + " 00 " + Str("1.5") + " 00 " +
                         Str("太郎") + " 03 00"));
  const std::string answer = client.TakeAnswer(1);
  EXPECT_THAT(ToHex(answer), testing::StartsWith("93 01 CE 30 02 53 99 94 95 "));
  const auto joined = HubTestClient::ResultOf<JoinResult>(answer);
  EXPECT_EQ(joined.RoomMember.PlayerId, 0);
  EXPECT_EQ(joined.RoomMember.Name, "太郎");
  EXPECT_EQ(joined.Rule, "") << "a rule text would make it a friend game";
  EXPECT_GT(joined.TimeLimitSec, 19);
  const std::string& room = joined.RoomMember.RoomId;

  // The stamp of the worked frames, answered and relayed to the sender too.
  client.SendRaw(FromHex("93 07 CE 1C FD EC 24 94 " + Str(room) + " " + Str("p1") + " 00 05"));
  EXPECT_EQ(ToHex(client.TakeAnswer(7)), "93 07 CE 1C FD EC 24 C3");
  EXPECT_EQ(ToHex(client.TakeBroadcast("OnStamp")), "92 CE 18 2A 5C 77 92 00 05");

  EXPECT_EQ(ToHex(client.TakeBroadcast("OnCheckAlive")), "92 CE 56 BF 1D 49 C0");
  client.SendRaw(FromHex("93 08 D2 CE 66 24 98 92 " + Str("p1") + " 00"));
  EXPECT_EQ(ToHex(client.TakeAnswer(8)), "93 08 D2 CE 66 24 98 C3");
}

TEST_F(RoomHubTest, PlaysAWholeGameInOneOrderForAll) {
  Person a(server, "alice"), b(server, "bob");
  SeatTwo(a, b);
  EXPECT_EQ(server.Service().RunningServerNo("alice"), devserver::GameService::kHubServerNo);

  for (int round = 0; round < 2; ++round) {
    for (Person* person : {&a, &b}) {
      const GamePack pack = person->Deal();
      ASSERT_THAT(*pack.Members, SizeIs(4));
      EXPECT_EQ(pack.OnePlayTime, 3.5f);
      EXPECT_EQ(pack.DefaultUserHaveTime, 13);
      EXPECT_EQ(pack.OnePlayUseHaveTime, 6.5f);
      for (const Player& player : pack.kyokuInit->player) EXPECT_NE(player.afterOrder, -1);
    }
    PlayRound({&a, &b}, &a);  // Bob leaves his turns to the clock.
  }

  EXPECT_EQ(a.echoed, b.echoed);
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
  ASSERT_THAT(text, SizeIs(15));
  EXPECT_THAT(text[2], testing::StartsWith("60,80,100"));
  const int place = std::stoi(text[5]);
  EXPECT_EQ(place, a.gm->GetRoundEndPlayerData()[a.seat].afterRank);
  EXPECT_NE(b.results.back().Result, last.Result) << "each gets a result of his own";

  int gradePoint = -1, games = 0;
  server.EditAccount("alice", [&](devserver::Account& account) {
    gradePoint = account.gradePoint;
    games = account.onlineGames;
  });
  EXPECT_EQ(gradePoint, std::stoi(text[3]));
  EXPECT_EQ(games, 1);
  EXPECT_EQ(server.Service().RunningServerNo("alice"), 0);
  EXPECT_EQ(a.Ready(), std::nullopt) << "no game any more";
}

}  // namespace
}  // namespace diraraz
