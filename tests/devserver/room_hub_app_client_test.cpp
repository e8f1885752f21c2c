// The app's own hub client against the room hub, over gRPC on loopback: the two sides share the
// records, and this shows that they also agree on the frames and on what comes when.
#include <gmock/gmock.h>

#include "online/hub/room_hub_client.h"
#include "platform/net/hub_channel.h"
#include "support/fake_hub.h"
#include "support/frame_test.h"
#include "support/test_server.h"

namespace diraraz {
namespace {

using namespace std::chrono_literals;

struct Heard : Owner, IRoomHubReceiver {
  void OnJoin(const JoinResponse& response) override { joins.push_back(response); }
  void OnAct(const ActResponse& response) override { acts.push_back(response); }
  void OnStamp(const StampResponse& response) override { stamps.push_back(response); }
  void OnResult(const ResultResponse& response) override { results.push_back(response); }
  void OnCheckAlive() override { ++checks; }

  std::vector<JoinResponse> joins;
  std::vector<ActResponse> acts;
  std::vector<StampResponse> stamps;
  std::vector<ResultResponse> results;
  int checks = 0;
};

class RoomHubAppClientTest : public FrameTest {
 protected:
  template <class T>
  HubAnswer<T> Await(const Pending<HubAnswer<T>>& pending) {
    EXPECT_TRUE(RunFramesUntil([&] { return pending.IsReady(); }, 5s));
    return pending.IsReady() ? pending.Value() : HubAnswer<T>{.error = "(still waiting)"};
  }

  TestServer server;
  Heard heard;
  const bool registered = (HubClientInitializer::Register(), true);
};

TEST_F(RoomHubAppClientTest, JoinsIsDealtAndHearsTheTable) {
  server.Hub().Configure([](devserver::HubOptions& options) {
    options.timeScale = 0.02;
    options.humansToWait = 1;
  });
  const auto client =
      RoomHubClient::Connect(HubChannel::Create("127.0.0.1", server.HubPort()), heard, heard);

  const auto joined = Await(client->Join("app", 0, "1.5", 0, "アプリ", 3, 0));
  ASSERT_TRUE(joined.Ok()) << joined.error;
  const std::string room = joined.value.RoomMember.RoomId;
  EXPECT_EQ(joined.value.RoomMember.PlayerId, 0);
  ASSERT_TRUE(RunFramesUntil([&] { return heard.joins.size() == 2; }, 5s));
  EXPECT_EQ(heard.joins.back().CpuNum, 3);

  const auto pack = Await(client->Ready(room, "app", 0, true));
  ASSERT_TRUE(pack.Ok()) << pack.error;
  ASSERT_TRUE(pack.value && pack.value->kyokuInit && pack.value->Members);
  EXPECT_EQ(pack.value->Members->size(), 4);
  EXPECT_FALSE(pack.value->kyokuInit->FromTheStart());

  EXPECT_TRUE(Await(client->Stamp(room, "app", 0, 5)).value);
  ASSERT_TRUE(RunFramesUntil([&] { return !heard.stamps.empty(); }, 5s));
  EXPECT_EQ(heard.stamps[0].StampId, 5);

  // Play opens, and the table is told whose turn it is; the liveness calls come meanwhile.
  ASSERT_TRUE(RunFramesUntil([&] { return !heard.acts.empty() && heard.checks > 0; }, 5s));
  EXPECT_EQ(heard.acts[0].Members->size(), 4);
  EXPECT_TRUE(Await(client->CheckAlive("app", 0)).value);
  client->Dispose();
}

}  // namespace
}  // namespace diraraz
