/*
 * Checks the fade that covers the stage while scenes change. The fixture registers scenes that
 * only note their names, so the list of loaded names shows which changes took place and in what
 * order. The tests step a few frames into a fade and then look at the cover or ask for another
 * scene.
 */
#include "foundation/scenes/scene_change.h"

#include <gtest/gtest.h>

#include "platform/scene/clock.h"
#include "support/driver.h"

namespace diraraz {
namespace {

class SceneChangeTest : public testing::Test {
 protected:
  SceneChangeTest() {
    for (const char* name : {"Title", "Game", "AccountRemove"}) {
      Scenes::Register(name, [this, name] { loaded_.emplace_back(name); });
    }
  }

  static ui::View Cover() { return ui::View(ui::Stage::GetLayer(ui::Layer::Fade)).Child("cover"); }

  Driver app_{{.boot = [] {}}};
  ui::Screen screen_{"tests/kit/DialogSheet.qml"};
  std::vector<std::string> loaded_;
};

TEST_F(SceneChangeTest, LoadsUnderAFullCoverOnRealTime) {
  // Game time stands still, as in a paused game, and the fade has to finish all the same.
  Time::SetScale(0);
  SceneChange::FadeInOut(SceneName::Game);
  EXPECT_FALSE(app_.CanTap("下のボタン"));
  app_.Step(8);
  // Eight frames in, the cover is not yet full, so nothing may load, though taps are blocked from
  // the start.
  EXPECT_TRUE(loaded_.empty());
  app_.Screenshot("scene_fade");

  app_.WaitForScene("Game");
  EXPECT_EQ(Cover().Alpha(), 1);
  app_.WaitUntil([] { return !SceneChange::IsActive(); });
  EXPECT_TRUE(app_.CanTap("下のボタン"));
}

TEST_F(SceneChangeTest, TheFirstSceneStartsCovered) {
  SceneChange::FadeIn(SceneName::Title);
  app_.Step();
  EXPECT_TRUE(SceneChange::IsCurrent(SceneName::Title));
  // There is no fade-out first: the scene loads on the next frame, and the cover is at full
  // strength at once.
  EXPECT_EQ(Cover().Alpha(), 1);
  app_.Wait(1);
  EXPECT_FALSE(Cover().IsActive());
}

TEST_F(SceneChangeTest, OnlyTheLastTargetLoads) {
  SceneChange::FadeInOut(SceneName::Game);
  app_.Step(8);
  // A request made during the fade-out replaces its target, so Game is never loaded.
  SceneChange::FadeInOut(SceneName::Title);
  app_.Wait(2);

  SceneChange::FadeInOut(SceneName::Game);
  app_.Step(8);
  // Loading at once also drops the running fade. The wait that follows would show Game if its load
  // were still pending.
  SceneChange::LoadAtOnce(SceneName::AccountRemove);
  EXPECT_FALSE(SceneChange::IsActive() || Cover().IsActive());
  app_.Wait(2);

  EXPECT_EQ(loaded_, (std::vector<std::string>{"Title", "AccountRemove"}));
}

}  // namespace
}  // namespace diraraz
