// The help of a scene: the how-to-play reader, the FAQ and the two mail forms. Nothing of it is
// loaded before it is opened, and whichever opened last lies on top.
//
//   Item { objectName: "support" }  // Above the settings.
//
//   SupportScreens support_{view_.Child("support"), settings_};
#pragma once

#include <functional>
#include <memory>

#include "shell/support/contact/contact_manager.h"

namespace diraraz {

class ContactMenu;
class FAQManager;
class HowToPlay;
class SettingDialog;

class SupportScreens {
 public:
  // Gives `settings` its support entries. With `openTutorials` the reader leads to the lessons.
  SupportScreens(ui::Node place, SettingDialog& settings, std::function<void()> openTutorials = {});
  ~SupportScreens();

  void OpenHowToPlay();

 private:
  void OpenFaq();
  void OpenContactMenu();

  ui::Node place_;
  std::function<void()> openTutorials_;
  std::unique_ptr<HowToPlay> howToPlay_;
  std::unique_ptr<FAQManager> faq_;
  std::unique_ptr<ContactMenu> contactMenu_;
  ContactManager contactForm_{place_, MailKind::Contact};
  ContactManager opinionForm_{place_, MailKind::Opinion};
};

}  // namespace diraraz
