/*
 * Connects the parts of the table scene and opens the table in the way that its mode needs. The
 * constructor hands the rules and the results their actions, before Start chooses between two
 * paths. An online table waits for its room's loading result, while the others go through
 * OpenTable, which may first run the tutorial's set-up or the wait for matching.
 */
#include "table/game_root.h"

#include "base/log.h"
#include "foundation/save/save_data.h"
#include "services/analytics/google_analytics.h"
#include "session/table_mode.h"
#include "shell/tutorial/tutorial_manager.h"
#include "table/results/endless_state.h"
#include "table/table_parts.h"

namespace diraraz {

GameRoot::GameRoot() : Singleton(this) {
  ruleManager.SetTableActions({
      .startsAfresh = [] { return TableMode::OnlineMode() || EndlessState::Get().IsEndlessMode; },
      .isEndlessModeResetCaution = [] { return EndlessState::Get().IsEndlessModeResetCaution; },
      .retry = [this] { dirarazManager.exits.CPURetry(); },
      .restartAfterCaution =
          [] {
            // The flag is cleared before the new game starts, so that the caution does not come up
            // again for it.
            EndlessState::Get().IsEndlessModeResetCaution = false;
            TableExits::StartCPU();
          },
  });
  TableResults& results = dirarazManager.Parts().results;
  results.actions.leaveMatching = [this] { matchingGameWaitDialog.Leave(); };
  // Once the wait dialog hides its leave buttons, the results screen must not offer leaving
  // either, so both its action and its dialog go.
  matchingGameWaitDialog.leaveButtonsHidden.Subscribe(*this, [&results] {
    results.actions.leaveMatching = {};
    results.dialogs.HideLeaveMatching();
  });
}

GameRoot::~GameRoot() = default;

MissionBingoManager::Ways GameRoot::MissionWays() {
  // The guidance is looked up when a way is taken and not when the ways are made, so it must exist
  // by then.
  return {.startSingle = [this] { missionGuidance->Single(); },
          .onlineHome = [this] { missionGuidance->OnlineHome(); },
          .toTitle = TableExits::Title};
}

void GameRoot::Start() {
  GoogleAnalyticsScreenGame::LogScreen();
  stampSelectManager.SetEnable(StampSelectManager::Active());

  if (TableMode::OnlineMode()) {
    OpenOnlineTable();
  } else {
    StartRoutine(OpenTable());
  }
}

// An online table is built when its room has sent the round.
void GameRoot::OpenOnlineTable() {
  // The subscription comes before Init, so that a result sent during Init is not missed. A failed
  // load leaves the table without its set-up and the saved kind of room unchanged.
  onlineGameManager.initLoadingSubject.Subscribe(*this, [this](bool loaded) {
    if (!loaded) return LogInfo("終局してるみたいだよ！");
    dirarazManager.SetUp();
    onlineGameManager.CheckStart();
    // The title offers a game that breaks off again through the home of its kind of room.
    SaveData::LastOnlinePlayFrag.Set(TableMode::FriendOnlineMode());
  });
  onlineGameManager.Init();
}

Routine GameRoot::OpenTable() {
  if (TableMode::TutorialMode()) {
    tutorialManager =
        std::make_unique<TutorialManager>(view_, dirarazManager, reserveCommandManager);
    co_await tutorialManager->SetUp();
  }
  if (TableMode::OnlineMatchingWaitMode()) {
    const Pending<bool> started;
    // The handler's copy of the Pending shares its state with the one awaited here, so resolving
    // it lets the routine go on.
    matchingGameWaitDialog.StartAnime([started] { started.Resolve(true); });
    co_await started;
  }
  // Comes last, as the tutorial and the matching wait must be through before the round is made.
  // When Init returns false, SetUp is left out.
  if (dirarazManager.Init()) dirarazManager.SetUp();
}

}  // namespace diraraz
