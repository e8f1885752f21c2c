#include "table/game_root.h"

#include "services/analytics/google_analytics.h"
#include "shell/tutorial/tutorial_manager.h"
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

GameRoot::~GameRoot() = default;

void GameRoot::Start() {
  GoogleAnalyticsScreenGame::LogScreen();
  stampSelectManager.SetEnable(StampSelectManager::Active());

  // An online table is built when its room has sent the round.
  if (!TableMode::OnlineMode()) StartRoutine(OpenTable());
}

Routine GameRoot::OpenTable() {
  if (TableMode::TutorialMode()) {
    tutorialManager =
        std::make_unique<TutorialManager>(view_, dirarazManager, reserveCommandManager);
    co_await tutorialManager->SetUp();
  }
  if (dirarazManager.Init()) dirarazManager.SetUp();
}

}  // namespace diraraz
