/*
 * Loads the lobby record, lays out the ranked home from it, opens the dialogs that are due, and
 * carries a matching from the Play button to the start of the game. Control comes in through the
 * button handlers of the constructor, through overrides such as DataCheck, OnJoined and OnMembers,
 * and through the checks in Update. They share the record in LobbyState and a few flags:
 * isOnlineMatchingStart_ says that a join succeeded, matchingEnd_ that the table is complete, and
 * ruleChangeTime_ that the rule period ended the matching.
 */
#include "lobby/home/online_home_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"
#include "base/outside_text.h"
#include "base/rest_time.h"
#include "foundation/dialogs/instant_dialog.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/scenes/title_requests.h"
#include "foundation/settings/setting_manager.h"
#include "lobby/badges/home_badges.h"
#include "lobby/card/room_card_rules.h"
#include "lobby/friend/friend_setting_manager.h"
#include "online/online_log.h"
#include "platform/scene/app.h"
#include "platform/scene/clock.h"
#include "platform/scene/timers.h"
#include "server/config/remote_settings.h"
#include "server/defect_report_request.h"
#include "server/status/mst_manager.h"
#include "services/analytics/adjust_event_controller.h"
#include "services/analytics/app_analytics.h"
#include "session/lobby_state.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

constexpr int kSeats = 4;
// The offer of a single game is made only while at most this many people sit in the room.
constexpr int kMostHumansForInvitation = 2;
constexpr std::string_view kCpuFillsText = " ＣＰＵを追加して始めます";
constexpr std::string_view kWaitingText = "揃わない席はＣＰＵが埋めます";
constexpr std::string_view kBanMessage =
    "現在、お客様のオンラインプレイ履歴が\n調査対象のため、設定内にございます\nお問い合わせからご連"
    "絡ください。";
constexpr std::string_view kTooFewCoinsMessage = "コインが足りません。";

// Call this only once a load has succeeded, since it reads the optional without a test. Code that
// may run earlier, such as the checks in Update, tests OnlineJsonData itself.
const OnlineJson& Json() { return *LobbyState::Get().OnlineJsonData; }

// A grade without a row in the list gives an empty name.
std::string GradeName(const OnlineJson& json, int grade) {
  const auto row = std::ranges::find(json.mstGradeDtoList, grade, &MstGradeDto::id);
  return row != json.mstGradeDtoList.end() ? row->name : "";
}

}  // namespace

