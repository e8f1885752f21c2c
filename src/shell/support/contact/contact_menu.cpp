/*
 * Offers the two mail forms as buttons and passes the chosen kind on to the scene's form of that
 * kind.
 */
#include "shell/support/contact/contact_menu.h"

#include "shell/support/contact/contact_manager.h"

namespace diraraz {

ContactMenu::ContactMenu(const ui::Node& place)
    : view_("shell/support/contact/ContactMenu.qml", place) {
  dialog_.CloseOn("close");

  const auto offer = [this](std::string_view button, MailKind kind) {
    view_.Button(button).OnClick(*this, [this, kind] {
      // The menu closes first, so it does not stay open beside the form.
      dialog_.Close();
      ContactManager::OpenInstance(kind);
    });
  };
  offer("opinionForm", MailKind::Opinion);
  offer("contactForm", MailKind::Contact);
}

void ContactMenu::Open() {
  view_.BringToFront();
  dialog_.Open();
}

}  // namespace diraraz
