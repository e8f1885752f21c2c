#include <gtest/gtest.h>

#include "platform/scene/app.h"
#include "support/title.h"

namespace diraraz {
namespace {

TEST(StartUpJourney, EscapeClosesADialogAndThenAsksToQuit) {
  Driver app;
  ReachQuietTitle(app);
  app.Screenshot("title_offline");
  app.Tap("設定");
  app.Wait(0.3);
  app.PressEscape();
  app.Wait(0.3);
  app.PressEscape();
  app.Wait(0.3);
  app.Screenshot("title_quit");
  app.Tap("終了する");
  EXPECT_TRUE(App::IsQuitting());
}

}  // namespace
}  // namespace diraraz