OnlineHomeManager::OnlineHomeManager()
    : OnlineHomeManagerBase("lobby/home/OnlineHomeScene.qml"),
      onlineLayout_(view_.Child("onlineLayout"),
                    {.freePlay = [this] { OnlineFreePlay(RoomType::d); },
                     .play = [this] { OnlinePlay(RoomType::d); },
                     .openRule = [this] { ruleViewer_->Open(RoomType::d); }}),
      ruleViewer_(view_.Template("ruleViewer")),
      helpDialog_(view_.Child("helpDialog")),
      campaignDialog_(view_.Child("campaignDialog")),
      haveDailyTicketText_(view_.Label("haveDailyTicketText")),
      haveCoin_(view_.Label("coinText")),
      freeCoinGetDialog_(view_.Child("freeCoinGetDialog"), {.waitOpen = true}),
      freeCoinGetNum_(view_.Child("freeCoinGetDialog").Label("freeCoinGetNum")),
      freeCoinUseDialog_(view_.Child("freeCoinUseDialog")),
      freeCoinUseText1_(view_.Label("freeCoinUseText1")),
      freeCoinUseText2_(view_.Label("freeCoinUseText2")),
      freeCoinNoCheck_(view_.Toggle("freeCoinNoCheck")),
      playRewardDialog_(view_.Child("playRewardDialog"), {.waitOpen = true}),
      playRewardBase_(view_.Child("playRewardBase")),
      matchingInductionDialog_(view_.Child("matchingInductionDialog")),
      matchingInductionDialogButton_(view_.Button("gotoSingle")),
      ruleChangeTimeDialog_(view_.Child("ruleChangeTimeDialog")),
      eventInfoDialog_(view_.Child("eventInfoDialog")),
      eventInfoDialogText_(view_.Label("eventInfoDialogText")),
      gradeUpCampaignRoot_(view_.Child("gradeUpCampaignRoot")),
      gradeUpCampaignOnRoot_(view_.Child("gradeUpCampaignOnRoot")),
      gradeUpCampaignOnText_(view_.Label("gradeUpCampaignOnText")),
      gradeUpCampaignOffRoot_(view_.Child("gradeUpCampaignOffRoot")),
      gradeUpCampaignOffText_(view_.Label("gradeUpCampaignOffText")),
      eventRoot_(view_.Child("eventRoot")),
      eventProgressText_(view_.Label("eventProgressText")),
      eventTimeText_(view_.Label("eventTimeText")),
      eventRewardVolumeText_(view_.Label("eventRewardVolumeText")),
      groupBattleDialog_(view_.Child("groupBattleDialog")),
      groupBattleManager_(view_.Button("groupBattleButton"), groupBattleDialog_),
      onlineRankingManager_(view_),
      newRankingTypeManager_(view_.Child("newRankingType"), onlineRankingManager_,
                             /*isOldRanking=*/false),
      oldRankingTypeManager_(view_.Child("oldRankingType"), onlineRankingManager_,
                             /*isOldRanking=*/true),
      rakingButton_(view_.Child("rakingButton")),
      onlineVideoRoot_(view_.Child("onlineVideoRoot")),
      onlineVideoGetRoot_(view_.Child("onlineVideoGetRoot")),
      onlineVideoRestTimeRoot_(view_.Child("onlineVideoRestTimeRoot")),
      onlineVideoRestTimeText_(view_.Label("onlineVideoRestTimeText")),
      onlineVideoDialog_({view_.Child("onlineVideoOffer"), view_.Child("onlineVideoReward"),
                          view_.Child("onlineVideoError")},
                         [this] {
                           OnlineVideoLayoutUpdate();
                           ShowPlayer();
                         }),
      autoNextMatching_(std::exchange(LobbyState::Get().AutoNextMatching, false)) {
  view_.Button("back").OnClick(*this, [this] { Title(); });
  App::BackPressed().Subscribe(*this, [this] { BackKey(); });
  view_.Button("help").OnClick(*this, [this] { helpDialog_.Open(); });
  ui::Button(rakingButton_).OnClick(*this, [this] { newRankingTypeManager_.Open(); });
  view_.Child("newRankingType").Button("oldRankingOpenButton").OnClick(*this, [this] {
    oldRankingTypeManager_.Open();
  });
  view_.Button("nameButton").OnClick(*this, [this] { nameDialog_.OpenInputDialog(); });
  view_.Button("gradeUpCampaign").OnClick(*this, [this] { campaignDialog_.Open(); });
  view_.Button("eventInfo").OnClick(*this, [this] { eventInfoDialog_.Open(); });
  view_.Child("matchingDialog").Button("rules").OnClick(*this, [this] {
    ruleViewer_->OpenFromMatching();
  });
  nameDialog_.AddUserNameText(view_.Label("userName"));

  freeCoinGetDialog_.CloseOn("close");
  playRewardDialog_.CloseOn("close");
  eventInfoDialog_.CloseOn("close");
  freeCoinUseDialog_.CloseOn("cancel");
  view_.Child("freeCoinUseDialog").Button("ok").OnClick(*this, [this] { OnlinePlayFromFree(); });
  freeCoinNoCheck_.OnToggled(*this, [this](bool noCheck) { ChangeFreeCoinCheck(noCheck); });
  // Besides closing the dialog this sets onlineCanselSingleClose_; without it InvitationCheck
  // would open the dialog again at the next update.
  view_.Button("keepWaiting").OnClick(*this, [this] {
    SingleInductionClose();
    matchingInductionDialog_.Close();
  });
  matchingInductionDialogButton_.OnClick(*this, [this] { GotoSingle(); });
  // This class does not reset ruleChangeTime_ once it is set, so the way on from this dialog is to
  // load the scene anew.
  view_.Child("ruleChangeTimeDialog").Button("close").OnClick(*this, [this] { SceneReload(); });
  debugControls_ = DebugPlace<OnlineHomeManager>::Fill(view_.Child("debugPlace"), *this);
  ui::Button(onlineVideoGetRoot_).OnClick(*this, [this] { onlineVideoDialog_.Open(); });
  // These parts stay hidden until the loaded record shows that they apply.
  gradeUpCampaignRoot_.SetActive(false);
  eventRoot_.SetActive(false);
  onlineVideoRoot_.SetActive(false);
}

