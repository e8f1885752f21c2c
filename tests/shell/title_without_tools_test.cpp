#include <gmock/gmock.h>

#include "foundation/scenes/scene_name.h"
#include "platform/scene/scenes.h"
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

  // Not even code can reach the settings: the build has no such scene.
  EXPECT_FALSE(Scenes::IsRegistered(std::string(ToString(SceneName::DebugSetting))));
}

}  // namespace
}  // namespace diraraz
