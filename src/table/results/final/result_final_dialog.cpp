#include "table/results/final/result_final_dialog.h"

#include <fmt/core.h>

#include "economy/missions/mission_bingo_manager.h"
#include "foundation/dialogs/instant_dialog.h"
#include "foundation/rules/rule_catalogue.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/sound/sound_manager.h"
#include "lobby/group_battle/group_battle_rules.h"
#include "online/online_log.h"
#include "server/status/mst_manager.h"
#include "services/analytics/adjust_event_controller.h"
#include "session/lobby_state.h"
#include "session/online_game_parameter.h"
#include "session/table_mode.h"
#include "table/game_root.h"
#include "table/online/online_game_manager.h"
#include "table/results/endless_state.h"
#include "table/results/final/game_end_records.h"

namespace diraraz {
namespace {

constexpr double kDialogOpenWait = 0.5;
constexpr double kSlideInInterval = 0.25;
constexpr double kSlideInWait = 1;
constexpr double kCoinWait = 7.0 / 3;
constexpr int kLastRentaiPlace = 2;
constexpr int kStrongestCpuLevel = 2;

std::string GetColorString(int value) { return fmt::format("<color=#FFD130>{}</color>", value); }

bool OnlinePlayIsOpen() {
  return OnlineGameManager::OnlineActive() && !MstManager::IsVersionUp(RoomType::Max) &&
         !MstManager::IsMaintenance(RoomType::Max);
}

std::vector<std::string> CpuLevelNames() {
  std::vector<std::string> names;
  for (const auto& level :
       GetRulePack(RuleCategory::_ＣＰＵレベル).ruleDataArray.front().dataArray) {
    names.emplace_back(level.name);
  }
  return names;
}

}  // namespace

ResultFinalDialog::ResultFinalDialog(ui::View view, ResultHost& host, const RoundResult& result)
    : ResultDialogBase(std::move(view), host, result),
      loginBonus_(view_.Template("loginBonusDialog")),
      firstBonusDialog_(view_.Template("firstBonusDialog")),
      cpuLevelDialog_(view_.Template("cpuLevelDialog")),
      wifiWarningDialog_(view_.Template("wifiWarningDialog")),
      groupBattleDialog_(view_.Template("groupBattleDialog"),
                         [](ui::View view) {
                           return std::make_unique<GroupBattleDialog>(std::move(view),
                                                                      /*takesTurns=*/true);
                         }),
      friendGuidanceDialog_(view_.Template("friendGuidanceDialog"),
                            [this](ui::View view) {
                              return std::make_unique<FriendGuidanceDialog>(
                                  std::move(view), Actions().startCPU, Actions().openStampShop);
                            }),
      friendFirstPlayDialog_(view_.Template("friendFirstPlayDialog")),
      appRateController_(TableAddOns::MakeRating(view_.Child("appRate"))) {
  if (result_.isEndless) frame_.Label("title").SetText("順位");
  for (int place = 0; const RoundEndPlayerData* data : Places()) {
    const ResultFinalNode& row = rows_.emplace_back(AddRow(place++), *data, GradeOf(*data));
    if (row.IsUser()) userRow_ = &row;
  }
  const std::optional<OnlineResult>& online = OnlineGameManager::OnlineResult();
  if (TableMode::RankedOnlineMode() && online) PrepareOnlineResult(*online);
  OfferExits();
}

void ResultFinalDialog::Open() {
  EndlessState::Get().IsEndlessModeResetCaution = false;
  SoundManager::PlaySe(Sound::Name::result, 0);
  dialogOpenClose_.Open();
  StartRoutine(*this, SetUp());
}

ResultDialogBase::Standings ResultFinalDialog::Places() const {
  return OrderBy([](const RoundEndPlayerData& data) { return data.afterRankBonus; });
}

int ResultFinalDialog::MyRank() const {
  return userRow_ ? userRow_->data.afterRankBonus : kMaxPlayerCount;
}

bool ResultFinalDialog::OffersNextSet() const {
  return TableMode::SingleMode() && result_.isFinal && result_.isEndless;
}

// The pop-ups over the result take turns, so this holds from the first request to the last close.
bool ResultFinalDialog::IsPopUpShowing() const {
  const GroupBattleDialog* groupBattle = groupBattleDialog_.IfBuilt();
  const LoginBonusManager* loginBonus = loginBonus_.IfBuilt();
  const auto missions = MissionBingoManager::Instance();
  return (gradeMeter_ && gradeMeter_->IsBannerShowing()) || IsShowing(firstBonusDialog_) ||
         IsShowing(cpuLevelDialog_) || (groupBattle && groupBattle->IsActive()) ||
         (loginBonus && loginBonus->IsActive()) || (missions && missions->AnyActive());
}

void ResultFinalDialog::PrepareOnlineResult(const OnlineResult& online) {
  gradeMeter_.emplace(frame_.Child("grade"), view_.Template("gradeUpDownDialog"), online);
  gradeMeter_->InitOnlineAnime();
  firstBonus_ = online.fCoin;

  loginBonusRecord_ = online.coinJson;
  if (!online.coinJson || !online.coinJson->todayBonus) return;
  const LoginBonusDto& today = *online.coinJson->todayBonus;
  dailyVideo_.emplace(view_.Template("dailyVideoOffer").Instantiate(), frame_.Button("movieButton"),
                      [this](int balance) { loginBonus_->SetHaveCoin(balance); });
  dailyVideo_->InitDailyVideo(today.id, today.volume);
}

void ResultFinalDialog::OfferExits() const {
  if (TableMode::OnlineMode()) {
    Offer("defectReportButton", Actions().defectReport);
    Offer("onlineHomeButton", Actions().returnHome);
    if (TableMode::FriendOnlineMode()) return;
    Offer("nextAutoMatchingButton", Actions().returnHomeAndNextAutoMatching);
  } else if (TableMode::LimitMode()) {
    Offer("limitHomeButton", Actions().limitHome);
    Offer("retryButton", Actions().limitRetry);
  } else {
    OfferSingleExits();
  }
}

void ResultFinalDialog::OfferSingleExits() const {
  if (!TableMode::TutorialMode()) Offer("retryButton", Actions().cpuRetry);
  if (OffersNextSet()) frame_.Button("retryButton").SetText("次のラウンド");

  // A player who waits for a room leaves the wait, and not just the table.
  if (TableMode::OnlineMatchingWaitMode()) return OfferToLeaveMatching();
  Offer("titleButton", Actions().titleOrEndressGame);
  if (TableMode::SingleMode() && SaveData::CpuGameOnlineRule.Get() && OnlinePlayIsOpen()) {
    Offer("cpu_OnlineHomeButton", Actions().cpuOnlineHome);
  }
}

Routine ResultFinalDialog::SetUp() {
  co_await SlideInAndPay();
  host_.ShowResultInterstitial();
  co_await Until([this] { return !host_.IsInterstitialLoading(); });
  if (gradeMeter_) co_await ShowOnlineResult();

  SettleGame();
  if (TableMode::FriendOnlineMode()) co_await GuideFriend();
  ShowControls();
  if (TableMode::OnlineMode()) WarnOfUnsteadyNetwork();
  if (TableMode::LimitMode()) TellLimitResult();
  if (LogClearedMissions()) {
    if (auto missions = MissionBingoManager::Instance()) missions->MissionCardOpen();
  }

  co_await NextFrame();
  co_await Until([this] { return !IsPopUpShowing(); });
  if (gradeMeter_) gradeMeter_->PlayDayBonusAnime();
  if (appRateController_) appRateController_->AppRateOpenCheck(MyRank());
}

Routine ResultFinalDialog::SlideInAndPay() {
  co_await Seconds(kDialogOpenWait);
  for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
    row->SlideIn();
    co_await Seconds(kSlideInInterval);
  }
  if (MyRank() == 1) Celebrate();
  co_await Seconds(kSlideInWait);
  if (userRow_ && userRow_->CoinAnimeStart(result_.getCoin)) co_await Seconds(kCoinWait);
}

