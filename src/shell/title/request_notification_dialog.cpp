#include "shell/title/request_notification_dialog.h"

#include "foundation/save/save_data.h"
#include "foundation/settings/setting_manager.h"

namespace diraraz {

void RequestNotificationDialog::Check() {
  const int earlierVisits = SaveData::NotificationDialogFlag.Get();
  if (earlierVisits >= SaveData::kNotificationAsked) return;
  if (SettingManager::GetKeyBool(SettingType::LocalNotification)) return;

  const int visits = earlierVisits + 1;
  SaveData::NotificationDialogFlag.Set(visits);
  if (visits == SaveData::kNotificationAsked) dialog_->Ask(CheckApprovalAndChange);
}

void RequestNotificationDialog::CheckApprovalAndChange() {
  SettingManager::Toggle(SettingType::LocalNotification);
}

}  // namespace diraraz
