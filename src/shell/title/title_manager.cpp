#include "shell/title/title_manager.h"

#include <utility>

#include <fmt/core.h>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "economy/missions/mission_bingo_manager.h"
#include "engine/rule_set.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/scenes/title_requests.h"
#include "foundation/sprites/sprite_manager.h"
#include "platform/os/device.h"
#include "platform/scene/app.h"
#include "server/config/general.h"
#include "services/ads/ad_banner.h"
#include "session/lobby_state.h"
#include "shell/root/main_manager.h"
#include "table/effects/board_effect_display.h"

namespace diraraz {
namespace {

// A friend room cannot be endless, and limits such a slot for the time of its games.
void AutoOverrideRoundRuleReset() {
  const std::string slots = SaveData::OverrideRoundRule.Get();
  if (slots.empty()) return;

  for (const std::string& piece : Split(slots, "_")) {
    const auto slot = ParseInt(piece);
    if (!slot || *slot < 0 || *slot >= kCustamRuleMax) continue;
    RuleSettingManager::SetRuleKey(RuleType::RoundMax, *slot, kEndlessRoundMax);
  }
  SaveData::OverrideRoundRule.Set("");
}

// The sizes at which the table first draws its cards and faces, in its views' units.
constexpr Vec2 kTableCardSize{64, 90};
constexpr Vec2 kTableCardShadowSize{76, 102};
constexpr Vec2 kUserAvatarSize{52, 52};
constexpr Vec2 kOpponentAvatarSize{42, 42};
constexpr int kOpponents = 3;

// The time that the player spends on the menu serves to compile what most visits open next, and
// to rasterise the pictures that the table draws first: its cloth, the largest, in a frame of its
// own, and then the backs of the dealt cards and the players' faces. Every table shows them, so
// they are kept for the run, and no table draws them again.
Routine PreloadWayToTable() {
  co_await Until([] { return !SceneChange::IsActive(); });
  ui::Stage::Preload("foundation/rules/pages/RuleScreen.qml");
  ui::Stage::Preload("table/TableScene.qml");
  co_await NextFrame();
  ui::Stage::KeepPicture(BoardEffectDisplay::ClothSprite(false), BoardEffectDisplay::ClothSize());
  co_await NextFrame();
  ui::Stage::KeepPicture(SpriteManager::GetCardBackSprite(), kTableCardSize);
  ui::Stage::KeepPicture("table/card_shadow", kTableCardShadowSize);
  ui::Stage::KeepPicture("avatars/player", kUserAvatarSize);
  for (int cpu = 0; cpu < kOpponents; ++cpu) {
    ui::Stage::KeepPicture(fmt::format("avatars/cpu_{}", cpu), kOpponentAvatarSize);
  }
}

}  // namespace

TitleManager::TitleManager() {
  BindMenu();
  BindSettings();
  nameDialog_.AddUserNameText(view_.Label("userName"));
  view_.Label("version").SetText("Ver. " + Device::AppVersion());
  onlineTitleManager_.setUpEvent.Subscribe(*this, [this](bool onlineActive) {
    welcomeDialog_.OpenCheck(onlineActive);
    if (onlineActive) SetUpMissions();
  });
  rules_.missionCardDue.Subscribe(*this, [this] { missions_.MissionCardOpen(); });
  records_.missionCardDue.Subscribe(*this, [this] { missions_.MissionCardOpen(); });
  stampShop_.missionCardDue.Subscribe(*this, [this] { missions_.MissionCardOpen(); });
  App::BackPressed().Subscribe(*this, [this] { BackKey(); });
}

void TitleManager::Awake() {
  if (std::exchange(TitleRequests::Get().IsForceLogin, false)) {
    MainManager::DeviceChangeTitleLogin();
  }
  SaveData::ClearIsCoin();
  MissionBingoManager::SetNetworkConnected(false);
}

void TitleManager::Start() {
  const bool singlePlayAsked = std::exchange(LobbyState::Get().OnlineCancelSinglePlay, false);
  TitleRequests::Get().isAutoOpenOnlineRule = singlePlayAsked;

  AutoOverrideRoundRuleReset();
  LoadConfiguration();
  AdBanner::SetAdBanner(true);
  if (singlePlayAsked) cpuStartManager_.ToCPU();
  newsDialog_.Check();
  requestNotificationDialog_.Check();
  cardDesign_.OpenIfGuidanceIsDue();
  if (std::exchange(TitleRequests::Get().IsForceStampShopOpen, false)) stampShop_.Open();
  StartRoutine(PreloadWayToTable());
}

void TitleManager::BindMenu() {
  view_.Button("single").OnClick(*this, [this] { cpuStartManager_.ToCPU(); });
  view_.Button("howToPlay").OnClick(*this, [this] { support_.OpenHowToPlay(); });
  view_.Button("recordRanking").OnClick(*this, [this] { recordRanking_->Open(); });
  view_.Button("openRecords").OnClick(*this, [this] { records_.Open(); });
  view_.Button("openSettings").OnClick(*this, [this] { welcomeDialog_.OpenSetting(); });
  view_.Button("exit").OnClick(*this, [this] { AskToExit(); });
  view_.Button("stampShopButton").OnClick(*this, [this] { stampShop_.Open(); });
  rules_.SetToCPU([this] { cpuStartManager_.ToCPU(); });
}

void TitleManager::BindSettings() {
  using enum SettingEntry;
  settings_.SetAction(Tutorial, [this] { OpenTutorialList(); });
  settings_.SetAction(Reminders, RequestNotificationDialog::CheckApprovalAndChange);
  settings_.SetAction(NameChange, [this] { nameDialog_.OpenInputDialog(); });
  settings_.SetAction(TakeOver, [this] { takeover_->Open(); });
  settings_.SetAction(Legal, [this] { legalText_->Open(); });
}

void TitleManager::LoadConfiguration() {
  TitleRequests::Get().ConnectStart = false;
  General::Load([](const General& general) { TitleRequests::Get().ConnectStart = general.ShowFlg; },
                Bind([this] { marketInduction_.DialogCheck(); }));
}

// A visit that reached the server offers the cards, and shows every mission cleared meanwhile.
void TitleManager::SetUpMissions() {
  missions_.SetUp();
  const auto cleared = MissionBingoRecord::GetNotShowBingoCardList();
  for (const MissionBingoRecordType type : cleared) {
    LogInfo("{}クリア！", MissionBingoRecord::Name(type));
  }
  if (!cleared.empty()) missions_.MissionCardOpen();
}

void TitleManager::OpenTutorialList() {
  if (!tutorialList_) tutorialList_.emplace(view_.Child("tutorialList"), cpuStartManager_);
  tutorialList_->Open();
}

void TitleManager::BackKey() {
  if (!DialogOpenClose::CloseFrontmost()) AskToExit();
}

void TitleManager::AskToExit() { exitDialog_->Ask(App::Quit); }

}  // namespace diraraz
