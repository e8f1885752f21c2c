/*
 * Opens the way from the title into the score attack. LoadEvent waits for registration and loads
 * the event, which lights the tile; a press then runs the check for a saved game and leads to that
 * game or to the home.
 */
#include "lobby/limit/limit_title_manager.h"

#include "foundation/scenes/scene_change.h"
#include "lobby/limit/limit_util.h"
#include "platform/scene/clock.h"
#include "server/user_custom.h"
#include "session/table_mode.h"

namespace diraraz {

LimitTitleManager::LimitTitleManager(const ui::View& view)
    : limitReproductionCheckDialog(view.Child("limitResumeQuestion"),
                                   TriangleButton::Of(view.Child("limit"))) {
  view.Button("limit").OnClick(*this, [this] { TryLimitHome(); });
}

namespace {

// On the first run the title opens while the player's registration is still under way.
constexpr double kLongestRegistrationWait = 10;

}  // namespace

void LimitTitleManager::Start() { StartRoutine(LoadEvent()); }

Routine LimitTitleManager::LoadEvent() {
  const double deadline = Time::Unscaled() + kLongestRegistrationWait;
  // The wait ends with registration or after 10 seconds, whichever is first. An unregistered
  // player's GetLimit then reports failure at once and the tile stays unlit.
  co_await Until([deadline] { return UserCustom::IsRegistered() || Time::Unscaled() >= deadline; });
  LimitUtil::GetLimit(*this, [this](bool loaded) {
    if (loaded && LimitUtil::LimitActive()) limitReproductionCheckDialog.SetUp();
  });
}

void LimitTitleManager::TryLimitHome() {
  if (!LimitUtil::LimitActive()) return;
  limitReproductionCheckDialog.Check([](bool resume) {
    if (!resume) return SceneChange::FadeInOut(SceneName::LimitHome);
    TableMode::SetMode(GameMode::Limit);
    SceneChange::FadeInOut(SceneName::Game);
  });
}

}  // namespace diraraz
