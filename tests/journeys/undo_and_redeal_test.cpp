// The two extras of single play that a rewarded video pays for.
#include <gmock/gmock.h>

#include "platform/scene/main_thread.h"
#include "platform/sdk/local/sdk_script.h"
#include "support/single_game.h"
#include "support/test_server.h"
#include "support/title.h"
#include "table/extras/more_shuffle_status.h"

namespace diraraz {
namespace {

// Indexed by player id, with the user as player 0. The tests name cards from the first hand, ♠4
// and ♠A as plays and ♣Q ♠A as the two best, so a change here changes what they expect.
const Hands kHands = {"♠4 ♥6 ♠9 ♣Q ♠A", "♣5 ♣7 ♥9 ♦Q ♣10", "♥3 ♦6 ♦9 ♥Q ♦10", "♣3 ♦5 ♠7 ♠Q ♣6"};

class VideoExtras : public testing::Test {
 protected:
  // Needs the offer's dialog to be open already. A new table takes the place of the present one,
  // so a reference into the old engine must not be kept across this call.
  void WatchVideo() {
    game.app.Tap("動画を見る");
    game.WaitForNextTable();
  }

  // The video covers the screen for a while after its reward.
  void WaitForTurn() {
    game.app.WaitUntil([&] { return game.app.CanTap("メニュー"); });
    game.WaitForTurn();
  }

