#include "table/game_root.h"

#include "services/analytics/google_analytics.h"
#include "table/results/endless_state.h"

namespace diraraz {

GameRoot::GameRoot() : Singleton(this) {
  ruleManager.SetTableActions({
      .startsAfresh = [] { return TableMode::OnlineMode() || EndlessState::Get().IsEndlessMode; },
      .isEndlessModeResetCaution = [] { return EndlessState::Get().IsEndlessModeResetCaution; },
      .retry = [this] { dirarazManager.exits.CPURetry(); },
      .restartAfterCaution =
          [] {
            EndlessState::Get().IsEndlessModeResetCaution = false;
            TableExits::StartCPU();
          },
  });
}

void GameRoot::Start() {
  GoogleAnalyticsScreenGame::LogScreen();

  // An online table is built when its room has sent the round.
  if (TableMode::OnlineMode()) return;
  if (dirarazManager.Init()) dirarazManager.SetUp();
}

}  // namespace diraraz
