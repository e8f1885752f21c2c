/*
 * Wires the settings view once, when it is built, and refreshes on each opening only the scroll
 * position and the tutorial notice. The switches act on `SettingManager`, and the entries run the
 * actions that the scene gave. The deletion of the account goes from a question to a request, then
 * to a local record and a last dialog that leads to the removal scene.
 */
#include "server/settings/setting_screen.h"

#include "foundation/dialogs/instant_dialog.h"
#include "foundation/dialogs/loading.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "platform/sdk/vibrator.h"
#include "platform/store/prefs.h"
#include "server/mvc_request_extensions.h"
#include "server/user_custom.h"
#include "server/user_dto.h"

namespace diraraz {
namespace {

void InitializeSetting() {
  SettingManager::RestoreDefaults();
  SettingDialog::Title();
}

void DeleteRequestCompleteOK() { SceneChange::LoadAtOnce(SceneName::AccountRemove); }

// Both values are set before the one flush, so they are written out together.
void RecordDeleteRequest(std::string_view generateId) {
  SaveData::AccountDeleteRequest.Set(UserDto::kDeletionRequested);
  SaveData::AccountRemoveRequestGenerateId.Set(generateId);
  Prefs::Flush();
}

}  // namespace

SettingScreen::SettingScreen(const ui::Node& place, SettingDialog::Host host,
                             const SettingDialog::Actions& actions)
    : screen_("server/settings/SettingScreen.qml", place) {
  dialog_.CloseOn("close");
  BindSwitches(actions[static_cast<int>(SettingEntry::Reminders)]);
  BindEntries(actions);
  frame_.Button("cardDesign").OnClick(*this, [this] { cardDesign_.Open(); });

  // The buttons below are bound for either host; in a game they are merely out of reach, as their
  // block is hidden.
  frame_.Child("titleOnly").SetActive(host == SettingDialog::Host::Title);
  frame_.Button("initialize").OnClick(*this, [this] { initializeDialog_->Ask(InitializeSetting); });
  frame_.Button("deleteAccount").OnClick(*this, [this] {
    deleteDialog_->Ask([this] { UpdateUserDeleteRequest(); });
  });
}

void SettingScreen::Open() {
  // The screen is kept between openings, so it may still be scrolled from the last one.
  scroll_.ScrollToTop();
  dialog_.Open();
  CheckTutorialGuidanceNoFrag();
}

void SettingScreen::BindSwitches(const std::function<void()>& reminders) {
  using enum SettingType;
  constexpr std::pair<std::string_view, SettingType> kRows[] = {
      {"bgm", Bgm},           {"se", Se},       {"vibration", Vibration},
      {"autoPass", AutoPass}, {"stamp", Stamp}, {"freeCoinCheck", FreeCoinCheck}};
  for (const auto& [name, type] : kRows) settingButtonList_.emplace_back(frame_.Child(name), type);
  // Without an action this button would toggle the setting itself, but its row is then hidden
  // below.
  settingButtonList_.emplace_back(frame_.Child("reminders"), LocalNotification, reminders);

  frame_.Child("vibration").SetActive(Vibrator::IsSupported());
  frame_.Child("reminders").SetActive(reminders != nullptr);
}

void SettingScreen::BindEntries(const SettingDialog::Actions& actions) {
  using enum SettingEntry;
  struct Row {
    SettingEntry entry;
    std::string_view name;
    const char* section = nullptr;  // The property that shows the heading above it.
  };
  constexpr Row kRows[] = {
      {Tutorial, "tutorial"},
      {NameChange, "nameChange", "hasAccount"},
      {TakeOver, "takeOver", "hasAccount"},
      {Faq, "faq", "hasSupport"},
      {Contact, "contact", "hasSupport"},
      {Legal, "legal", "hasSupport"},
      {ToTitle, "toTitle"},
  };
  // One entry with an action is enough to show its heading. If the scene gives only `Legal`,
  // `hasSupport` is set and the buttons for `Faq` and `Contact` stay hidden.
  for (const auto& [entry, name, section] : kRows) {
    const std::function<void()>& action = actions[static_cast<int>(entry)];
    const ui::Button button = frame_.Button(name);
    button.SetActive(action != nullptr);
    // Skipping here also keeps an entry without an action from showing its heading.
    if (!action) continue;
    button.OnClick(*this, action);
    if (section) frame_.Set(section, true);
  }
}

// The notice shows for one opening. The first call finds `kGuidanceNotice`, shows the frame and
// stores `kGuidanceDone`, so the next call hides it again.
void SettingScreen::CheckTutorialGuidanceNoFrag() const {
  const bool due = SaveData::TutorialGuidanceNoFrag.Get() == SaveData::kGuidanceNotice;
  tutorialNoticeFrame_.SetActive(due);
  if (due) SaveData::TutorialGuidanceNoFrag.Set(SaveData::kGuidanceDone);
}

// An accepted request is recorded even when this screen is gone by the time the reply comes.
void SettingScreen::UpdateUserDeleteRequest() {
  // What touches this screen is kept in `show`, apart from the recording, which needs nothing of
  // the screen.
  auto show = Bind([this](bool accepted) {
    Loading::Close();
    if (accepted) {
      OpenDeleteRequestComplete();
    } else {
      InstantDialog::OpenMessage("通信失敗", "通信失敗しました", {});
    }
  });
  Loading::Open();
  MvcRequestExtensions::Post<MessagePackObjectBase>(
      Owner::App(), Url::User("UpdateUserDeleteRequest"), Form().GenerateId(),
      [show, id = UserCustom::GenerateId()](std::optional<MessagePackObjectBase> reply) mutable {
        // Recorded before the dialog appears, as its button leaves for the removal scene.
        if (reply) RecordDeleteRequest(id);
        show(reply.has_value());
      });
}

// Its button is the only way on: the app is closed to play from here.
void SettingScreen::OpenDeleteRequestComplete() {
  const ui::View view = screen_.Template("deleteRequestCompleteDialog").Instantiate();
  view.Button("ok").OnClick(*this, DeleteRequestCompleteOK);
  deleteRequestCompleteDialog_.emplace(view).Open();
}

}  // namespace diraraz
