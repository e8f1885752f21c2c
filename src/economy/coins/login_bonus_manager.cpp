/*
 * Collects the login bonus and shows its table, through two kinds of manager that share one class.
 * One built with `AskAtStart` posts a request once the player is registered and hands the reply to
 * `Success`, which saves the balance and counts the login toward stamps and missions. One built
 * with a view has a dialog, which `Init` fills from the values its caller passes in; it sends no
 * request itself.
 */
#include "economy/coins/login_bonus_manager.h"

#include <fmt/core.h>

#include "base/log.h"
#include "economy/missions/mission_bingo_manager.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "server/mvc_request_extensions.h"
#include "server/user_custom.h"
#include "session/stamps/stamp_record.h"

namespace diraraz {
namespace {

constexpr int kOneLogin = 1;

std::string Times(int volume) { return fmt::format("x{}", volume); }

}  // namespace

LoginBonusManager::Dialog::Dialog(ui::View dialogView)
    : view(std::move(dialogView)),
      dialog(view, {.waitOpen = true}),
      haveCoinText(view.Label("haveCoinText")),
      todayVolumeText(view.Label("todayVolumeText")),
      loginBonusItem(view.Template("loginBonusItem")),
      items(view.Child("loginBonusItems")) {
  dialog.CloseOn("ok");
}

LoginBonusManager::LoginBonusManager(AskAtStart) : isStart_(true) {}

LoginBonusManager::LoginBonusManager(ui::View dialogView) {
  dialog_.emplace(std::move(dialogView));
  dialog_->dialog.closeEndEvent.Subscribe(*this, [this] { isShowing_ = false; });
}

void LoginBonusManager::Start() {
  if (isStart_) StartRoutine(Request());
}

Routine LoginBonusManager::Request() {
  co_await Until([] { return UserCustom::IsRegistered(); });
  // The counters and the balance are the player's, and outlast the screen.
  MvcRequestExtensions::Post<CoinJson>(Owner::App(), Url::Coin("GetLoginBonus"), Form::Player(),
                                       [](const std::optional<CoinJson>& reply) {
                                         if (!reply) return LogInfo("failure");
                                         Success(*reply);
                                       });
}

void LoginBonusManager::Success(const CoinJson& j) {
  SaveData::SetCoin(j.coin);
  // Without a paid bonus the login counts only while the flag is unset, so the first reply counts
  // even when `isLoginBonus` is false. A later reply of that kind stops here, with only the
  // balance saved.
  if (!j.isLoginBonus && SaveData::MissionUpdateFirstLoginSave.Get()) return;
  SaveData::MissionUpdateFirstLoginSave.Set(1);
  StampRecord::UpdateAllVerKey(StampRecordType::LoginCount, kOneLogin);
  MissionBingoRecord::UpdateKey(MissionBingoRecord::Type::LoginFor3Days, kOneLogin);
  if (MissionBingoRecord::IsNotShowBingoCard(MissionBingoRecord::Type::LoginFor3Days)) {
    LogInfo("LoginFor3Daysクリア！");
    if (const auto missions = MissionBingoManager::Instance()) missions->MissionCardOpen();
  }
}

void LoginBonusManager::Init(const std::vector<LoginBonusDto>& loginBonusList,
                             const std::optional<LoginBonusDto>& todayBonus, int loginCount,
                             int coin) {
  if (!dialog_ || loginBonusList.empty() || !todayBonus || loginCount <= 0) return;
  for (const LoginBonusDto& day : loginBonusList) {
    const ui::View row = dialog_->loginBonusItem.Instantiate(dialog_->items);
    // With today's id 3, day 1 gives -2 and is passed, day 3 gives 0 and is today, and day 5 gives
    // 2 and gets neither mark.
    const int diff = day.id - todayBonus->id;
    row.Set("today", diff == 0);
    row.Set("passed", diff < 0);
    row.Label("volumeText").SetText(Times(day.volume));
    row.Label("dayText").SetText(fmt::format("{}日目", day.id));
  }
  dialog_->todayVolumeText.SetText(Times(todayBonus->volume));
  // Set before `Open`, so that `IsActive` already holds while the dialog waits for its turn; the
  // close event clears it.
  isShowing_ = true;
  dialog_->dialog.Open();
  SetHaveCoin(coin);
}

void LoginBonusManager::SetHaveCoin(int coin) {
  if (dialog_) dialog_->haveCoinText.SetText(fmt::format("{}", coin));
}

}  // namespace diraraz
