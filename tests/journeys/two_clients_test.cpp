// Two people in one ranked room of the development server's hub, over real gRPC: the app, played by
// pointer, and a peer of the test's own that plays its seat from a thread of its own, as a second
// app would. Computers take the other two seats.
#include <algorithm>
#include <map>
#include <optional>
#include <source_location>
#include <span>

#include <gmock/gmock.h>

#include "base/text.h"
#include "devserver/playing_peer.h"
#include "economy/stamps/stamp_log.h"
#include "foundation/save/save_data.h"
#include "online/online_game_manager.h"
#include "online/room/room.h"
#include "platform/scene/clock.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "session/online_game_parameter.h"
#include "support/hub_journey.h"
#include "support/online_game.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/stamp_shop.h"
#include "table/extras/stamps/stamp_select_manager.h"
#include "table/seats/player_controller_base.h"

namespace diraraz {
namespace {

using testing::ElementsAreArray;

class TwoClients : public HubJourney {
 public:
  static constexpr double kReachPatience = 6 * Driver::kPatience;

  TwoClients() {
    RuleSet rules = RuleSet::CreateDefaultRuleSet();
    rules.Set(RuleType::RoundMax, 2);
    server.Hub().Configure([&](devserver::HubOptions& options) {
      options.matchingSeconds = 600;  // Only the second person completes the room.
      options.humansToWait = 2;
      options.rules = rules;
    });
  }

  static PlayerControllerBase& SeatOf(int playerId) {
    for (PlayerControllerBase* seat : SingleGame::Director().GetPlayerController()) {
      if (seat->Id() == playerId) return *seat;
    }
    throw std::runtime_error("no such seat");
  }

  // The stamp that the seat shows now, or 0.
  static int StampShownAt(int playerId) {
    const ui::View seat = SeatOf(playerId).View();
    if (!seat.Has("stampFrame") || !seat.Child("stampFrame").IsShown()) return 0;
    const std::string figure = seat.Child("stampFrame").Child("stamp").GetText("figure");
    return std::stoi(figure.substr(figure.find('/') + 1));
  }

  // The table waits on the hub's real time here and there, with its input held: for as long as a
  // busy machine makes it, so the wait is a long one.
  void TapWhenReachable(const ui::Node& node,
                        std::source_location where = std::source_location::current()) {
    WaitUntil([&] { return sight::TapPoint(node).has_value(); }, kReachPatience, where);
    game.app.Tap(node);
    game.app.Settle();
  }
  void TapWhenReachable(std::string_view objectName,
                        std::source_location where = std::source_location::current()) {
    WaitUntil([&] { return !sight::WithName(objectName).empty(); }, kReachPatience, where);
    TapWhenReachable(sight::WithName(objectName).front(), where);
  }

  // The user's own turn closes the palette by itself, and may come first.
  void ClosePalette(std::source_location where = std::source_location::current()) {
    const auto closeButton = [] { return sight::WithName("close"); };
    WaitUntil(
        [&] {
          return !Palette().IsOpen() ||
                 (!closeButton().empty() && sight::TapPoint(closeButton().front()).has_value());
        },
        kReachPatience, where);
    if (!Palette().IsOpen()) return;
    game.app.Tap(closeButton().front());
    game.app.Settle();
  }

  // From the title into a ranked room, where the app waits alone.
  void EnterRankedRoom() {
    Driver& app = game.app;
    app.TapAndSettle("オンライン");
    app.WaitForScene("OnlineHome");
    app.WaitFor("フリーコイン獲得");
    app.TapAndSettle("OK");
    JoinWithTheFreeCoin(app);
    WaitUntil([&] { return app.Sees("1/4"); });
  }

  // The peer's way into the app's room.
  static void JoinAsPeer(HubPeer& peer) {
    const auto& lobby = *LobbyState::Get().OnlineJsonData;
    const int roomType = static_cast<int>(*Room::Instance()->roomType);
    const int dateType = static_cast<int>(lobby.infoList[static_cast<int>(RoomType::d)]->dateType);
    peer.Join(roomType, dateType, "ともだち");
  }

