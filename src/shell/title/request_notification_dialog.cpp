/*
 * Counts visits in the save data until the question falls due, and builds the dialog only then.
 */
#include "shell/title/request_notification_dialog.h"

#include "foundation/save/save_data.h"
#include "foundation/settings/setting_manager.h"

namespace diraraz {

RequestNotificationDialog::RequestNotificationDialog(ui::Template source)
    : dialog_(std::move(source), [this](ui::View view) {
        debugControls_ =
            DebugPlace<RequestNotificationDialog>::Fill(view.Child("debugPlace"), *this);
        return std::make_unique<QuestionDialog>(view, DialogFlags{.waitOpen = true});
      }) {}

void RequestNotificationDialog::Check() {
  const int earlierVisits = SaveData::NotificationDialogFlag.Get();
  if (earlierVisits >= SaveData::kNotificationAsked) return;
  // A visit with reminders on is not counted.
  if (SettingManager::GetKeyBool(SettingType::LocalNotification)) return;

  const int visits = earlierVisits + 1;
  // Saved before asking, so the question is not repeated if the player leaves without answering.
  // With a threshold of 5, a stored 4 becomes 5 and asks; the next visit returns at the first
  // check.
  SaveData::NotificationDialogFlag.Set(visits);
  if (visits == SaveData::kNotificationAsked) dialog_->Ask(CheckApprovalAndChange);
}

void RequestNotificationDialog::CheckApprovalAndChange() {
  SettingManager::Toggle(SettingType::LocalNotification);
}

}  // namespace diraraz