void ResultFinalDialog::Celebrate() const {
  const ui::View celebration = view_.Child("celebration");
  celebration.SetActive(true);
  celebration.Animator().Play("Play");
}

// The grade's banner, the first game's coins, the day's login bonus and the score event open in
// this order, one after the other.
Routine ResultFinalDialog::ShowOnlineResult() {
  co_await gradeMeter_->OnlineAnime();
  if (firstBonus_ > 0) {
    firstBonusDialog_->view.Label("firstBonusNum").SetText(fmt::format("x{}", firstBonus_));
    firstBonusDialog_->Open();
  }
  if (const std::optional<CoinJson>& bonus = loginBonusRecord_) {
    loginBonus_->Init(bonus->loginBonusList, bonus->todayBonus, bonus->loginCount, bonus->coin);
  }
  GroupBattleCheck();
}

// A game whose points entered the player's best list of the score event shows that list.
void ResultFinalDialog::GroupBattleCheck() {
  const auto root = GameRoot::Instance();
  if (!root) return;
  const std::optional<ResultResponse>& response = root->onlineGameManager.resultResponse();
  const std::optional<OnlineJson>& json = LobbyState::Get().OnlineJsonData;
  if (!response || !response->GroupBattleInfo || !json || !json->groupBattleJson) return;
  const std::optional<GroupBattleData>& data = json->groupBattleJson->currentData;
  const int myPoint = userRow_ ? userRow_->data.afterPointBonus : -1;
  if (!data || !GroupBattleRules::EnteredBestList(*response->GroupBattleInfo, myPoint)) return;
  groupBattleDialog_->SetUp(*data, response->GroupBattleInfo, myPoint);
}