  void AwaitTable() {
    game.app.WaitForScene("Game", 10);
    WaitUntil(
        [&] { return game.Director().HasEngine() && !sight::WithName("stampOpenButton").empty(); });
  }

  static StampSelectManager& Palette() { return GameRoot::Instance()->stampSelectManager; }

  std::vector<int> PaletteShows() const {
    std::vector<int> ids;
    for (const StampScrollNode* cell : Palette().ScrollContent().Shown()) ids.push_back(cell->Id());
    return ids;
  }
};

TEST_F(TwoClients, SeeOneGameAndEachOthersStampsUntilASeatIsMuted) {
  Driver& app = game.app;
  EnterRankedRoom();
  PlayingPeer peer(server, [&](HubPeer& p) { JoinAsPeer(p); });
  WaitUntil([&] { return app.Sees("2/4"); });
  EXPECT_TRUE(app.Sees("ともだち"));
  AwaitTable();
  const int own = TableMode::PlayerId();
  EXPECT_NE(peer.Seat(), own);

  // The peer's stamp shows over the peer's seat.
  peer.SendStamp(12);
  WaitUntil([&] { return StampShownAt(peer.Seat()) == 12; });
  app.Screenshot("two_clients_stamp");

  // The app's reaches the peer, from the app's seat, and shows there too; the palette rests
  // meanwhile.
  TapWhenReachable("stampOpenButton");
  const std::vector<int> before = PaletteShows();
  ASSERT_GE(before.size(), 3u);
  const int sent = before[2];
  app.Screenshot("two_clients_palette");
  const ui::View cell = Palette().ScrollContent().Shown()[2]->View();
  WaitUntil([&] { return sight::TapPoint(cell).has_value(); });
  app.Tap(cell);
  const double sentAt = Time::Scaled();
  WaitUntil([&] { return StampShownAt(own) == sent; });
  WaitUntil([&] { return peer.StampsHeard().size() == 2; });
  EXPECT_EQ(peer.StampsHeard().back().PlayerId, own);
  EXPECT_EQ(peer.StampsHeard().back().StampId, sent);
  EXPECT_EQ(StampLog::Load().back(), sent);

  EXPECT_EQ(OnlineGameParameter::Get().StampIntervalTime, 3);
  TapWhenReachable("stampOpenButton");
  EXPECT_FALSE(app.Sees("次へ")) << "a resting palette does not open";
  WaitUntil([&] { return !Palette().IsSleeping(); });
  EXPECT_NEAR(Time::Scaled() - sentAt, 3, 0.25);
  TapWhenReachable("stampOpenButton");
  std::vector<int> after = before;
  std::erase(after, sent);
  after.insert(after.begin(), sent);
  EXPECT_THAT(PaletteShows(), ElementsAreArray(after)) << "the last sent comes first";
  ClosePalette();

  // Muted, the peer's seat shows nothing more.
  WaitUntil([&] { return StampShownAt(peer.Seat()) == 0; });
  // The switch hides while the seat shows its pass, until the user's move clears the trick.
  const ui::View mute = SeatOf(peer.Seat()).View().Child("muteButton");
  WaitUntil(
      [&] {
        if (!sight::TapPoint(mute) && game.User().IsAsked()) game.User().PlayAnyMove();
        return sight::TapPoint(mute).has_value();
      },
      kReachPatience);
  game.app.Tap(mute);
  game.app.Settle();
  EXPECT_TRUE(OnlineGameManager::GetStampMutePlayer(peer.Seat()));
  // The hub sends a stamp to everybody at once, its sender included; the app's table has its turn
  // with it before the test does.
  const Owner listening;
  bool heard = false;
  Room::Instance()->onStampSubject.Subscribe(
      listening, [&](const StampResponse& stamp) { heard = heard || stamp.StampId == 7; });
  peer.SendStamp(7);
  WaitUntil([&] { return peer.StampsHeard().size() == 3 && heard; });
  for (int frame = 0; frame < 30; ++frame) {
    app.Step();
    ASSERT_EQ(StampShownAt(peer.Seat()), 0);
  }

  // Both play to the end; the app by pointer, whenever it is asked. The moves that each round's
  // table has shown, by round.
  std::map<int, std::vector<Command>> rounds;
  WaitUntil(
      [&] {
        if (app.CanTap("最終結果へ")) return true;
        const auto root = GameRoot::Instance();
        if (!root || !root->dirarazManager.HasEngine()) return false;
        rounds[game.Engine().board.round] = game.Engine().board.reproductionData;
        if (!game.Director().IsRoundEnd() && game.User().IsAsked()) game.User().PlayAnyMove();
        return false;
      },
      600);
  std::vector<int> places;
  for (const auto& player : game.Engine().GetRoundEndPlayerData())
    places.push_back(player.afterRank);
  const int rank = OnlineGameManager::OnlineResult().value().rank;
  WaitUntil([&] { return peer.GameOver(); });

  const HubPeer& other = peer.Finish();
  ASSERT_EQ(rounds.size(), 2u);
  ASSERT_EQ(other.rounds.size(), 2u);
  // A table that falls behind the room goes on to the next round once the room's countdown has run
  // out, though it may not have shown the last moves yet. The last round's table shows them all.
  const std::vector<Command>& first = rounds.at(1);
  ASSERT_LE(first.size(), other.rounds[0].size());
  EXPECT_TRUE(std::ranges::equal(first, std::span(other.rounds[0]).first(first.size())))
      << "the same moves in the same order";
  EXPECT_EQ(rounds.at(2), other.rounds[1]);
  std::vector<int> peerPlaces;
  for (const auto& player : other.gm->GetRoundEndPlayerData())
    peerPlaces.push_back(player.afterRank);
  EXPECT_EQ(places, peerPlaces) << "the same final result";
  EXPECT_EQ(rank, places[own]);
  EXPECT_EQ(std::stoi(Split(other.results.back().Result, "$").at(5)), places[other.seat]);
  app.Tap("最終結果へ");
  app.WaitFor("ホームへ");
}

TEST_F(TwoClients, AStampBoughtAtTheTitleIsInThePaletteAndThePeerSeesIt) {
  constexpr int kBought = 26;  // 200 coins, and no condition.
  Driver& app = game.app;
  server.EditAccount(UserCustom::GenerateId(), [](devserver::Account& a) { a.coin = 350; });
  SaveData::SetCoin(350);  // As a coin-bearing reply of the visit would.
  app.Tap("スタンプ");
  app.Settle();
  if (app.CanTap("はじめる")) app.TapAndSettle("はじめる");
  app.Tap(ShopCellInSight(kBought).value());
  app.Settle();
  app.Tap("購入する");
  app.WaitFor("入手しました");
  app.TapAndSettle("閉じる");
  app.Tap(app.Find("shopDialog").Child("close"));
  app.Settle();

  EnterRankedRoom();
  PlayingPeer peer(server, [&](HubPeer& p) { JoinAsPeer(p); });
  WaitUntil([&] { return app.Sees("2/4"); });
  AwaitTable();
  // The palette is opened once the round is under way, as the deal closes it.
  WaitUntil([&] { return game.User().IsAsked(); }, kReachPatience);
  TapWhenReachable("stampOpenButton");
  EXPECT_THAT(PaletteShows(), testing::Contains(kBought)) << "the palette offers what it owns";
  // The palette may lay its cells out anew meanwhile, so the cell is looked for at each try.
  const auto boughtCell = [] {
    if (!GameRoot::Instance()) return std::optional<ui::View>();
    for (const StampScrollNode* node : Palette().ScrollContent().Shown()) {
      if (node->Id() == kBought) return std::optional<ui::View>(node->View());
    }
    return std::optional<ui::View>();
  };
  // The palette's cells take their places as the window is drawn.
  app.Draw();
  WaitUntil([&] { return boughtCell() && sight::TapPoint(*boughtCell()).has_value(); },
            kReachPatience);
  app.Tap(*boughtCell());
  WaitUntil([&] { return !peer.StampsHeard().empty(); });
  EXPECT_EQ(peer.StampsHeard().back().PlayerId, TableMode::PlayerId());
  EXPECT_EQ(peer.StampsHeard().back().StampId, kBought);
  EXPECT_EQ(server.Count("Stamp/BuyStamp"), 1);
}

}  // namespace
}  // namespace diraraz
