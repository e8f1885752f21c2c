/*
 * Builds a scene's rules screen at its first opening, shows it in one of its modes and decides
 * what the play button says and does. Every way of opening ends in `Open`, which checks stored
 * values, builds the screen if needed, sets the button and only then shows the page. A click comes
 * back through `Play`, which chooses an action from the mode and the callbacks given beforehand.
 */
#include "foundation/rules/rule_manager.h"

#include "base/log.h"
#include "foundation/rules/pages/rule_screen.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/scenes/title_requests.h"

namespace diraraz {
namespace {

// Whether the stored values still have to be checked in this run.
struct CheckRuleFrag {
  bool slots = true;
  bool limitSlot = true;
};

void CheckRuleValuesOnceARun(bool inLimit) {
  CheckRuleFrag& due = AppState<CheckRuleFrag>();
  // The exchange clears the flag as it reads it, so later calls return here.
  if (!std::exchange(inLimit ? due.limitSlot : due.slots, false)) return;
  for (int page = 0; page < kRuleMax; ++page) RuleSettingManager::CheckRuleValue(page, inLimit);
}

// The page on which a scene's rules screen opens for the first time.
int FirstPage() {
  const TitleRequests& requests = TitleRequests::Get();
  if (!requests.isAutoOpenOnlineRule) return RuleSettingManager::GetRuleIndexKey();
  // The request counts online pages from 0, so 1 means the second of them. A number outside the
  // online range falls back to page 0.
  const int page = kCustamRuleMax + requests.lastEntryOnlineRule;
  return page >= kCustamRuleMax && page < kRuleMax ? page : 0;
}

}  // namespace

RuleManager::RuleManager(ui::Node place) : place_(std::move(place)) {}

RuleManager::~RuleManager() = default;

void RuleManager::OpenRule() {
  Open(false, false);
  // This must follow `Open`, because `screen_` is null until the first opening.
  screen_->Dialog().SetCloseAction([this] { CheckMission(); });
}

bool RuleManager::IsOpen() const { return screen_ && screen_->Dialog().IsOpen(); }

void RuleManager::Open(bool inGame, bool inLimit) {
  if (!inGame) CheckRuleValuesOnceARun(inLimit);
  if (!screen_) {
    Build();
    // This runs only when the screen is built, so later openings keep the page the player chose.
    if (!inLimit) RuleSettingManager::SetRuleIndexKey(FirstPage());
  }
  showsOwnPages_ = !inGame && !inLimit;
  inLimit_ = inLimit;
  SetUpPlayButton(inGame, inLimit);
  screen_->Open({RuleSettingManager::GetRuleIndexKey(inLimit), inGame, inLimit});
}

void RuleManager::Build() {
  screen_ = std::make_unique<RuleScreen>(place_);
  screen_->PlayButton().OnClick(*this, [this] { Play(); });
}

void RuleManager::SetUpPlayButton(bool inGame, bool inLimit) const {
  if (inLimit) {
    screen_->PlayButton().SetActive(true);
    screen_->PlayButton().SetText("ゲームスタート");
    return;
  }
  const bool atTable = static_cast<bool>(table_.retry);
  const bool canPlay = (atTable || toCPU_) && !SceneChange::IsCurrent(SceneName::FriendHome);
  screen_->PlayButton().SetActive(canPlay && !inGame);
  screen_->PlayButton().SetText(atTable && !table_.startsAfresh() ? "もう一度" : "ゲームスタート");
}

void RuleManager::Play() {
  if (inLimit_) {
    if (toLimit_) toLimit_();
    return;
  }
  // Without table actions the button is visible only if `toCPU_` was given, so the call has a
  // target.
  if (!table_.retry) {
    toCPU_();
  } else if (table_.isEndlessModeResetCaution()) {
    screen_->AskRestart(table_.restartAfterCaution);
  } else {
    table_.retry();
  }
}

void RuleManager::CheckMission() const {
  if (showsOwnPages_ &&
      MissionBingoRecord::IsNotShowBingoCard(MissionBingoRecordType::SetMyRule1)) {
    LogInfo("SetMyRule1クリア！");
    missionCardDue.Emit();
  }
}

}  // namespace diraraz
