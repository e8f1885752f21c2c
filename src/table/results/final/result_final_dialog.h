// The result of a whole game. The players slide in from the last place to the first, the user's
// coins are paid, and then comes whatever the game has changed in its mode: the grade, a best
// score, a bonus. Only after that does it offer the ways out.
#pragma once

#include <deque>
#include <optional>

#include "economy/coins/login_bonus_manager.h"
#include "lobby/friend/friend_first_play_dialog.h"
#include "lobby/friend/friend_guidance_dialog.h"
#include "lobby/group_battle/group_battle_dialog.h"
#include "table/results/final/daily_video_offer.h"
#include "table/results/final/grade_meter.h"
#include "table/results/final/result_final_node.h"
#include "table/results/result_dialog_base.h"
#include "table/table_add_ons.h"

namespace diraraz {

class ResultFinalDialog : public ResultDialogBase {
 public:
  ResultFinalDialog(ui::View view, ResultHost& host, const RoundResult& result);

  void Open();

 private:
  Standings Places() const;
  int MyRank() const;
  bool OffersNextSet() const;
  bool IsPopUpShowing() const;

  void PrepareOnlineResult(const OnlineResult& online);
  void OfferExits() const;
  void OfferSingleExits() const;

  Routine SetUp();
  Routine SlideInAndPay();
  void Celebrate() const;
  Routine ShowOnlineResult();
  void GroupBattleCheck();
  void SettleGame();
  Routine GuideFriend();
  void CPULevelCheck(bool isRentai);
  void WarnOfUnsteadyNetwork();
  void TellLimitResult() const;

  std::deque<ResultFinalNode> rows_;
  const ResultFinalNode* userRow_ = nullptr;

  // After a ranked online game.
  std::optional<GradeMeter> gradeMeter_;
  std::optional<DailyVideoOffer> dailyVideo_;
  int firstBonus_ = 0;
  std::optional<CoinJson> loginBonusRecord_;
  ui::Lazy<LoginBonusManager> loginBonus_;

  ui::Lazy<ResultPopUp> firstBonusDialog_;
  ui::Lazy<ResultPopUp> cpuLevelDialog_;
  ui::Lazy<ResultPopUp> wifiWarningDialog_;
  ui::Lazy<GroupBattleDialog> groupBattleDialog_;
  // After a friend game.
  ui::Lazy<FriendGuidanceDialog> friendGuidanceDialog_;
  ui::Lazy<FriendFirstPlayDialog> friendFirstPlayDialog_;
  std::unique_ptr<TableAddOns::Rating> appRateController_;
};

}  // namespace diraraz
