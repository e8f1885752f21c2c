#include "table/game_root.h"

#include "services/analytics/google_analytics.h"

namespace diraraz {

GameRoot::GameRoot() : Singleton(this) {}

void GameRoot::Start() {
  GoogleAnalyticsScreenGame::LogScreen();

  // An online table is built when its room has sent the round.
  if (TableMode::OnlineMode()) return;
  if (dirarazManager.Init()) dirarazManager.SetUp();
}

}  // namespace diraraz