  // Declared before the game, whose initialiser calls Launch() on it; the game is also destroyed
  // first.
  TestServer server;
  SingleGame game{{.launch = server.Launch()}};
};

TEST_F(VideoExtras, UndoReturnsToJustBeforeTheUsersLastPlay) {
  game.Resume(MakeRecord(kHands));
  game.WaitForTurn();
  game.app.Tap("一手戻す");
  // Gives a dialog the time to open, so that its absence means something.
  game.app.Wait(1);
  EXPECT_FALSE(game.app.Sees("動画を見る")) << "there is nothing to take back";

  game.Play("♠4");
  game.WaitForTurn();
  // A copy, as the table behind Engine() is replaced after the video. It is taken with ♠4 and its
  // answers already played, so the undo has to drop ♠A and what followed but keep those moves.
  const GM before = game.Engine();
  game.Play("♠A");
  game.WaitForTurn();
  game.app.Tap("一手戻す");
  game.app.Wait(1);
  game.app.Screenshot("table_undo");
  WatchVideo();

  WaitForTurn();
  EXPECT_EQ(game.Engine().board.reproductionData, before.board.reproductionData);
  EXPECT_EQ(game.Engine().receiver, before.receiver);
  EXPECT_EQ(server.Count("Video/UseRedo"), 1);
  game.PlayRound();
}

TEST_F(VideoExtras, WithoutAVideoNothingChanges) {
  SdkScript::Get().fill = false;
  game.app.AllowError("no fill");
  game.Resume(MakeRecord(kHands));
  // A weak reference tells whether this very table lives on: it would be empty had the failed
  // video led to a new one.
  const Weak<GameRoot> table = GameRoot::Instance();
  game.app.Tap("配り直し");
  game.app.Tap("動画を見る");
  game.app.WaitFor("通信エラー");
  game.app.Wait(3);
  EXPECT_TRUE(table);
  EXPECT_EQ(GetMoreShuffleStatus(), MoreShuffleStatus::Unused);
}

TEST_F(VideoExtras, ARedealPassesTheHandsOnAndForgetsTheComputersMoves) {
  KyokuInit record = MakeRecord(kHands);
  // Player 1 gets order 0, player 2 gets 1, player 3 gets 2 and the user (0 + 3) % 4 = 3. The
  // computers thus make three moves before the user's first turn, which gives the redeal something
  // to forget.
  for (Player& player : record.player) player.startOrder = (player.playerId + 3) % 4;
  game.Resume(record);
  game.WaitForTurn();
  ASSERT_EQ(game.Engine().board.reproductionData.size(), 3);
  game.app.Wait(1);
  game.app.Screenshot("table_extras");
  game.app.Tap("配り直し");
  game.app.Wait(1);
  game.app.Screenshot("table_redeal");
  WatchVideo();

  for (int id = 0; id < 4; ++id) {
    // Each player takes the next one's original hand: the user gets kHands[1] and player 3 gets
    // kHands[0]. Whole hands also show that the cards already played came back. The check stands
    // before WaitForTurn, since computers may play from these hands until then.
    EXPECT_EQ(game.Engine().GetPlayer(id)->hand, Hand::From(Cards(kHands[(id + 1) % 4])));
  }
  WaitForTurn();
  EXPECT_FALSE(game.app.Sees("配り直し"));
  EXPECT_EQ(server.Count("Video/UseShuffle"), 1);
  game.PlayRound();
}

TEST_F(VideoExtras, TheRedealIsOfferedEachRoundUntilItIsDeclined) {
  game.Resume(MakeRecord({"♠4 ♠K", "♣3 ♦3"}));
  game.app.Tap("配り直し");
  // Closing the dialog is not declining: the button stays until the user plays a card, and returns
  // in the next round. Only the other answer, below, withdraws it for the following round too.
  game.app.Tap("閉じる");
  game.app.Wait(1);
  EXPECT_TRUE(game.app.CanTap("配り直し"));
  game.Play("♠4");
  EXPECT_FALSE(game.app.Sees("配り直し"));

  game.PlayRound();
  game.NextRound();
  game.app.Tap("配り直し");
  game.app.Tap("今回は使わない");
  game.app.Wait(1);
  EXPECT_FALSE(game.app.Sees("配り直し"));

  game.PlayRound();
  game.NextRound();
  game.WaitForTurn();
  EXPECT_FALSE(game.app.Sees("配り直し"));
}

// The great poor's two best cards stand raised for the exchange, but do not go by themselves while
// a new deal is still on offer.
class PoorWithARedealOnOffer : public VideoExtras {
 protected:
  void SetUp() override {
    game.Resume(MakeRecord(kHands, {{RuleType::CardChengeMaster, 1}},
                           {Job::GreatPoor, Job::GreatMillionaire, Job::Poor, Job::Millionaire}));
    game.app.WaitFor("交換");
    // Long enough for an exchange that went by itself to show, before the state is checked.
    game.app.Wait(3);
    EXPECT_EQ(game.User().Selected(), Hand::From(Cards("♣Q ♠A")));
    EXPECT_TRUE(game.app.CanTap("配り直し"));
    EXPECT_EQ(game.Engine().state, GM::State::ChangeCardWait);
  }
};

TEST_F(PoorWithARedealOnOffer, GivesTheCardsOnlyWhenTheUserExchanges) {
  game.app.Screenshot("table_poor_exchange_with_redeal");
  game.app.Tap("交換");
  WaitForTurn();
  EXPECT_FALSE(game.app.Sees("配り直し"));
  // The user has not played yet, so only the exchange can have taken ♠A.
  EXPECT_FALSE(game.Engine().GetPlayer(0)->hand.Contains(Cards("♠A").front()));
  game.PlayRound();
}

// The only cards that can go stay raised: nothing offers to clear them, and a tap leaves them.
TEST_F(PoorWithARedealOnOffer, KeepsTheOnlyExchangeRaised) {
  EXPECT_FALSE(game.app.Sees("選択解除"));
  // One card that is raised and one that is not: neither tap may change the selection.
  for (const char* card : {"♠A", "♠4"}) {
    game.User().TapCard(Cards(card).front());
    game.app.Wait(1);
    EXPECT_EQ(game.User().Selected(), Hand::From(Cards("♣Q ♠A"))) << card;
    EXPECT_TRUE(game.app.CanTap("交換")) << card;
  }
}

TEST_F(PoorWithARedealOnOffer, MayTakeTheNewDealInstead) {
  game.app.Tap("配り直し");
  WatchVideo();
  EXPECT_EQ(GetMoreShuffleStatus(), MoreShuffleStatus::Redealt);
  WaitForTurn();
  EXPECT_EQ(server.Count("Video/UseShuffle"), 1);
  game.PlayRound();
}

// Meant for the sanitizers: the table goes away while a search runs on another thread.
TEST_F(VideoExtras, ATableCanEndWhileAStrongComputerThinks) {
  // Returns in the middle of a search, on a computer's turn, with the user's hand below 13 cards.
  // The engine is fetched anew at each try, and lag is allowed only once the user's turn has come.
  const auto untilItThinks = [&] {
    game.app.WaitUntil([&] { return game.app.CanTap("メニュー"); });
    game.WaitForTurn();
    game.app.AllowLag(true);
    game.PlayUntil([&] {
      const GM& gM = game.Engine();
      return Busy::Any() && gM.CurrentPlayer()->playerId != 0 && gM.GetPlayer(0)->hand.size() < 13;
    });
  };
  // With the clock running free, a search may also miss its time.
  game.app.AllowError("re == null");
  game.Start({{RuleType::CPULevel, 2}, {RuleType::BlindCard, 2}});

  // The table is left in three ways, each during a search: replaced by an undo, interrupted for
  // the title, and closed with the whole app.
  untilItThinks();
  game.app.Tap("一手戻す");
  WatchVideo();

  untilItThinks();
  game.Choose("中断する");
  game.app.WaitForScene("Title");
  game.app.AllowLag(false);
  ReachQuietTitle(game.app);
  game.Resume();

  untilItThinks();
  game.app.Quit();
}

}  // namespace
}  // namespace diraraz
