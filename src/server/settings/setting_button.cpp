/*
 * Shows one setting as an on/off button. The click only changes the setting or runs the given
 * action; the look is redrawn from the stored value when `SettingManager` reports a change.
 */
#include "server/settings/setting_button.h"

#include "foundation/sprites/sprite_manager.h"

namespace diraraz {

SettingButton::SettingButton(const ui::View& row, SettingType settingType,
                             std::function<void()> click)
    : button_(row.Button("button")), settingType_(settingType) {
  if (!click) click = [settingType] { SettingManager::Toggle(settingType); };
  button_.OnClick(*this, std::move(click));
  // The changed type is ignored: a redraw reads its own setting again, so one for another setting
  // does no harm.
  SettingManager::Changed().Subscribe(*this, [this](SettingType) { ChangeSpriteAndText(); });
  ChangeSpriteAndText();
}

void SettingButton::ChangeSpriteAndText() const {
  const bool active = SettingManager::GetKeyBool(settingType_);
  SpriteManager::ButtonSetting(button_, active);
  button_.SetText(active ? "ＯＮ" : "ＯＦＦ");
}

}  // namespace diraraz