void OnlineHomeManager::Start() {
  OnlineHomeManagerBase::Start();
  // The ranking button comes back in DialogCheck, after a pending pick-up ranking has been asked
  // for.
  rakingButton_.SetActive(false);
  if (LobbyRoom* room = LobbyRoom::Get()) room->ClearCPUEntryTime();
  SaveData::OnlineTitleNewIcon.Set(0);
  isOnlineMatchingStart_ = false;
}

void OnlineHomeManager::DataCheck(bool start) {
  ShowLoading(true);
  GetOnline(*this, [this, start](bool loaded) {
    ShowLoading(false);
    if (!loaded) return ErrorReturn();
    LayOut(start);
    // The dialogs belong to the first load only. When FollowRoom returns false they are held back,
    // and AfterComebackGone can start them later.
    if (start && FollowRoom()) StartRoutine(DialogCheck());
  });
}

void OnlineHomeManager::LayOut(bool start) {
  const OnlineJson& json = Json();
  const OnlineJson::OnlineInfo& ranked = json.Get(RoomType::d);
  // GetNowRoom fills dateId while it finds the room, so this call must come before the lines that
  // read it.
  DateType dateId{};
  onlineLayout_.SetRoomDto(LobbyState::Get().GetNowRoom(RoomType::d, dateId));
  dateId_ = dateId;
  onlineLayout_.SetInfo(ranked, GradeName(json, ranked.grade), json.dailyTicket, dateId);
  TitleRequests::Get().lastEntryOnlineRule = static_cast<int>(dateId);
  haveDailyTicketText_.SetText(fmt::format("{}/{}", json.dailyTicket, json.dailyTicketMax));
  ShowPlayer();
  GradeupCampaignLayoutUpdate();
  OnlineVideoLayoutUpdate();

  // The saved check is set on the first visit whatever LaunchFlag holds, so the analytics event
  // can be armed on that visit only. OnlinePlayAsync sends it.
  if (start && !SaveData::FirstOnlineHomeCheck.Get()) {
    SaveData::FirstOnlineHomeCheck.Set(true);
    if (SaveData::LaunchFlag.Get() == 1) playButtonFirebaseEventSendFlag_ = true;
  }
  // Grades are sent counting one higher than in the record: grade 0 goes out as 1.
  AdjustEventController::SendGrade(ranked.grade + 1);
  CheckGetDailyTicket(json);
  if (const auto granted = RoomCardRules::GrantedPlayReward(ranked.inceList, ranked.getInce)) {
    playRewardBase_.SetInfo(*granted, ranked.playCount, true);
    playRewardDialog_.Open();
  }
}

void OnlineHomeManager::ShowPlayer() { nameDialog_.UpdateUserNameTexts(); }

// Runs the dialogs that follow the first load, and after them the matching the table asked for.
// The record is read only before the first co_await, as it may be replaced while the routine is
// suspended.
Routine OnlineHomeManager::DialogCheck() {
  const OnlineJson& json = Json();
  OpenPendingPickUp();
  if (json.ban_name_check == 1) RequestRename();
  rakingButton_.SetActive(true);
  EventLayoutUpdateAndCheck();
  co_await groupBattleManager_.SetUp();
  if (!autoNextMatching_) co_return;
  // Cleared before the wait, so the request is used up even if an open dialog stops the matching
  // below.
  autoNextMatching_ = false;
  // A pick-up ranking keeps the loading sign up until its callback runs. Waiting for that keeps
  // the matching from starting during the load.
  co_await Until([this] { return !loading_; });
  // An open dialog cancels the automatic matching rather than delaying it; the player then has to
  // press Play.
  const bool blocked = comebackErrorDialog_.IsOpen() || freeCoinGetDialog_.IsOpen() ||
                       IsOpenRankingReward() || nameDialog_.IsInputDialogOpen();
  if (onlineLayout_.isPlayAble() && !blocked) onlineLayout_.OnlinePlay();
}

