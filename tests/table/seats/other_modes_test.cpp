// What the seats do differently in a tutorial and online.
#include "platform/scene/clock.h"
#include "session/table_mode.h"
#include "support/sight.h"
#include "table/online/online_game_manager.h"
#include "table/seats/seat_bench.h"

namespace diraraz {
namespace {

using TutorialSeat = SeatTest;

TEST_F(TutorialSeat, OnlyTheScriptedMoveCanBeMadeAndNobodyThinks) {
  TableMode::SetMode(GameMode::Tutorial);
  // Keeps the moves of exactly two cards. Of this hand that leaves the pair of fives, so the ♦3 is
  // covered although it could otherwise be led.
  user.SetCommandFilter([](std::vector<Command> offer, int) {
    std::erase_if(offer, [](const Command& move) { return move.data.size() != 2; });
    return offer;
  });
  user.CardDragActive(false);
  Deal({.hands = {"♦3 ♠5 ♥5", "♠6 ♥6 ♠K"}});
  EXPECT_EQ(Uncovered(), Cards("♠5 ♥5"));

  const Vec2 five = hand.IndexOf(Cards("♠5").front());
  // Far enough up to play a card if dragging were on.
  app.Drag(five, five + Vec2{0, 300}, 40);
  EXPECT_TRUE(bench.userMoves.empty());
  app.Tap("出す");
  app.Wait(10);
  // A computer that thought would have played well within the ten seconds; it still holds all
  // three cards.
  EXPECT_EQ(bench.seats.All()[1]->Hand().size(), 3);
}

// The user's seat in an online game, where moves leave through actionSend. Each one is noted in
// sent with its flag: true for a selection sent ahead, false for the move really played.
class OnlineSeat : public SeatTest {
 protected:
  OnlineSeat() {
    TableMode::SetMode(GameMode::Online);
    Card::SetOrderByRandomIds(kMaxCardNum);
    user.actionSend.Subscribe(
        bench, [this](const Command& move, bool sub) { sent.emplace_back(move.Cards(), sub); });
  }

  void DealFirstRound() { Deal({.hands = {"♦3 ♠5 ♥9 ♣J ♠2", "♠6 ♥6 ♠K", "♠7 ♥7 ♣K", "♠8 ♥8 ♥K"}}); }

  // A room's report on one player. By default the turn has 3.5 seconds of its own before the
  // reserve is touched.
  static RoomMember Member(bool myTurn, float reserve, ConnectType type = ConnectType::Connect,
                           float onePlay = 3.5f) {
    return {.gameStatus = GameStatus{.isMyTurn = myTurn,
                                     .onePlayLifeTime = onePlay,
                                     .reserveLifeTime = reserve,
                                     .connectType = type}};
  }

  std::vector<std::pair<Hand, bool>> sent;
};

TEST_F(OnlineSeat, SendsASettledSelectionAheadAndLeavesTheEngineAlone) {
  DealFirstRound();
  TapCards("♠5");
  // Cleared again before it could settle, so the ♠5 never appears in sent.
  app.Tap("選択解除");
  app.Wait(1);
  TapCards("♥9");
  app.Wait(1);
  app.Tap("出す");
  app.Wait(1);
  EXPECT_EQ(sent, (decltype(sent){{Cards("♥9"), true}, {Cards("♥9"), false}}));
  EXPECT_TRUE(bench.userMoves.empty());

  // Once the move is sent the hand stops asking, although the engine has not moved; a reconnection
  // makes it ask again.
  EXPECT_FALSE(hand.IsAsked());
  user.OnlineReconnectAction();
  EXPECT_TRUE(hand.IsAsked());
}

TEST_F(OnlineSeat, WaitsForTheOthersAfterTheExchange) {
  Deal({.hands = {"♦3 ♠5 ♥9", "♠6 ♥6 ♠K"}, .jobs = {Job::GreatMillionaire, Job::GreatPoor}});
  hand.PlayAnyMove();
  app.Wait(0.5);
  app.Screenshot("seats_exchange_wait");
  EXPECT_TRUE(app.Sees("待っています"));
  // Nothing in the hand ends the wait; the message stays until this call.
  user.CardChangeFinishAction();
  app.Wait(0.5);
  EXPECT_FALSE(app.Sees("待っています"));
}

TEST_F(OnlineSeat, ATurnDrawsOnTheReserveUpToItsLimit) {
  DealFirstRound();
  const LifeTimeGauge& gauge = *user.OnlineInfo().lifeTimeGauges.front();
  user.OnlineInfo().SetUpdate(Member(true, 20));
  // Game time now runs three times as fast, yet the gauge below follows the unscaled seconds of
  // Wait.
  Time::SetScale(3);
  app.Wait(1);
  app.Screenshot("seats_online");
  app.Wait(4);
  // Five seconds have passed: the turn's own time took the first 3 and the reserve gave 2 of its
  // 20.
  EXPECT_NEAR(gauge.ReserveLifeTime(), 18, 0.05);
  // The 4.5 is what this turn may still draw, from 18 down to 13.5.
  EXPECT_NEAR(app.Find("reserve").GetFloat("fill"), 4.5 / 9.5, 0.01);
  app.Wait(10);
  // Ten more seconds would take the reserve to 8, but a turn may draw no more than 6.5 of it.
  EXPECT_NEAR(gauge.ReserveLifeTime(), 13.5, 0.05);
  // While the room waits, it reports the turn again, its turn time spent and its reserve drawn:
  // the turn has had its share, and the figure holds what is left.
  user.OnlineInfo().SetUpdate(Member(true, 13.5f, ConnectType::Connect, 0));
  app.Wait(10);
  EXPECT_NEAR(gauge.ReserveLifeTime(), 13.5, 0.05);
  EXPECT_TRUE(app.Sees("13.50"));

  // The turn is over and the room reports 0.6 more than the gauge holds. The gain is shown
  // briefly, and the figure becomes 13.5 + 0.6 = 14.1.
  user.OnlineInfo().SetUpdate(Member(false, gauge.ReserveLifeTime() + 0.6f));
  EXPECT_TRUE(app.Sees("+0.60"));
  app.Wait(0.6);
  EXPECT_FALSE(app.Sees("+0.60"));

  EXPECT_TRUE(app.Sees("14.1"));
  // Being late hides the figure altogether.
  OnlineGameManager::SetLate(true);
  app.Step();
  EXPECT_FALSE(app.Sees("14.1"));
}

TEST_F(OnlineSeat, ShowsWhoIsAwayAndMutesStamps) {
  DealFirstRound();
  PlayerControllerBase& remote = *bench.seats.All()[3];
  hand.PlayAnyMove();
  remote.SetUpdate(Member(false, 20, ConnectType::Disconnect));
  // The notice comes about a second after the report, so a short break in the connection does not
  // show.
  app.Wait(0.9);
  EXPECT_FALSE(app.Sees("離席中"));
  app.Wait(0.2);
  EXPECT_TRUE(app.Sees("離席中"));

  remote.SetStampMuteButton(true);
  app.Tap(remote.View().Child("muteButton"));
  EXPECT_TRUE(OnlineGameManager::GetStampMutePlayer(3));
  EXPECT_TRUE(app.Sees("スタンプＯＦＦ"));
  const ui::View message = remote.View().Child("muteMessage");
  for (const char* part : {"count", "plate", "muteButton"}) {
    EXPECT_FALSE(sight::DrawsOver(message, remote.View().Child(part))) << part;
  }
  app.Screenshot("seats_online_away");
  app.Wait(2);
  EXPECT_FALSE(app.Sees("スタンプＯＦＦ"));
}

}  // namespace
}  // namespace diraraz
