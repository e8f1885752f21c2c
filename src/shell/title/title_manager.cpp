#include "shell/title/title_manager.h"

#include "base/numbers.h"
#include "base/text.h"
#include "economy/missions/mission_bingo_manager.h"
#include "engine/rule_type.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "platform/scene/app.h"
#include "shell/title/title_requests.h"
#include "table/table_mode.h"

namespace diraraz {
namespace {

constexpr int kEndlessRounds = -1;
constexpr int kOwnRuleSlots = 3;

// A friend room cannot be endless, and limits such a slot for the time of its games.
void AutoOverrideRoundRuleReset() {
  const std::string slots = SaveData::OverrideRoundRule.Get();
  if (slots.empty()) return;

  for (const std::string& piece : Split(slots, "_")) {
    const auto slot = ParseInt(piece);
    if (!slot || *slot < 0 || *slot >= kOwnRuleSlots) continue;
    RuleSettingManager::SetRuleKey(RuleType::RoundMax, *slot, kEndlessRounds);
  }
  SaveData::OverrideRoundRule.Set("");
}

}  // namespace

TitleManager::TitleManager() {
  BindMenu();
  BindSettings();
  nameDialog_.AddUserNameText(view_.Label("userName"));
  App::BackPressed().Subscribe(*this, [this] { BackKey(); });
}

void TitleManager::Awake() {
  SaveData::ClearIsCoin();
  MissionBingoManager::SetNetworkConnected(false);
}

void TitleManager::Start() {
  TitleRequests::Get().isAutoOpenOnlineRule = false;
  AutoOverrideRoundRuleReset();
  cardDesign_.OpenIfGuidanceIsDue();
}

void TitleManager::BindMenu() {
  view_.Button("single").OnClick(*this, [this] { rules_.OpenRule(); });
  view_.Button("openSettings").OnClick(*this, [this] { settings_.Open(); });
  view_.Button("exit").OnClick(*this, [this] { AskToExit(); });
  rules_.SetToCPU([] {
    TableMode::SetMode(GameMode::CPU);
    SceneChange::FadeInOut(SceneName::Game);
  });
}

void TitleManager::BindSettings() {
  settings_.SetAction(SettingEntry::NameChange, [this] { nameDialog_.OpenInputDialog(); });
}

void TitleManager::BackKey() {
  if (!DialogOpenClose::CloseExitDialogs()) AskToExit();
}

void TitleManager::AskToExit() { exitDialog_->Ask(App::Quit); }

}  // namespace diraraz