void OnlineHomeManager::OpenPendingPickUp() {
  const OnlineJson& json = Json();
  // Rooms are tried in the order a, b, c, d and the first hit returns, so one call opens at most
  // one ranking. Room d uses the new chooser, the other three the old one.
  for (const RoomType roomType : {RoomType::a, RoomType::b, RoomType::c, RoomType::d}) {
    if (json.Get(roomType).lc != 1) continue;
    ShowLoading(true);
    OnlineRankingTypeManager& chooser =
        roomType == RoomType::d ? newRankingTypeManager_ : oldRankingTypeManager_;
    chooser.OpenPickUp(roomType, Bind([this] {
                         ShowLoading(false);
                         ShowPlayer();
                       }));
    return;
  }
}

bool OnlineHomeManager::IsOpenRankingReward() const {
  return newRankingTypeManager_.IsOpenRankingReward() ||
         oldRankingTypeManager_.IsOpenRankingReward();
}

void OnlineHomeManager::RequestRename() {
  nameDialog_.OpenInputDialog(
      [this] {
        // Clearing the flag in the loaded record keeps DialogCheck and ComebackError from asking
        // again before the next load. The record is tested because the callback runs later.
        if (auto& json = LobbyState::Get().OnlineJsonData) json->ban_name_check = 0;
        ShowPlayer();
      },
      /*closeAble=*/false, /*requestRename=*/true);
}

void OnlineHomeManager::ComebackError() {
  OnlineHomeManagerBase::ComebackError();
  if (Json().ban_name_check == 1) RequestRename();
}

void OnlineHomeManager::OnJoined(const JoinResult& result) {
  // A join that brings no room id is handled as a failed one.
  if (result.RoomMember.RoomId.empty()) return ErrorReturn();
  FriendSettingManager::SetCustamRule(result.Rule);
  // OnMembers may have completed the table before this result arrives; the cancel button must then
  // stay hidden.
  cancelButton_.SetActive(!matchingEnd_);
  // The player still sits in a running game.
  if (result.RoomMember.PlayerId < 0) ReturnToRunningGame(result.RoomMember.RoomId);
}

void OnlineHomeManager::OnMembers(const JoinResponse& update) {
  // Once the table is complete later updates are dropped, so the start of the game is scheduled
  // only once.
  if (matchingEnd_) return;
  FriendSettingManager::SetCPUCount(update.CpuNum);
  const std::vector<RoomMember> members = update.Members.value_or(std::vector<RoomMember>{});
  // Entries with a negative PlayerId are not counted as people.
  const int humans = static_cast<int>(std::ranges::count_if(
      members, [](const RoomMember& member) { return member.PlayerId >= 0; }));
  // The table is complete at four: 3 people and 1 CPU give 4 > 3, while 2 people and 1 CPU give 3
  // and the wait goes on.
  const bool complete = humans + update.CpuNum > kSeats - 1;
  matchPlayerNum_ = humans;
  memberText_ = fmt::format("{}/{}", humans, kSeats);
  matchingDialog_.memberNum.SetText(memberText_);
  matchingDialog_.topText.SetText(complete ? "メンバーが集まりました" : "メンバーを待っています");
  matchingDialog_.SetData(members);
  if (!complete) return;

  if (update.CpuNum > 0) matchingDialog_.matchingText.SetText(kCpuFillsText);
  // Set before the game starts, as InvitationCheck and OnJoined read it during the wait that
  // follows.
  matchingEnd_ = true;
  SaveData::DateTypeSave.Set(static_cast<int>(Json().Get(RoomType::d).dateType));
  // From here the player can no longer leave through the matching dialog or switch to a single
  // game, because the start is already on its way.
  cancelButton_.SetActive(false);
  matchingDialog_.HideCancelButton();
  matchingInductionDialogButton_.SetInteractable(false);
  matchingInductionDialog_.Close();
  OnlineLog::Reset();
  // The member list is copied into the callback, since `update` is only a reference and may be
  // gone when the wait ends. The unscaled clock keeps the wait independent of the game's time
  // scale.
  After(
      *this, MatchingEndWait, [this, members = update.Members] { StartGameOnce(members); },
      Clock::Unscaled);
}

