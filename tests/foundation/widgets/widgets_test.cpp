/*
 * Tries small screen helpers on one test screen: a pool of reusable views, the ripple left by a
 * tap, the receiver of an animation's end and a turning decoration. The driver supplies frames and
 * taps, so whatever takes time is checked after stepping or waiting.
 */
#include <gtest/gtest.h>

#include "foundation/widgets/animation_event_receiver.h"
#include "foundation/widgets/object_pool.h"
#include "foundation/widgets/rotate_obje.h"
#include "foundation/widgets/tap_anime_controller.h"
#include "support/driver.h"
#include "support/sight.h"

namespace diraraz {
namespace {

class WidgetsTest : public testing::Test {
 protected:
  Driver app_{{.boot = [] {}}};
  ui::Screen view_{"tests/foundation/widgets/Widgets.qml"};
  ObjectPool<ui::View> pool_{view_.Template("chip"), view_.Child("free")};
};

TEST_F(WidgetsTest, APoolReusesTheFirstFreeInstance) {
  ui::View& first = pool_.GetObject();
  ui::View& second = pool_.GetObject();
  EXPECT_EQ(first.Position(), Vec2{});

  first.SetActive(false);
  EXPECT_EQ(pool_.ActiveObjeList(), std::vector{&second});
  EXPECT_EQ(&pool_.GetObject(), &first);

  pool_.Clear();
  EXPECT_TRUE(pool_.ActiveObjeList().empty());
  first.Destroy();
  // The destruction needs frames to take effect. After them the pool must have dropped the first
  // instance and hand out the second; the reference first is no longer valid.
  app_.Step(2);
  EXPECT_EQ(&pool_.GetObject(), &second);
}

TEST_F(WidgetsTest, APoolFindsTheNearestAngle) {
  for (const float angle : {0.F, 80.F, 100.F, 350.F}) pool_.GetObject().SetRotation(angle);
  // Frees the four views but leaves their angles, which the search goes by.
  pool_.Clear();
  EXPECT_EQ(pool_.GetObjectNearZ(95).Rotation(), 100);
  EXPECT_EQ(pool_.GetObjectNearZ(1).Rotation(), 0);
  // The views at 100 and 0 are in use by now. Of the other two, 80 is 79 away and 350 is 349 away,
  // as the plain difference counts and not the way round the circle.
  EXPECT_EQ(pool_.GetObjectNearZ(1).Rotation(), 80);
}

TEST_F(WidgetsTest, APoolLeavesPlacingToAColumn) {
  ObjectPool<ui::View> rows(view_.Template("chip"), view_.Child("column"));
  EXPECT_EQ(rows.GetObject().GetFloat("x"), 0);
}

TEST_F(WidgetsTest, EveryClickLeavesARippleForAMoment) {
  const TapAnimeController controller;
  for (const float x : {-100.F, 0.F, 100.F}) {
    app_.TapAt({x, 50});
    app_.Step(4);
  }
  EXPECT_EQ(app_.Find("tapAnime").CanvasPosition(), (Vec2{100, 50}));
  app_.Screenshot("tap_ripple");

  TapAnimeController::SetActive(false);
  app_.TapAt({});
  // Still three: the tap after switching off adds no ripple, while those already running are left
  // to finish.
  EXPECT_EQ(sight::WithName("tapAnime").size(), 3);
  app_.Wait(1);
  EXPECT_TRUE(sight::WithName("tapAnime").empty());
}

TEST_F(WidgetsTest, AReceiverShowsItsItemAndReportsTheEnd) {
  AnimationEventReceiver receiver(view_.Child("indicator"));
  std::string finished;
  receiver.SetFinishAction([&] { finished += "replaced"; });
  receiver.SetFinishAction([&] { finished += "latest"; });

  receiver.StartAnimation("Open");
  EXPECT_TRUE(receiver.view.IsActive() && receiver.IsAnimation());
  app_.Wait(0.5);
  EXPECT_FALSE(receiver.IsAnimation());
  // The actions append, so running both would give "replacedlatest".
  EXPECT_EQ(finished, "latest");
}

TEST_F(WidgetsTest, ADecorationTurnsClockwise) {
  const ui::View& chip = pool_.GetObject();
  // Nothing is called on this object: its existence is enough to turn the chip.
  const RotateObje turning(chip);
  app_.Wait(2);
  EXPECT_NEAR(chip.Rotation(), 270, 1);
}

}  // namespace
}  // namespace diraraz
