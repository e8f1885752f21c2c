// The row of one on/off setting. It follows the setting, whoever changes it.
#pragma once

#include "foundation/settings/setting_manager.h"
#include "platform/ui/view.h"

namespace diraraz {

class SettingButton : public Owner {
 public:
  // A click runs `click`, or toggles the setting when there is none.
  SettingButton(const ui::View& row, SettingType settingType, std::function<void()> click = {});

 private:
  void ChangeSpriteAndText() const;

  ui::Button button_;
  SettingType settingType_;
};

}  // namespace diraraz
