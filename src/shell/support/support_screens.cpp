/*
 * Builds each help screen at its first opening and reuses it afterwards. The how-to-play reader is
 * opened from outside, while the FAQ and the contact menu are reached through the actions
 * registered in the settings.
 */
#include "shell/support/support_screens.h"

#include "server/settings/setting_dialog.h"
#include "shell/support/contact/contact_menu.h"
#include "shell/support/faq/faq_manager.h"
#include "shell/support/how_to_play/how_to_play.h"

namespace diraraz {

SupportScreens::SupportScreens(ui::Node place, SettingDialog& settings,
                               std::function<void()> openTutorials)
    : place_(std::move(place)), openTutorials_(std::move(openTutorials)) {
  // The actions capture `this`, so this object must still exist whenever the settings run them.
  settings.SetAction(SettingEntry::Faq, [this] { OpenFaq(); });
  settings.SetAction(SettingEntry::Contact, [this] { OpenContactMenu(); });
}

// Defined here because the `unique_ptr` members need the complete types, which the header only
// declares.
SupportScreens::~SupportScreens() = default;

void SupportScreens::OpenHowToPlay() {
  if (!howToPlay_) howToPlay_ = std::make_unique<HowToPlay>(place_, openTutorials_);
  howToPlay_->Open();
}

void SupportScreens::OpenFaq() {
  if (!faq_) faq_ = std::make_unique<FAQManager>(place_);
  faq_->Open();
}

void SupportScreens::OpenContactMenu() {
  if (!contactMenu_) contactMenu_ = std::make_unique<ContactMenu>(place_);
  contactMenu_->Open();
}

}  // namespace diraraz
