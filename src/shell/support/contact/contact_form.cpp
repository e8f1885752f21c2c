#include "shell/support/contact/contact_form.h"

#include <fmt/core.h>

#include "foundation/dialogs/link_dialog.h"
#include "foundation/sprites/sprite_manager.h"

namespace diraraz {

ContactForm::ContactForm(const ui::Node& place, MailKind kind)
    : kind_(kind), view_("shell/support/contact/ContactForm.qml", place) {
  view_.Set("isContact", kind == MailKind::Contact);
  view_.Set("webmailDomain", SupportMail::WebmailDomain());
  dialogOpenClose_.CloseOn("close");

  const auto update = [this](const auto& /*value*/) { UpdateInputField(); };
  dropdown_.OnChosen(*this, update);
  inputField_.OnChanged(*this, update);
  gmailInputField_.OnChanged(*this, update);
  sendButton_.OnClick(*this, [this] { OpenMailer(); });
}

void ContactForm::Open() {
  view_.BringToFront();
  dialogOpenClose_.Open();
  UpdateInputField();
}

SupportMail ContactForm::Mail() const {
  return {.kind = kind_,
          .category = dropdown_.Value() > 0 ? dropdown_.GetText("text") : "",
          .message = inputField_.Text(),
          .account = gmailInputField_.Text()};
}

void ContactForm::UpdateInputField() const {
  SpriteManager::ButtonSettingRed(sendButton_, Mail().SendAble());
  // The address goes into the mail as it is made of the account, which may not be what was typed.
  const std::string account = gmailInputField_.Text();
  senderAddress_.SetActive(!account.empty());
  senderAddress_.SetText(
      fmt::format("本文に記載するアドレス：{}", SupportMail::SenderAddress(account)));
}

void ContactForm::OpenMailer() {
  const SupportMail mail = Mail();
  if (!mail.SendAble()) return;
  // The form stays as it is until the desktop has taken the mail: one that could not be made is
  // still here to be copied or sent again.
  LinkDialog::OpenMail(mail.Link(), SupportMail::MailAddress(), mail.Body(),
                       Bind([this] { dialogOpenClose_.Close(); }));
}

}  // namespace diraraz
