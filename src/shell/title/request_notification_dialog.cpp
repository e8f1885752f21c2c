#include "shell/title/request_notification_dialog.h"

#include "foundation/save/save_data.h"
#include "foundation/settings/setting_manager.h"
#include "foundation/widgets/debug_object.h"
#include "services/reminders/local_notification_manager.h"

namespace diraraz {

RequestNotificationDialog::RequestNotificationDialog(ui::Template source)
    : dialog_(std::move(source), [](ui::View view) {
        auto dialog = std::make_unique<QuestionDialog>(view, DialogFlags{.waitOpen = true});
        DebugObject::Mark(view.Child("notificationDebug"));
        view.Button("notificationDebug").OnClick(*dialog, [] { NotificationDebug(); });
        return dialog;
      }) {}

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

void RequestNotificationDialog::NotificationDebug() {
  if (auto reminders = LocalNotificationManager::Instance()) reminders->NotificationDebug();
}

}  // namespace diraraz