void OnlineHomeManager::AfterComebackGone() {
  CheckGetDailyTicket(Json());
  // With the request dropped, DialogCheck shows its dialogs but starts no matching.
  autoNextMatching_ = false;
  StartRoutine(DialogCheck());
}

// Puts the tests that can refuse a matching before any loading: room server, ban, penalty, then a
// game still waiting to be restored. Only when all are passed does it load the master data, and
// the maintenance dialog decides whether Play runs.
void OnlineHomeManager::OnlinePlayAsync(RoomType roomType, std::optional<FriendGameSettingData>) {
  LobbyRoom* room = LobbyRoom::Get();
  if (!room || !room->SetRoomType(roomType)) return ErrorReturn();

  const std::string device = GoogleAnalytics::DeviceUniqueIdentifier();
  const auto& banned = RemoteSettings::Get().BanDeviceUniqueIdentifier;
  const bool accountBan = Json().ban == 1;
  // Either ban is enough, the one on the account or the one on the device. If both apply, the
  // report names the account.
  if (accountBan || std::ranges::find(banned, device) != banned.end()) {
    DefectReportRequest::Send(accountBan ? "BANユーザー" : "端末BANユーザー", device);
    InstantDialog::OpenMessage("メッセージ", kBanMessage, nullptr);
    return;
  }
  if (const float penalty = MstManager::GetPunishmentSec(); penalty > 0) {
    InstantDialog::OpenPunishmentText(static_cast<int>(penalty));
    return;
  }
  // A new matching must not start while an earlier game or its result is still waiting.
  if (LobbyState::Get().Restore()) return LogError("Restore = {}", true);
  // The exchange clears the flag, so the event goes out once, on the first press that gets past
  // the tests above.
  if (std::exchange(playButtonFirebaseEventSendFlag_, false)) {
    AppAnalytics::OnlinePlayButtonFirebaseEventSend();
  }

  ShowLoading(true);
  MstManager::Load(*this, [this, roomType](std::string_view error) {
    ShowLoading(false);
    const std::optional<MstRoomDto>& row = onlineLayout_.roomDto();
    // Without a room row there is no fee to charge, so nothing starts.
    if (!row) return;
    // The fee is copied because Play may run later, when the card could hold another row.
    const int needCoin = row->need_coin;
    onlineMaintenanceDialog_->CheckAndPlay(
        error, [this, roomType, needCoin] { StartRoutine(Play(roomType, needCoin)); }, dateId_);
  });
}

Routine OnlineHomeManager::Play(RoomType roomType, int needCoin) {
  const int dailyTicket = Json().dailyTicket;
  // Coins matter only when no ticket is left. With a fee of 100 and 50 coins, one ticket lets the
  // matching start, while none brings up the message.
  if (SaveData::Coin() < needCoin && dailyTicket <= 0) {
    // Nothing starts, and the player is told why rather than left with a button that does nothing.
    InstantDialog::OpenMessage("メッセージ", kTooFewCoinsMessage, nullptr);
    co_return;
  }
  // A ticket goes before coins: with a fee of 100 the matching is noted as costing 0 if a ticket
  // is held, and 100 otherwise.
  LobbyState::Get().UseCoin = dailyTicket > 0 ? 0 : needCoin;

  // A new matching starts from an empty room.
  memberText_ = fmt::format("0/{}", kSeats);
  matchingDialog_.memberNum.SetText(memberText_);
  matchingDialog_.topText.SetText("メンバーを待っています");
  matchingDialog_.matchingText.SetText(kWaitingText);
  matchingDialog_.Open();
  LobbyRoom::Get()->ClearCPUEntryTime();
  // JoinRoom reports success through this flag. Shared ownership keeps it alive for whichever of
  // the two routines ends last.
  auto joined = std::make_shared<bool>(false);
  co_await JoinRoom(roomType, std::nullopt, joined);
  if (!*joined) co_return;
  // Set only after a successful join, so RulePeriodCheck and InvitationCheck leave a failed or
  // pending one alone.
  isOnlineMatchingStart_ = true;
  // An offer turned down in an earlier matching may be made again in this one.
  onlineCanselSingleClose_ = false;
}

