// Greets a new player, once an install, and offers the first lesson. For one who declines, a badge
// on the settings button and then a notice in the settings show where the lessons are.
#pragma once

#include <optional>

#include "foundation/dialogs/dialog_open_close.h"
#include "platform/scene/component.h"

namespace diraraz {

class CPUStartManager;
class SettingDialog;

class WelcomeDialog : public Component {
 public:
  // `title` is the title's view, with the badge and the template of the dialog.
  WelcomeDialog(const ui::View& title, SettingDialog& settings, CPUStartManager& cpuStartManager);
  ~WelcomeDialog() override { Decline(); }

  // Once a visit, when it is known whether the server answers.
  void OpenCheck(bool onlineActive);

  // The title's settings button.
  void OpenSetting();

 private:
  void OnApplicationQuit() override { Decline(); }

  void StartTutorial();
  void FragUpdate() const;
  static void Decline();

  SettingDialog& settings_;
  CPUStartManager& cpuStartManager_;
  ui::Node fragIcon_;
  ui::Template source_;
  std::optional<DialogOpenClose> dialog_;
};

}  // namespace diraraz
