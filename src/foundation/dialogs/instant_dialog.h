// The message dialog of the present scene: a title, a text and one button. It is how the app
// reports a failed request, and how it leaves a scene once the player has read why.
#pragma once

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/scenes/scene_name.h"
#include "platform/scene/component.h"

namespace diraraz {

class InstantDialog : public Owner, public Singleton<InstantDialog> {
 public:
  using Action = std::function<void()>;

  static constexpr std::string_view kDefaultTitle = "通信エラー";
  static constexpr std::string_view kDefaultMessage =
      "通信に失敗しました。\n通信環境の良い場所で\n再度お試しください。";

  explicit InstantDialog(ui::View view);

  // A new message replaces the one that is shown, and its action the earlier action. The action
  // runs when the dialog has closed, and never when the scene ends first.
  static void OpenMessage(std::string_view title, std::string_view message, Action closeAction);
  static void OpenMessage(std::string_view message, Action closeAction);
  static void OpenMessage(std::string_view message, SceneName sceneName);
  static void OpenError(Action closeAction = {});

  // For the app's own wording only: what a server or a player has written is never rich text.
  static void OpenRichMessage(std::string_view title, std::string_view message);

  // Tells of a ban on taking part, in whole minutes.
  static void OpenPunishmentText(int punishmentSec);

  DialogOpenClose dialog;

 private:
  ui::Label title_;
  ui::Label text_;
};

}  // namespace diraraz