void OnlineHomeManager::GotoSingle() {
  RunLeave();
  // The request must be in place before the title opens, since the title acts on it.
  LobbyState::Get().OnlineCancelSinglePlay = true;
  Title();
}

void OnlineHomeManager::BackKey() {
  // One press does one thing: if a dialog could be closed, the scene stays.
  if (DialogOpenClose::CloseFrontmost()) return;
  // A matching is left through its own dialog; a slow lobby load may be left at any time.
  if (matchingDialog_.dialogOpenClose.IsActive() || loadErrorDialog_.IsActive()) return;
  Title();
}

void OnlineHomeManager::SingleInductionClose() { onlineCanselSingleClose_ = true; }

void OnlineHomeManager::SceneReload() { SceneChange::FadeInOut(SceneName::OnlineHome); }

void OnlineHomeManager::EndRulePeriod() {
  LeaveForRulePeriod();
  ruleChangeTimeDialog_.Open();
  // Stops RulePeriodCheck from ending the matching again, and InvitationCheck from opening its
  // dialog over this one.
  ruleChangeTime_ = true;
}

void OnlineHomeManager::LeaveForRulePeriod() {
  RunLeave();
  if (LobbyRoom* room = LobbyRoom::Get()) room->ClearCPUEntryTime();
}

void OnlineHomeManager::OnlineFreePlay(RoomType roomType) {
  // Stored first because both ways on, straight or through the dialog's OK button, end in
  // OnlinePlayFromFree, which is given no room.
  freeRoomType_ = roomType;
  if (!SettingManager::GetKeyBool(SettingType::FreeCoinCheck)) return OnlinePlayFromFree();
  const std::optional<MstRoomDto> row = LobbyState::Get().GetNowRoom(roomType);
  if (!row) return;
  freeCoinUseText1_.SetText(HomeBadges::FreeCoinUseText1(row->name));
  freeCoinUseText2_.SetText(HomeBadges::FreeCoinUseText2(Json().dailyTicketMax));
  freeCoinNoCheck_.SetOn(false);
  freeCoinUseDialog_.Open();
}

void OnlineHomeManager::OnlinePlayFromFree() {
  freeCoinUseDialog_.Close();
  OnlinePlay(freeRoomType_);
}

void OnlineHomeManager::ChangeFreeCoinCheck(bool noCheck) {
  // The toggle means "do not ask" while the setting means "ask", so the value is turned round:
  // ticked stores 0, and the next press skips the question.
  SettingManager::SetKey(SettingType::FreeCoinCheck, noCheck ? 0 : 1);
}

void OnlineHomeManager::CheckGetDailyTicket(const OnlineJson& json) {
  // The number announced is the daily maximum, not the tickets now held.
  if (json.getDailyTicket == 1) AnnounceFreeCoins(json.dailyTicketMax);
}

// A grant that comes while the announcement is open, or on its way, tells its count in the same
// dialog.
void OnlineHomeManager::AnnounceFreeCoins(int count) {
  freeCoinGetNum_.SetText(fmt::format("x{}", count));
  freeCoinGetDialog_.Open();
}

void OnlineHomeManager::GradeupCampaignLayoutUpdate() {
  const std::optional<HomeBadges::CampaignBadge> badge = HomeBadges::Campaign(Json());
  gradeUpCampaignRoot_.SetActive(badge.has_value());
  // Without a badge the root is hidden, so the parts under it can keep their old state.
  if (!badge) return;
  gradeUpCampaignOnRoot_.SetActive(badge->reached);
  gradeUpCampaignOffRoot_.SetActive(!badge->reached);
  (badge->reached ? gradeUpCampaignOnText_ : gradeUpCampaignOffText_).SetRichText(badge->text);
}

void OnlineHomeManager::OnlineVideoLayoutUpdate() {
  const HomeBadges::VideoBadge badge = HomeBadges::Video(Json());
  // The offer and the countdown exclude each other, as each is shown for one badge value only.
  onlineVideoRoot_.SetActive(badge != HomeBadges::VideoBadge::Hidden);
  onlineVideoGetRoot_.SetActive(badge == HomeBadges::VideoBadge::Watch);
  onlineVideoRestTimeRoot_.SetActive(badge == HomeBadges::VideoBadge::Countdown);
}

