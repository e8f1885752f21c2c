#include <gmock/gmock.h>

#include "foundation/scenes/scene_change.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

TEST(TitleWithoutTools, HasNoWayToTheDevelopersTools) {
  TestServer server;
  Driver app({.launch = server.Launch()});
  ReachQuietTitle(app);
  EXPECT_FALSE(app.Sees("メンテ再現"));
  EXPECT_FALSE(app.Sees("デバッグ設定"));

  // Even reached by code, the settings show nothing.
  SceneChange::FadeInOut(SceneName::DebugSetting);
  app.WaitForScene("DebugSetting");
  app.Settle();
  EXPECT_FALSE(app.Sees("続きから再現"));
}

}  // namespace
}  // namespace diraraz
