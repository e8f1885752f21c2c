/*
 * Fills and opens the one message dialog of the scene. The shorter calls all lead to the
 * `OpenMessage` with three arguments, which looks up the live instance. Without one it logs an
 * error, and neither the message nor its action has any effect.
 */
#include "foundation/dialogs/instant_dialog.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/log.h"
#include "foundation/scenes/scene_change.h"

namespace diraraz {

InstantDialog::InstantDialog(ui::View view)
    : Singleton(this), dialog(view), title_(view.Label("title")), text_(view.Label("text")) {
  dialog.CloseOn("close");
}

void InstantDialog::OpenMessage(std::string_view title, std::string_view message,
                                Action closeAction) {
  const Weak<InstantDialog> instance = Instance();
  if (!instance) return LogError("Instance == null");

  instance->title_.SetText(title);
  instance->text_.SetText(message);
  instance->dialog.SetCloseAction(std::move(closeAction));
  // Does nothing if the dialog is already open; the new text and action have then simply taken
  // over.
  instance->dialog.Open();
}

void InstantDialog::OpenRichMessage(std::string_view title, std::string_view message) {
  OpenMessage(title, {}, {});
  // Replaces the empty text that `OpenMessage` has just set, which keeps the opening itself in one
  // place.
  if (const Weak<InstantDialog> instance = Instance()) instance->text_.SetRichText(message);
}

void InstantDialog::OpenMessage(std::string_view message, Action closeAction) {
  OpenMessage(kDefaultTitle, message, std::move(closeAction));
}

void InstantDialog::OpenMessage(std::string_view message, SceneName sceneName) {
  OpenMessage(message, [sceneName] { SceneChange::FadeInOut(sceneName); });
}

void InstantDialog::OpenError(Action closeAction) {
  OpenMessage(kDefaultMessage, std::move(closeAction));
}

void InstantDialog::OpenPunishmentText(int punishmentSec) {
  constexpr int kSecondsPerMinute = 60;
  // Rounds up, with at least one minute: 0 and 60 seconds give 1, 61 gives 2.
  const int minutes = (std::max(punishmentSec, 1) - 1) / kSecondsPerMinute + 1;
  const std::string text = fmt::format(
      "お客様のプレイ状況がシステムで\n検知されたため、{0}分間の参加制限を\n実施しております。",
      minutes);
  OpenMessage("警告", text, {});
}

}  // namespace diraraz
