/*
 * Opens the score attack: loads the event, shows its period and rules, and leads through the rules
 * screen to the game. The event lives in LimitUtil and is shared with the static start, which
 * loads it again, so callbacks fetch it anew instead of keeping a reference. A new game passes the
 * event and ban checks before the fixed rules are written and the scene changes, while an
 * interrupted one goes straight to the table.
 */
#include "lobby/limit/limit_home_manager.h"

#include <string>

#include "base/date_time.h"
#include "foundation/dialogs/instant_dialog.h"
#include "foundation/dialogs/loading.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "lobby/limit/limit_util.h"
#include "platform/scene/app.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

constexpr int kRuleInfoRows = 5;
constexpr std::string_view kPeriodFormat = "yyyy/MM/dd HH:mm";
constexpr std::string_view kBanTitle = "メッセージ";
constexpr std::string_view kBanMessage =
    "現在、お客様のプレイ履歴が\n調査対象のため、設定内にございます\nお問い合わせからご連絡ください"
    "。";

void ToGame() {
  TableMode::SetMode(GameMode::Limit);
  SceneChange::FadeInOut(SceneName::Game);
}

void OpenError() { InstantDialog::OpenError(); }

}  // namespace

LimitHomeManager::LimitHomeManager()
    : periodText_(view_.Label("periodText")),
      ruleManager_(view_.Child("rules")),
      limitReproductionCheckDialog_(view_.Child("resumeQuestion")),
      rankingManager_(view_),
      limitHelpDialog_(view_.Child("limitHelpDialog")),
      nameDialog_(view_.Child("nameDialog")) {
  for (int k = 0; k < kRuleInfoRows; ++k) {
    const ui::View row = view_.Child("ruleInfo" + std::to_string(k));
    ruleInfos_.push_back({row, row.Label("caption")});
  }
  limitHelpDialog_.CloseOn("close");
  limitHelpDialog_.CloseOn("ok");
  // The rules screen's own start leads here, so Play only opens that screen and TryStart decides
  // between resuming and a new game.
  ruleManager_.SetToLimit([this] { TryStart(); });
  view_.Button("play").OnClick(*this, [this] { Play(); });
  view_.Button("ranking").OnClick(*this, [this] { rankingManager_.OpenInit(1); });
  view_.Button("back").OnClick(*this, [this] { Title(); });
  App::BackPressed().Subscribe(*this, [this] { BackKey(); });
}

void LimitHomeManager::Start() {
  for (const RuleInfo& row : ruleInfos_) row.obje.SetActive(false);
  Loading::Open();
  LimitUtil::GetLimit(*this, [this](bool loaded) {
    Loading::Close();
    OnLoaded(loaded);
  });
}

void LimitHomeManager::OnLoaded(bool loaded) {
  // Comes before the record is dereferenced below; a failed load and an event that is not running
  // end alike.
  if (!loaded || !LimitUtil::LimitActive()) return ErrorReturn();
  LimitUtil::OverwriteFixRule();

  LimitJson& event = *LimitUtil::LimitJsonData();
  const auto start = DateTime::Parse(event.startDateTimeString);
  const auto end = DateTime::Parse(event.endDateTimeString);
  if (!start || !end) return ErrorReturn();
  periodText_.SetText(start->Format(kPeriodFormat) + " ～ " + end->Format(kPeriodFormat));
  ShowRuleInfos();

  if (event.rankingCheck == 1) {
    // The flag is cleared only after a successful check, so a failed one is asked again when the
    // same record is used next.
    rankingManager_.OnlyRewardCheck(event.eventId, Bind([this](bool checked) {
                                      if (!checked) return ErrorReturn();
                                      if (auto& json = LimitUtil::LimitJsonData()) {
                                        json->rankingCheck = 0;
                                      }
                                    }));
  }
  if (event.ban_name_check == 1 && NameChengeDialog::Instance()) {
    NameChengeDialog::Instance()->OpenInputDialog(
        [] {
          if (auto& json = LimitUtil::LimitJsonData()) json->ban_name_check = 0;
        },
        /*closeAble=*/false, /*requestRename=*/true);
  }
  if (!SaveData::FirstLimitHomeCheck.Get()) {
    // Set before the dialog opens, so the help comes up by itself only on the first visit.
    SaveData::FirstLimitHomeCheck.Set(true);
    limitHelpDialog_.Open();
  }
}

void LimitHomeManager::ShowRuleInfos() {
  const std::vector<std::string>& lines = LimitUtil::LimitJsonData()->fixRule->info;
  for (std::size_t k = 0; k < ruleInfos_.size(); ++k) {
    // Two lines show rows 0 and 1 and hide 2 to 4; of seven lines the first five are shown.
    const bool shown = k < lines.size();
    ruleInfos_[k].obje.SetActive(shown);
    if (shown) ruleInfos_[k].text.SetText(lines[k]);
  }
}

void LimitHomeManager::Play() {
  if (LimitUtil::LimitActive()) ruleManager_.OpenInLimit(true);
}

void LimitHomeManager::Title() { SceneChange::FadeInOut(SceneName::Title); }

void LimitHomeManager::TryStart() {
  limitReproductionCheckDialog_.Check([](bool resume) {
    if (resume) return ToGame();
    LimitGameStart(OpenError);
  });
}

// Works without a home, so the request belongs to the app and `sign` stands for the scene: it is
// taken right after Open, and an answer that finds it gone touches neither the loading cover nor
// the game.
void LimitHomeManager::LimitGameStart(std::function<void()> failure) {
  Loading::Open();
  LimitUtil::GetLimit(Owner::App(),
                      [sign = Loading::Instance(), failure = std::move(failure)](bool loaded) {
                        if (!sign) return;
                        Loading::Close();
                        if (!loaded || !LimitUtil::LimitActive()) {
                          // An empty `failure` is allowed, and the start then ends silently.
                          if (failure) failure();
                          return;
                        }
                        // Checked on the freshly loaded event and before the rules are written, so
                        // a banned player changes nothing and stays here.
                        if (LimitUtil::LimitJsonData()->ban == 1) {
                          return InstantDialog::OpenMessage(kBanTitle, kBanMessage, {});
                        }
                        LimitUtil::OverwriteFixRule();
                        ToGame();
                      });
}

void LimitHomeManager::ErrorReturn() {
  InstantDialog::OpenError([] { SceneChange::FadeInOut(SceneName::Title); });
}

// One press does one thing: it closes the frontmost dialog, or is swallowed while the rules screen
// is open, and only otherwise leaves for the title.
void LimitHomeManager::BackKey() {
  if (DialogOpenClose::CloseFrontmost()) return;
  if (ruleManager_.IsOpen()) return;
  Title();
}

}  // namespace diraraz
