/*
 * Leaves the table by a change of scene, after settling what the next table will find. A next
 * round travels in `TableMode`, a game kept for later in the save. Where a game is kept, the save
 * is written before `Seal`, since a sealed one takes no more writes.
 */
#include "table/director/table_exits.h"

#include "foundation/scenes/scene_change.h"
#include "session/lobby_state.h"
#include "table/director/round_records.h"
#include "table/game_root.h"
#include "table/table_parts.h"

namespace diraraz {

using SceneChange::FadeInOut;

void TableExits::NextKyoku() {
  if (TableMode::NextKyokuInit()) FadeInOut(SceneName::Game);
}

void TableExits::Retry() {
  // A record left here would be picked up by `BuildRound` in place of a new game.
  TableMode::SetNextKyokuInit({});
  FadeInOut(SceneName::Game);
}

void TableExits::CPURetry() const {
  if (TableMode::OnlineMatchingWaitMode()) {
    TableMode::SetMode(GameMode::OnlineMatchingWait);
    FadeInOut(SceneName::Game);
  } else if (director_.IsEndressMode() && director_.Engine().FinalRound()) {
    EndlessGame();
  } else {
    StartCPU();
  }
}

void TableExits::EndlessGame() const {
  // Without a next set the player stays at the table, and `NextEndlessSet` has logged why.
  if (auto next = NextEndlessSet(director_.Engine())) {
    TableMode::SetNextKyokuInit(std::move(next));
    NextKyoku();
  }
}

void TableExits::StartCPU() { GameRoot::Instance()->cpuStartManager.ToCPU(); }

void TableExits::Title() { FadeInOut(SceneName::Title); }
void TableExits::LimitHome() { FadeInOut(SceneName::LimitHome); }

void TableExits::ReturnHome() {
  FadeInOut(TableMode::FriendOnlineMode() ? SceneName::FriendHome : SceneName::OnlineHome);
}

void TableExits::ReturnHomeAndNextAutoMatching() {
  // Set before the scene changes, so that it is in place when the lobby loads.
  LobbyState::Get().AutoNextMatching = true;
  ReturnHome();
}

void TableExits::TitleOrEndressGame() const {
  if (director_.IsEndressMode()) {
    director_.Parts().endlessResultLeaveDialog->Ask([this] { LeaveEndlessResult(); });
  } else {
    Title();
  }
}

void TableExits::LeaveEndlessResult() const {
  director_.resumeSave.EndressGameEndSave();
  director_.resumeSave.Seal();
  Title();
}

void TableExits::ReproductionSaveAndReturn() const {
  director_.resumeSave.ReproductionSave();
  director_.resumeSave.Seal();
  FadeInOut(TableMode::LimitMode() ? SceneName::LimitHome : SceneName::Title);
}

void TableExits::Abandon() const {
  // Seals without saving, so that going to the background during the fade cannot keep the
  // abandoned game after all.
  director_.resumeSave.Seal();
  Title();
}

}  // namespace diraraz
