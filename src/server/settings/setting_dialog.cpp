/*
 * Holds the scene's actions until the first `Open` builds the screen from them, then keeps that
 * screen for later openings. Before that, `Close` does nothing and `IsOpen` is false.
 */
#include "server/settings/setting_dialog.h"

#include "foundation/scenes/scene_change.h"
#include "server/settings/setting_screen.h"

namespace diraraz {

SettingDialog::SettingDialog(ui::Node place, Host host) : place_(std::move(place)), host_(host) {}

// Defined here because `unique_ptr` needs the complete `SettingScreen` to delete it.
SettingDialog::~SettingDialog() = default;

void SettingDialog::SetAction(SettingEntry entry, std::function<void()> action) {
  actions_[static_cast<int>(entry)] = std::move(action);
}

void SettingDialog::Open() {
  // The screen binds its buttons to the actions while it is built.
  if (!screen_) screen_ = std::make_unique<SettingScreen>(place_, host_, actions_);
  screen_->Open();
}

void SettingDialog::Close() {
  if (screen_) screen_->Close();
}

bool SettingDialog::IsOpen() const { return screen_ && screen_->IsOpen(); }

void SettingDialog::Title() { SceneChange::FadeInOut(SceneName::Title); }

}  // namespace diraraz
