/*
 * Checks when the button for the remaining cards is offered and what its grid shows. Offered hands
 * the engine state to the manager and reads the button back; a test then opens the grid by tapping
 * and inspects the card faces. The game mode is set through a static call, so the fixture sets it
 * before each test.
 */
#include "session/table_mode.h"
#include "table/field/field_scene.h"

namespace diraraz {
namespace {

class CardWatchTest : public FieldSceneTest {
 protected:
  CardWatchTest() { TableMode::SetMode(GameMode::Online); }

  void GoOut(int playerId) {
    gm.GetPlayer(playerId)->hand = {};
    gm.GetPlayer(playerId)->nextJob = Job::Commoner;
  }

  // The update does more than place the button: it also refreshes a grid that is already open.
  bool Offered(bool finishEffectEnd = true) {
    table.watch.UpdateLayout(gm, finishEffectEnd);
    return table.view.Child("watch").IsShown();
  }

  ui::View Node(int id) const { return app.Find("cards/0/face_" + std::to_string(id)); }
};

TEST_F(CardWatchTest, IsOfferedOnlineFromTheUsersFinishToTheThird) {
  GoOut(1);
  EXPECT_FALSE(Offered());
  // Player 0 is the user. With two players out the button may come, but not before the finish
  // effect has ended.
  GoOut(0);
  EXPECT_FALSE(Offered(false));
  EXPECT_TRUE(Offered());

  gm.roundEnd = true;
  EXPECT_FALSE(Offered());
  gm.roundEnd = false;
  TableMode::SetMode(GameMode::CPU);
  EXPECT_FALSE(Offered());
  TableMode::SetMode(GameMode::Online);
  GoOut(2);
  EXPECT_FALSE(Offered());
}

TEST_F(CardWatchTest, AnOpenGridGreysCardsAsTheyArePlayed) {
  GoOut(0);
  gm.GetPlayer(1)->hand.Add(kSpadeThree);
  ASSERT_TRUE(Offered());
  app.Tap("残り");
  app.Wait(0.5);
  app.Screenshot("card_watch");
  const Vec2 corner = Node(kSpadeThree).Position();
  EXPECT_EQ(Node(CardUtil::GetId(Suit::Spade, 2)).Position().y, corner.y);
  EXPECT_EQ(Node(CardUtil::GetId(Suit::Diamond, 3)).Position().x, corner.x);
  EXPECT_EQ(Node(kSpadeThree).GetText("tint"), "#ffffff");

  // The deal may have put the card into another hand as well, so it is taken from all four. The
  // grid must grey it although the end of the round hides the button.
  for (Player& player : gm.Players()) player.hand.Remove(kSpadeThree);
  gm.roundEnd = true;
  EXPECT_FALSE(Offered());
  EXPECT_EQ(Node(kSpadeThree).GetText("tint"), "#7b7b7b");

  app.Tap("閉じる");
  app.WaitUntil([this] { return !app.Sees("残りのカード"); });
}

TEST_F(CardWatchTest, ADeckWithoutJokersHasNoJokerRow) {
  gm = Deal(0);
  GoOut(0);
  ASSERT_TRUE(Offered());
  app.Tap("残り");
  app.WaitFor("残りのカード");
  EXPECT_FALSE(table.view.Child("jokerContent").IsShown());

  // Its round button is all that it offers, so Enter presses that.
  app.Settle();
  app.PressEnter();
  app.WaitUntil([this] { return !app.Sees("残りのカード"); });
}

}  // namespace
}  // namespace diraraz
