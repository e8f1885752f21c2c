/*
 * Builds the star buttons and keeps the chosen index, which decides the lit stars, the look of the
 * send button and what sending does. Choosing a star changes only that state. Sending closes the
 * prompt and then looks the index up in the server's list to find what opens next.
 */
#include "shell/rating/app_rate_prompt.h"

#include "foundation/dialogs/link_dialog.h"
#include "foundation/save/save_data.h"
#include "foundation/sprites/sprite_manager.h"
#include "server/config/remote_settings.h"
#include "shell/support/contact/contact_manager.h"

namespace diraraz {

AppRatePrompt::AppRatePrompt(const ui::Node& place)
    : view_("shell/rating/AppRatePrompt.qml", place) {
  for (int index = 0; index < kStarCount; ++index) {
    stars_[index] = ui::Button(view_.Template("starTemplate").Instantiate(view_.Child("stars")));
    stars_[index].SetText("星" + std::to_string(index + 1));
    stars_[index].OnClick(*this, [this, index] { ChangeStar(index); });
  }
  appRateButton_.OnClick(*this, [this] { PushAppRate(); });
  appRateDialog_.CloseOn("close");
  appRateHelpDialog_.CloseOn("close");
  view_.Button("opinionForm").OnClick(*this, [this] {
    appRateHelpDialog_.Close();
    ContactManager::OpenInstance(MailKind::Opinion);
  });

  // A prompt that is cut short before the player has seen it comes again after a later game.
  appRateDialog_.openEndEvent.Subscribe(*this, [] { SaveData::AppRateFlg.Set(1); });
}

void AppRatePrompt::OpenAppRate() {
  // Clears a choice left from an earlier opening, so that the prompt starts with no star lit.
  ChangeStar(kNoStar);
  appRateDialog_.Open();
}

void AppRatePrompt::ChangeStar(int index) {
  nowStarIndex_ = index;
  // A choice lights the stars up to and including it: index 2 lights 0, 1 and 2, while kNoStar,
  // being -1, lights none.
  for (int star = 0; star < kStarCount; ++star) stars_[star].Set("lit", star <= index);
  SpriteManager::ButtonSettingRed(appRateButton_, index != kNoStar);
}

void AppRatePrompt::PushAppRate() {
  if (nowStarIndex_ == kNoStar) return;
  appRateDialog_.Close();

  // The server may have withdrawn the mapping since the prompt opened.
  const auto& types = RemoteSettings::Get().rating.AppRateTypes;
  if (nowStarIndex_ >= std::ssize(types)) return;
  if (types[nowStarIndex_] == AppRateType::OpenHelp) appRateHelpDialog_.Open();
  if (types[nowStarIndex_] == AppRateType::OpenUrl) LinkDialog::OpenStorePage();
}

}  // namespace diraraz
