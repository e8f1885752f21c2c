// The title scene: the main menu, to which every other screen returns.
#pragma once

#include "foundation/dialogs/common_dialogs.h"
#include "foundation/dialogs/question_dialog.h"
#include "foundation/rules/rule_manager.h"
#include "foundation/settings/card_design_manager.h"
#include "foundation/settings/setting_dialog.h"
#include "foundation/sound/play_sound.h"
#include "platform/scene/component.h"
#include "platform/ui/view.h"
#include "records/name/name_chenge_dialog.h"

namespace diraraz {

class TitleManager : public Component {
 public:
  TitleManager();

 private:
  void Awake() override;
  void Start() override;

  void BindMenu();
  void BindSettings();
  void BackKey();
  void AskToExit();

  ui::Screen view_{"shell/title/TitleScene.qml"};
  CommonDialogs dialogs_;
  PlaySound music_{Sound::Name::briefing};
  RuleManager rules_{view_.Child("rules")};
  SettingDialog settings_{view_.Child("settings"), SettingDialog::Host::Title};
  CardDesignManager cardDesign_{view_.Child("cardDesign")};
  NameChengeDialog nameDialog_{view_.Child("nameDialog")};
  ui::Lazy<QuestionDialog> exitDialog_{view_.Template("exitDialog")};
};

}  // namespace diraraz