void ResultFinalDialog::SettleGame() {
  if (TableMode::FriendOnlineMode()) RecordFriendGame(Places());
  if (TableMode::SingleMode() || TableMode::RankedOnlineMode()) {
    AdjustEventController::PlayCountUp(MyRank(), TableMode::OnlineMode());
  }
  if (OffersNextSet()) EndlessState::Get().IsEndlessModeResetCaution = true;
  if (TableMode::SingleMode() && !SaveData::CpuGameOnlineRule.Get()) {
    CPULevelCheck(MyRank() <= kLastRentaiPlace);
  }
}

// The free stamps of friend games are told once, when the first game that brings them is over.
Routine ResultFinalDialog::GuideFriend() {
  friendGuidanceDialog_->Open();
  if (result_.freeFriendStamp <= 0 || SaveData::FriendFirstPlayDialogOpened.Get()) co_return;
  SaveData::FriendFirstPlayDialogOpened.Set(true);
  const Pending<bool> closed;
  friendFirstPlayDialog_->Open(result_.freeFriendStamp, [closed] { closed.Resolve(true); });
  co_await closed;
}

// The first time that the user is among the best two, stronger opponents are suggested.
void ResultFinalDialog::CPULevelCheck(bool isRentai) {
  if (!isRentai || SaveData::FirstRentaiCheck.Get()) return;
  SaveData::FirstRentaiCheck.Set(true);
  const int slot = RuleSettingManager::GetRuleIndexKey();
  const int level = RuleSettingManager::GetRuleKey(RuleType::CPULevel, slot);
  if (level >= kStrongestCpuLevel) return;

  const ui::Dropdown cpuLevelDropdown = cpuLevelDialog_->view.Dropdown("cpuLevelDropdown");
  cpuLevelDropdown.SetOptions(CpuLevelNames());
  cpuLevelDropdown.SetValue(level);
  cpuLevelDropdown.OnChosen(*this, [slot](int chosen) {
    RuleSettingManager::SetRuleKey(RuleType::CPULevel, slot, chosen);
  });
  cpuLevelDialog_->Open();
}

void ResultFinalDialog::WarnOfUnsteadyNetwork() {
  if (OnlineLog::WifiDisconnectCount() >= OnlineGameParameter::Get().WifiDisconnectMax) {
    wifiWarningDialog_->Open();
  }
}

void ResultFinalDialog::TellLimitResult() const {
  const std::optional<LimitResultJson>& reply = result_.limitResult;
  if (!reply) return;
  if (reply->success != 1) {
    InstantDialog::OpenMessage("スコアアタック", "開催期間が過ぎた為\n結果が反映されませんでした。",
                               {});
  } else if (userRow_ && userRow_->data.afterPointDisconnect > reply->maxTensu) {
    const std::string message =
        fmt::format("最高ＰＴが更新されました！\n {}pt >>> {}pt", GetColorString(reply->maxTensu),
                    GetColorString(userRow_->data.afterPointDisconnect));
    InstantDialog::OpenRichMessage("記録更新", message);
  }
}

}  // namespace diraraz
