/*
 * Checks the packs of played cards on the field: how they are spread, turned and darkened, where
 * they land, and how they are cleared, covered by thrown cards, lit up and lined up. Each test
 * takes cards from the fixture's table by id, hands them to table.ba and lets the app run for as
 * long as the motion needs. Positions, faces and covers are then read from the views, so a wait
 * that is too short would catch the cards on their way.
 */
#include <cmath>
#include <numeric>

#include "platform/scene/clock.h"
#include "table/field/field_scene.h"

namespace diraraz {
namespace {

using BaControllerTest = FieldSceneTest;

constexpr int kUser = 0;
constexpr int kOpponent = 1;

float X(const Card* card) { return card->View().Position().x; }
// Goes by the name of the picture being shown, so it tells which side is up at this moment, even
// halfway through a motion.
bool ShowsFace(const Card* card) {
  return card->View().GetText("picture").find("face") != std::string::npos;
}

TEST_F(BaControllerTest, APackIsCentredAndClosesUpBeyondSevenCards) {
  // Seven cards span 6 * 16 = 96 units and eight span 7 * 14 = 98, so the pack hardly widens
  // beyond seven.
  for (const auto& [count, spacing] : {std::pair{2, 16.0f}, {7, 16.0f}, {8, 14.0f}}) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), 0);
    const CardList cards = table.Take(ids);
    table.ba.AddBa(cards, kUser, true);
    app.Wait(0.4);
    EXPECT_FLOAT_EQ(X(cards[1]) - X(cards[0]), spacing);
    EXPECT_FLOAT_EQ(X(cards.front()), -X(cards.back()));
  }
}

TEST_F(BaControllerTest, APlayDarkensThoseBelowAndOnlyAnOpponentsCardsTurnOver) {
  const CardList cards = table.Take({8, 20, 33});
  for (Card* card : cards) card->SetBack(card->Id(), nullptr);
  // Dark from the start, so the check below shows that being played lights a card up again.
  cards[1]->Cover(true);

  table.ba.AddBa({cards[0]}, kUser, true);
  table.ba.AddBa({cards[1]}, kOpponent, true);
  // A pack of player -1 lies in the very middle without a tilt. It neither turns over nor darkens
  // the pack below, which is why the second card stays lit.
  const CardPack& blind = table.ba.AddBa({cards[2]}, -1, false);
  app.Wait(0.4);

  EXPECT_TRUE(cards[0]->IsCover());
  EXPECT_FALSE(cards[1]->IsCover());
  EXPECT_FALSE(ShowsFace(cards[0]));
  EXPECT_TRUE(ShowsFace(cards[1]));
  EXPECT_FALSE(ShowsFace(cards[2]));
  EXPECT_EQ(blind.View().Position(), Vec2{});
  EXPECT_EQ(blind.View().Rotation(), 0);
}

TEST_F(BaControllerTest, EachPackLandsInTheEllipseAndApartFromTheLast) {
  PackScatter scatter;
  Vec2 last = scatter.GetNextPosition();
  float lastTilt = scatter.GetNextRotate();
  for (int i = 0; i < 500; ++i) {
    const Vec2 next = scatter.GetNextPosition();
    const float tilt = scatter.GetNextRotate();
    // Divided by the half axes 12 and 4.5, a point on the edge has length 1; the rest is room for
    // rounding.
    ASSERT_LE(std::hypot(next.x / 12, next.y / 4.5f), 1.001f);
    ASSERT_GT(std::hypot(next.x - last.x, next.y - last.y), 7.5f);
    ASSERT_LE(std::abs(tilt), 8);
    ASSERT_GT(std::abs(tilt - lastTilt), 4);
    // Each draw is held only against the one before it, so a pack may land where an earlier one
    // lies.
    last = next;
    lastTilt = tilt;
  }
}

