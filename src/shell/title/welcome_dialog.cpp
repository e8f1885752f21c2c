/*
 * Greets the player and moves the guidance through its saved steps. Declining leads from none to
 * the badge, opening the settings leads from the badge to the notice, and starting the lesson sets
 * it to done from whichever step it was. A separate flag, `TutorialGuidance`, keeps the greeting
 * from returning.
 */
#include "shell/title/welcome_dialog.h"

#include "foundation/save/save_data.h"
#include "server/settings/setting_dialog.h"
#include "server/status/mst_manager.h"
#include "shell/tutorial/tutorial_start_manager.h"
#include "table/extras/cpu_start_manager.h"

namespace diraraz {
namespace {

// Moves on only from the expected step, so repeated calls change nothing. `Decline` relies on
// this, as closing, quitting and destruction can all call it.
void Advance(int from, int to) {
  if (SaveData::TutorialGuidanceNoFrag.Get() == from) SaveData::TutorialGuidanceNoFrag.Set(to);
}

void ShowAvailability(const ui::View& mode, RoomType roomType, bool onlineActive) {
  const ui::View pop = mode.Child("pop");
  // Being offline outranks maintenance in the text, which is set even while the sign is hidden.
  pop.SetActive(!onlineActive || MstManager::IsMaintenance(roomType));
  pop.Label("popText").SetText(onlineActive ? "メンテナンス中" : "接続できません");
}

}  // namespace

WelcomeDialog::WelcomeDialog(const ui::View& title, SettingDialog& settings,
                             CPUStartManager& cpuStartManager)
    : settings_(settings),
      cpuStartManager_(cpuStartManager),
      fragIcon_(title.Child("fragIcon")),
      source_(title.Template("welcomeDialog")) {
  FragUpdate();
}

void WelcomeDialog::OpenCheck(bool onlineActive) {
  FragUpdate();
  if (SaveData::TutorialGuidance.Get()) return;

  const ui::View view = source_.Instantiate();
  ShowAvailability(view.Child("onlineMode"), RoomType::Max, onlineActive);
  ShowAvailability(view.Child("friendMode"), RoomType::Friend, onlineActive);
  view.Button("tutorial").OnClick(*this, [this] { StartTutorial(); });

  dialog_.emplace(view, DialogFlags{.waitOpen = true});
  dialog_->CloseOn("close");
  // Saved only once the dialog has finished opening, so a visit that ends while it waits its turn
  // does not use up the greeting.
  dialog_->openEndEvent.Subscribe(*this, [] { SaveData::TutorialGuidance.Set(true); });
  // The badge is refreshed after `Decline`, so it appears as the dialog starts to close.
  dialog_->closeStartEvent.Subscribe(*this, [this] {
    Decline();
    FragUpdate();
  });
  dialog_->Open();
}

void WelcomeDialog::OpenSetting() {
  Advance(SaveData::kGuidanceBadge, SaveData::kGuidanceNotice);
  FragUpdate();
  settings_.Open();
}

// A lesson takes the place of a suspended game, so the player first decides what becomes of that.
void WelcomeDialog::StartTutorial() {
  // True means that the offer to resume has taken over: no lesson starts and the guidance step
  // stays as it was.
  if (cpuStartManager_.OfferToResume()) return;

  // Must precede the start of the lesson. When this object goes away, `Decline` finds the step
  // done and leaves it; from none it would turn the badge on.
  SaveData::TutorialGuidanceNoFrag.Set(SaveData::kGuidanceDone);
  TutorialStartManager::TutorialStart(0);
}

void WelcomeDialog::FragUpdate() const {
  fragIcon_.SetActive(SaveData::TutorialGuidanceNoFrag.Get() == SaveData::kGuidanceBadge);
}

// Leaving the title without an answer counts as declining too.
void WelcomeDialog::Decline() { Advance(SaveData::kGuidanceNone, SaveData::kGuidanceBadge); }

}  // namespace diraraz
