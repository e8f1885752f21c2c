// The online ranking on a screen of its own, against the development server.
#include "records/ranking/online_ranking_manager.h"

#include <gmock/gmock.h>

#include "foundation/dialogs/common_dialogs.h"
#include "foundation/save/save_data.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "support/test_server.h"

namespace diraraz {
namespace {

// The ranking is built on the view, so the view is declared first. Instance() also tells the test
// whether this scene still exists.
struct RankingScene : Component, Singleton<RankingScene> {
  RankingScene() : Singleton(this) {}

  ui::Screen view{"tests/records/ranking/OnlineRankingScene.qml"};
  CommonDialogs dialogs;
  OnlineRankingManager ranking{view};
};

struct Elsewhere : Component {};

// The ranked room, whose last period's pick-up result waits to be announced.
OnlineJson PendingLobby() {
  OnlineJson json;
  json.eventId = 40;
  // Gives every room type a record, so that indexing by RoomType stays in range; only the ranked
  // room's is filled.
  json.infoList.resize(static_cast<std::size_t>(RoomType::Max), OnlineJson::OnlineInfo());
  OnlineJson::OnlineInfo& ranked = *json.infoList[static_cast<std::size_t>(RoomType::d)];
  ranked.pt = 5;
  ranked.lpt = 7;
  ranked.lc = 1;
  return json;
}

// The reply is held back until its screen is gone. The lobby record must still be updated, or the
// result would be announced again, but nothing may be shown, credited or called back.
TEST(OnlineRankingManagerTest, AReplyAfterTheScreenHasGoneStillMarksTheResultAsAnnounced) {
  TestServer server;
  Driver app({.boot = BootScene<RankingScene>, .launch = server.Launch()});
  UserCustom::SetGenerateId("me");
  server.EditAccount("me", [](devserver::Account& account) {
    account.pickUpResultPending = true;
    account.pickUpResultRoom = static_cast<int>(RoomType::d);
    account.pickUpResultRank = 1;
  });
  LobbyState::Get().OnlineJsonData = PendingLobby();
  const int coins = SaveData::Coin();

  // Without an answer the request stays open while the scene is changed below.
  server.Script("Online/GetOnlineRanking", Fault::Silence);
  app.AllowLag(true);
  int ends = 0;
  RankingScene::Instance()->ranking.OpenPickUp(RoomType::d, nullptr, [&] { ++ends; });
  WaitInRealTime(app, [&] { return server.Count("Online/GetOnlineRanking") == 1; });
  EXPECT_EQ(server.Last("Online/GetOnlineRanking").Text("pickUp"), "1");

  Scenes::Register("Elsewhere", [] { Scenes::Add<Elsewhere>(); });
  Scenes::Load("Elsewhere");
  app.Step(2);
  ASSERT_FALSE(RankingScene::Instance());
  server.Script("Online/GetOnlineRanking", Fault::None);
  app.AllowLag(false);
  // The lobby record is the only sign that the reply has arrived, since the caller's callback is
  // no longer called. Here lc goes from 1 to 0.
  WaitInRealTime(app, [] { return LobbyState::Get().OnlineJsonData->Get(RoomType::d).lc == 0; });
  app.Step(3);
  EXPECT_FALSE(app.Sees("入賞しました"));
  EXPECT_EQ(SaveData::Coin(), coins) << "no announcement, so nothing credited here";
  EXPECT_EQ(ends, 0) << "the caller went with the screen";
}

}  // namespace
}  // namespace diraraz