TEST_F(BaControllerTest, ClearingFlowsEveryCardAndUsesThePacksAgain) {
  // With no pack on the field, all of these must pass without effect.
  table.ba.Cut();
  table.ba.Refresh();
  table.ba.Alignment();
  EXPECT_FALSE(table.ba.LastPackEffect());

  const CardList cards = table.Take({4, 9});
  const CardPack& first = table.ba.AddBa({cards[0]}, kUser, true);
  table.ba.AddBa({cards[1]}, kOpponent, true);
  app.Wait(0.4);
  table.ba.Cut();
  // The cards are still flowing away, but from the cut on there is no last pack to light up.
  EXPECT_FALSE(table.ba.LastPackEffect());
  app.Wait(0.3);
  table.ba.Refresh();

  for (const Card* card : cards) {
    EXPECT_EQ(card->Content(), table.view.Child("nagareContent"));
    EXPECT_EQ(card->View().Alpha(), 0);
  }
  // The addresses are compared: the pack object itself is used again, so a reference kept beyond
  // Refresh would show a later play.
  EXPECT_EQ(&table.ba.AddBa(table.Take({12}), kUser, true), &first);
}

TEST_F(BaControllerTest, ThrownCardsShowOverThePlayAndThenLeaveAlone) {
  const CardList played = table.Take({28, 30});
  const CardList thrown = table.Take({1, 6});
  table.ba.AddBa(played, kUser, true);
  const RoutineHandle throwing = table.ba.Throw(thrown, kOpponent);
  app.Wait(0.6);
  app.Screenshot("field_throw");
  EXPECT_EQ(table.TimesPlayed(Sound::Name::card_effect), 1);

  // The throw still runs after 1.5 seconds and has ended after 1.7.
  app.Wait(0.9);
  EXPECT_TRUE(throwing.IsRunning());
  app.Wait(0.2);
  EXPECT_FALSE(throwing.IsRunning());
  EXPECT_EQ(thrown[1]->View().Alpha(), 0);
  EXPECT_EQ(played[1]->View().Alpha(), 1);
  EXPECT_FALSE(played[1]->IsCover());
  EXPECT_FALSE(table.ba.LastPackEffect());
}

TEST_F(BaControllerTest, TheLastPackLightsUpUnlessTheUserSkips) {
  table.ba.AddBa(table.Take({4, 5, 7}), kOpponent, true);
  table.ba.AddBa(table.Take({20, 22, 52}), kUser, true);
  table.skipping = true;
  // Skipping leaves the answer as it is and only drops the show, so true does not mean that
  // anything plays.
  EXPECT_TRUE(table.ba.LastPackEffect());
  app.Wait(0.4);
  EXPECT_EQ(table.TimesPlayed(Sound::Name::card_effect), 0);

  table.skipping = false;
  EXPECT_TRUE(table.ba.LastPackEffect());
  app.Wait(0.25);
  app.Screenshot("field_pack_effect");
  EXPECT_EQ(table.TimesPlayed(Sound::Name::card_effect), 1);
  EXPECT_EQ(app.Find("boardPackEffect").Size(), (Vec2{96, 90}));
}

TEST_F(BaControllerTest, AlignmentEndsOnTheDiagonalEvenAfterOneLongFrame) {
  std::vector<ui::View> packs;
  for (const int id : {2, 17, 39})
    packs.push_back(table.ba.AddBa(table.Take({id}), kUser, true).View());
  table.ba.Alignment();
  // Ten times 0.2 makes each step 2 seconds long, so the motion has to stop at its goal instead of
  // shooting past it.
  Time::SetScale(10);
  app.SetFrameLength(0.2);
  app.Step(2);

  for (int i = 0; i < 3; ++i) {
    // The packs stand at about -13.3, 0 and 13.3, with y the opposite of x.
    const float x = 40.0f / 3 * static_cast<float>(i - 1);
    EXPECT_NEAR(packs[i].Position().x, x, 0.01);
    EXPECT_NEAR(packs[i].Position().y, -x, 0.01);
    // A pack may end after a full turn, so 360 degrees counts as upright as well.
    EXPECT_NEAR(std::remainder(packs[i].Rotation(), 360.0f), 0, 0.01);
  }
  app.Screenshot("field_aligned");
}

}  // namespace
}  // namespace diraraz
