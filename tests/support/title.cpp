#include "support/title.h"

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"

namespace diraraz {
namespace {

// Longer than one pop-up takes to close and the next to open.
constexpr double kQuietSeconds = 0.5;
constexpr int kMostPopUps = 10;

}  // namespace

void ReachQuietTitle(Driver& app) {
  app.WaitUntil(
      [] { return SceneChange::IsCurrent(SceneName::Title) && !SceneChange::IsActive(); });
  for (int dismissed = 0; dismissed <= kMostPopUps; ++dismissed) {
    app.Wait(kQuietSeconds);
    if (!DialogOpenClose::AnyOpen()) {
      // The beginner card opens by itself at the visit after the welcome's, which journeys about
      // something else take as done.
      if (SaveData::TutorialGuidance.Get()) SaveData::MissionCardForceOpenSave.Set(1);
      return;
    }
    app.PressEscape();
  }
  throw std::runtime_error("A pop-up of the title does not close");
}

void TapScoreAttackTile(Driver& app) {
  app.WaitUntil([&] { return app.Find("limit").GetText("skin") == "bt_6_1"; });
  app.TapAndSettle("スコアアタック");
}

void RevisitTitle(Driver& app) {
  SceneChange::FadeInOut(SceneName::Title);
  app.Wait(1);
}

}  // namespace diraraz
