// The home of the ranked public room (scene `OnlineHome`): the room card of this stage of the
// month, the free coins and campaigns beside it, and the matching, from the Play button to the
// table.
#pragma once

#include <optional>

#include "economy/coins/have_coin.h"
#include "economy/coins/online_video_dialog.h"
#include "foundation/widgets/debug_place.h"
#include "lobby/card/grade_help_dialog.h"
#include "lobby/card/gradeup_campaign_dialog.h"
#include "lobby/card/online_help_dialog.h"
#include "lobby/card/online_layout.h"
#include "lobby/card/play_reward.h"
#include "lobby/group_battle/group_battle_manager.h"
#include "lobby/home/online_home_manager_base.h"
#include "lobby/rules/online_rule_manager.h"
#include "records/ranking/online_ranking_manager.h"
#include "records/ranking/online_ranking_type_manager.h"
#include "services/analytics/google_analytics.h"

namespace diraraz {

class OnlineHomeManager : public OnlineHomeManagerBase {
 public:
  OnlineHomeManager();

  // The free-coin button of the card: asks first, when the player wants to be asked.
  void OnlineFreePlay(RoomType roomType);
  void OnlinePlayFromFree();
  void ChangeFreeCoinCheck(bool noCheck);

  void GotoSingle();
  void SingleInductionClose();
  void SceneReload();
  // Leaves the matching, and tells that the room's rule period has run out.
  void EndRulePeriod();

 private:
  void Start() override;
  void Update() override;

  void DataCheck(bool start) override;
  void ComebackError() override;
  void OnlinePlayAsync(RoomType roomType, std::optional<FriendGameSettingData> friendData) override;
  void AfterComebackGone() override;

  void LayOut(bool start);
  // The pick-up ranking of the first room whose last period's result waits to be announced.
  void OpenPendingPickUp();
  bool IsOpenRankingReward() const;
  void ShowPlayer();
  Routine DialogCheck();
  Routine Play(RoomType roomType, int needCoin);
  void OnJoined(const JoinResult& result) override;
  void OnMembers(const JoinResponse& response) override;
  void RequestRename();
  void BackKey();

  void CheckGetDailyTicket(const OnlineJson& json);
  void AnnounceFreeCoins(int count);
  void GradeupCampaignLayoutUpdate();
  void OnlineVideoLayoutUpdate();
  void OnlineVideoCountdown();
  void EventLayoutUpdateAndCheck();
  void EventCountdown();
  void RulePeriodCheck();
  void LeaveForRulePeriod();
  void InvitationCheck();

  GoogleAnalyticsScreen screenView_{"OnlineHome"};
  OnlineLayout onlineLayout_;
  ui::Lazy<OnlineRuleManager> ruleViewer_;
  OnlineHelpDialog helpDialog_;
  GradeupCampaignDialog campaignDialog_;
  ui::Label haveDailyTicketText_;
  HaveCoin haveCoin_;
  DialogOpenClose freeCoinGetDialog_;
  ui::Label freeCoinGetNum_;
  DialogOpenClose freeCoinUseDialog_;
  ui::Label freeCoinUseText1_;
  ui::Label freeCoinUseText2_;
  ui::Toggle freeCoinNoCheck_;
  DialogOpenClose playRewardDialog_;
  PlayReward playRewardBase_;
  DialogOpenClose matchingInductionDialog_;
  ui::Button matchingInductionDialogButton_;
  DialogOpenClose ruleChangeTimeDialog_;
  DialogOpenClose eventInfoDialog_;
  ui::Label eventInfoDialogText_;
  ui::Node gradeUpCampaignRoot_;
  ui::Node gradeUpCampaignOnRoot_;
  ui::Label gradeUpCampaignOnText_;
  ui::Node gradeUpCampaignOffRoot_;
  ui::Label gradeUpCampaignOffText_;
  ui::Node eventRoot_;
  ui::Label eventProgressText_;
  ui::Label eventTimeText_;
  ui::Label eventRewardVolumeText_;
  GroupBattleDialog groupBattleDialog_;
  GroupBattleManager groupBattleManager_;
  OnlineRankingManager onlineRankingManager_;
  OnlineRankingTypeManager newRankingTypeManager_;
  OnlineRankingTypeManager oldRankingTypeManager_;
  ui::Node rakingButton_;
  ui::Node onlineVideoRoot_;
  ui::Node onlineVideoGetRoot_;
  ui::Node onlineVideoRestTimeRoot_;
  ui::Label onlineVideoRestTimeText_;
  OnlineVideoDialog onlineVideoDialog_;
  std::unique_ptr<DebugControls> debugControls_;

  DateType dateId_ = DateType::First;
  int matchPlayerNum_ = 0;
  bool ruleChangeTime_ = false;
  bool onlineCanselSingleClose_ = false;
  bool playButtonFirebaseEventSendFlag_ = false;
  bool autoNextMatching_ = false;  // Taken from the table's request when the home opens.
  RoomType freeRoomType_ = RoomType::d;
};

}  // namespace diraraz
