/*
 * Turns the answer about a suspended game into a way in: resuming goes straight to the table,
 * while a new game passes the rules screen.
 */
#include "table/extras/cpu_start_manager.h"

#include "foundation/rules/rule_manager.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/scenes/title_requests.h"
#include "session/table_mode.h"

namespace diraraz {

void CPUStartManager::ToCPU() {
  // When `Check` has asked, its callback starts the game; otherwise it starts here.
  if (!reproductionCheckDialog.Check([this](bool resume) { StartCPU(!resume); })) StartCPU(true);
}

bool CPUStartManager::OfferToResume() {
  return reproductionCheckDialog.Check([this](bool resume) {
    if (resume) StartCPU(false);
  });
}

void CPUStartManager::StartCPU(bool ruleOpen) {
  // This call ends at the rules screen; the scene changes only on a later one.
  if (ruleOpen && !ruleManager_.IsOpen()) {
    ruleManager_.OpenRule();
    return;
  }
  TitleRequests::Get().isAutoOpenOnlineRule = false;
  TableMode::SetMode(GameMode::CPU);
  SceneChange::FadeInOut(SceneName::Game);
}

}  // namespace diraraz
