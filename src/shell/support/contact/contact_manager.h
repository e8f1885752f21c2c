// One of a scene's two mail forms, which any screen of that scene can open by its kind. Its view is
// loaded into `place` at the first opening.
#pragma once

#include <memory>

#include "platform/ui/node.h"
#include "shell/support/contact/support_mail.h"

namespace diraraz {

class ContactForm;

class ContactManager : public Owner {
 public:
  ContactManager(ui::Node place, MailKind kind);
  ~ContactManager();

  // Does nothing in a scene without such a form.
  static void OpenInstance(MailKind kind);

  void Open();

 private:
  ui::Node place_;
  MailKind kind_;
  std::unique_ptr<ContactForm> form_;
};

}  // namespace diraraz
