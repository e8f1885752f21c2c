#pragma once

#include "foundation/dialogs/dialog_open_close.h"
#include "shell/support/contact/support_mail.h"

namespace diraraz {

// The inputs of a mail form. They keep their contents for as long as the scene lasts, so that a
// mail that did not get off can be sent again.
class ContactForm : public Owner {
 public:
  ContactForm(const ui::Node& place, MailKind kind);

  void Open();

 private:
  SupportMail Mail() const;
  void UpdateInputField() const;
  void OpenMailer();

  MailKind kind_;
  ui::Screen view_;
  DialogOpenClose dialogOpenClose_{view_};
  ui::Dropdown dropdown_ = view_.Dropdown("category");
  ui::TextField inputField_ = view_.TextField("message");
  ui::TextField gmailInputField_ = view_.TextField("account");
  ui::Label senderAddress_ = view_.Label("senderAddress");
  ui::Button sendButton_ = view_.Button("send");
};

}  // namespace diraraz
