/*
 * Connects the result dialogs with the table, so that they need not know the director. What a
 * button does goes out through `actions`, mostly to `TableExits`; what a dialog wants to know is
 * answered from the director and its engine.
 */
#include "table/director/table_results.h"

#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/dialogs/instant_dialog.h"
#include "foundation/scenes/scene_change.h"
#include "lobby/limit/limit_home_manager.h"
#include "table/diraraz_manager.h"
#include "table/table_parts.h"

namespace diraraz {

// The dialogs receive this object before the body has filled `actions`, so they may call an action
// only after construction. Several of the lambdas hold `this`, so the object must stay where it is
// while they are in use.
TableResults::TableResults(const ui::View& view, DirarazManager& director)
    : dialogs(view, *this), director_(director) {
  actions.nextKyoku = TableExits::NextKyoku;
  actions.cpuRetry = [this] { director_.exits.CPURetry(); };
  actions.titleOrEndressGame = [this] { director_.exits.TitleOrEndressGame(); };
  actions.limitRetry = [] { LimitHomeManager::LimitGameStart([] { InstantDialog::OpenError(); }); };
  actions.limitHome = TableExits::LimitHome;
  actions.cpuOnlineHome = [] { SceneChange::FadeInOut(SceneName::OnlineHome); };
  actions.returnHome = TableExits::ReturnHome;
  actions.returnHomeAndNextAutoMatching = TableExits::ReturnHomeAndNextAutoMatching;
  actions.startCPU = TableExits::StartCPU;
  actions.openStampShop = [](bool effectTab) {
    // Without a shop in the scene, the action does nothing.
    if (const Weak<StampShopManager> shop = StampShopManager::Instance()) shop->Open(effectTab);
  };
}

const GM& TableResults::Engine() const { return director_.Engine(); }

std::string TableResults::RoundTextOnlyNum() const { return director_.RoundTextOnlyNum(); }

int TableResults::GetOnlineGrade(int playerId) const {
  const PlayerControllerBase* seat = director_.GetPlayerFromId(playerId);
  // A player without a seat gets -1, so callers must not take the result for a grade unchecked.
  return seat ? seat->OnlineInfo().roomMember.Grade : -1;
}

void TableResults::ShowResultInterstitial() {
  if (TableMode::TutorialMode() || TableMode::OnlineMatchingWaitMode()) return;
  // The ad check stands last, so it is asked only once the game has ended with its final round.
  if (director_.IsGameEnd() && Engine().FinalRound() &&
      AdInterstitialLoadManager::AdStartJudgment()) {
    director_.Parts().adInterstitialLoadManager.ShowResultInterstitial();
  }
}

bool TableResults::IsInterstitialLoading() const {
  return director_.Parts().adInterstitialLoadManager.IsLoading();
}

}  // namespace diraraz