// When the day turns, today's videos may be watched again.
void OnlineHomeManager::OnlineVideoCountdown() {
  auto& json = LobbyState::Get().OnlineJsonData;
  if (!json || !onlineVideoRoot_.IsActive() || !onlineVideoRestTimeRoot_.IsActive()) return;
  const float rest = json->GetOnlineVideoEndTime();
  if (rest > 0) {
    return onlineVideoRestTimeText_.SetTextInSight(GetRestTimeString(rest, false, false));
  }
  constexpr TimeSpan kOneDay = TimeSpan::FromDays(1);
  // The new day is applied to the loaded record without asking the server. Moving the end time on
  // by a day matters as well: the rest would otherwise stay at or below 0, and this branch would
  // run again while the countdown is shown.
  json->online_video_daily_count = 0;
  json->onlineVideoEndTime.Postpone(kOneDay);
  OnlineVideoLayoutUpdate();
}

void OnlineHomeManager::EventLayoutUpdateAndCheck() {
  const std::optional<EventInfo>& event = Json().eventInfo;
  if (!event) return;
  const std::optional<EventReward> next = HomeBadges::NextEventReward(*event);
  // Must come before EventCountdown, which does nothing while the event part is hidden.
  eventRoot_.SetActive(next && event->open);
  if (next && event->open) {
    eventInfoDialogText_.SetText(
        fmt::format("期間内に{}回遊ぶと\nフリーコインがもらえます！", next->need_count));
    eventRewardVolumeText_.SetText(fmt::format("{}", next->volume));
    eventProgressText_.SetText(fmt::format("{}/{}", event->count, next->need_count));
    EventCountdown();
  }
  // Kept outside the test above, so coins already granted are announced even when the event has
  // closed or no further reward is left.
  if (const int granted = HomeBadges::GrantedEventCoins(*event); granted > 0) {
    AnnounceFreeCoins(granted);
  }
}

void OnlineHomeManager::EventCountdown() {
  const auto& json = LobbyState::Get().OnlineJsonData;
  if (!eventRoot_.IsActive() || !json || !json->eventInfo) return;
  const float rest = json->eventInfo->GetRestTime();
  eventTimeText_.SetTextInSight(GetRestTimeString(rest, false, false));
  // The event part is hidden as soon as the time reaches 0, and from then on the test at the top
  // ends this method early.
  if (rest <= 0) eventRoot_.SetActive(false);
}

void OnlineHomeManager::RulePeriodCheck() {
  const auto& json = LobbyState::Get().OnlineJsonData;
  if (!json || !isOnlineMatchingStart_ || ruleChangeTime_) return;
  // A leave asked for while the dialog still opens would be dropped.
  if (matchingDialog_.dialogOpenClose.IsAnime()) return;
  // A rest of exactly 0 still counts as inside the period; only a negative one ends it.
  if (json->Get(RoomType::d).GetRestTime() >= 0) return;
  if (matchingEnd_) return LeaveForRulePeriod();
  EndRulePeriod();
}

void OnlineHomeManager::InvitationCheck() {
  // The offer needs a running, incomplete matching with at most two people in it, and the player
  // must not have turned it down already.
  if (ruleChangeTime_ || onlineCanselSingleClose_ || !isOnlineMatchingStart_ || matchingEnd_ ||
      matchPlayerNum_ > kMostHumansForInvitation) {
    return;
  }
  const LobbyRoom* room = LobbyRoom::Get();
  // The wait time has a meaning only while it is armed, so that is asked first. With two people
  // and a wait of -0.1 the dialog opens; at exactly 0 it does not yet.
  if (room && room->CPUEntryArmed() && room->GetCPUEntryWaitTime() < 0 &&
      !matchingInductionDialog_.IsOpen()) {
    matchingInductionDialog_.Open();
  }
}

void OnlineHomeManager::Update() {
  // Runs before InvitationCheck, so a matching ended here gets no offer of a single game in the
  // same update.
  RulePeriodCheck();
  OnlineVideoCountdown();
  EventCountdown();
  InvitationCheck();
}

}  // namespace diraraz
