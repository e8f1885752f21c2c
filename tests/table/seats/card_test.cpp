/*
 * Checks the movement of a single card and the arithmetic beneath it, without dealing a game.
 * OneCard puts one card into the bench's field, starts moves on it and reads its picture, breadth,
 * position and alpha as time passes. The easing and fan tests call their functions directly with
 * plain numbers.
 */
#include <gmock/gmock.h>

#include "table/seats/seat_bench.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class OneCard : public SeatTest {
 protected:
  OneCard() {
    card.SetBack(7, nullptr);
    card.SetContent(field);
    app.Wait(0.5);
  }

  ui::Node field = bench.view.Child("field");
  Card card{bench.view.Template("card").Instantiate(field)};
};

TEST_F(OneCard, FlipsHalfwayAndEndsOnItsFaceEvenIfSentElsewhere) {
  card.MoveStart({100, 0}, MoveType::BackToFront);
  app.Wait(0.1);
  EXPECT_THAT(card.View().GetText("picture"), HasSubstr("back"));
  // The card narrows before the picture changes, so the back is still there at less than half the
  // breadth.
  EXPECT_LT(card.View().GetFloat("breadth"), 0.5);

  // Sent on in the middle of the flip, by a move that asks for none: the place is the new one, yet
  // the flip still has to finish.
  card.MoveStart({0, 50});
  app.Wait(0.35);
  EXPECT_THAT(card.View().GetText("picture"), EndsWith("face_7"));
  EXPECT_EQ(card.View().GetFloat("breadth"), 1);
  EXPECT_EQ(card.View().Position(), (Vec2{0, 50}));
}

TEST_F(OneCard, StaysDownWhenSelectedAndDeselectedInOneFrame) {
  card.Select(true);
  card.Select(false);
  app.Wait(0.5);
  EXPECT_EQ(card.View().Position(), Vec2{});
}

TEST_F(OneCard, JumpsAndCompletesAtOnceDuringAReplay) {
  Card::SetActiveAnimation(false);
  int completions = 0;
  card.MoveStart({100, 0});
  card.FadeOut(0.2f, [&] { ++completions; });
  EXPECT_EQ(card.View().Position(), (Vec2{100, 0}));
  // The completion has run inside FadeOut itself, and the later check shows that it does not run
  // again.
  EXPECT_EQ(completions, 1);
  app.Wait(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(card.View().Alpha(), 0);
}

TEST(Easing, RestsOnItsEndAfterALongFrame) {
  for (const EasingType type : {EasingType::CircOut, EasingType::QuintIn, EasingType::Normal}) {
    // The time, 1.0, is far past the duration, 0.3; the result must be exactly 8, with no
    // overshoot.
    EXPECT_EQ(Easing::Get(type, 1.0f, 0.3f, 0, 8), 8);
  }
}

TEST(FanShape, IsCentredAndMakesRoomAfterASelectedCard) {
  EXPECT_THAT(FanShape{}.Angles(1, {0}), ElementsAre(0));
  EXPECT_THAT(FanShape{}.Angles(3, {}), ElementsAre(14.5, 0, -14.5));
  EXPECT_EQ(FanShape{}.Angles(10, {}).front(), 33.75);
  // The step is 12.5 degrees, and the gap after card 2 is twice that, from 6.25 to -18.75. The
  // ends stay at 31.25 either side, so the fan remains centred.
  EXPECT_THAT(FanShape{.selectWide = 2}.Angles(5, {2}),
              ElementsAre(31.25, 18.75, 6.25, -18.75, -31.25));
}

}  // namespace
}  // namespace diraraz
