/*
 * Keeps one weak reference for each kind of mail form, so that a screen can open a form without
 * holding its manager.
 */
#include "shell/support/contact/contact_manager.h"

#include "platform/scene/app_state.h"
#include "shell/support/contact/contact_form.h"

namespace diraraz {
namespace {

struct Instances {
  Weak<ContactManager> contactManagerInstance;
  Weak<ContactManager> opinionManagerInstance;
};

Weak<ContactManager>& InstanceOf(MailKind kind) {
  Instances& instances = AppState<Instances>();
  return kind == MailKind::Contact ? instances.contactManagerInstance
                                   : instances.opinionManagerInstance;
}

}  // namespace

ContactManager::ContactManager(ui::Node place, MailKind kind)
    : place_(std::move(place)), kind_(kind) {
  // The newest manager of a kind takes the slot, so a later scene's form replaces an earlier one.
  InstanceOf(kind) = this;
}

// Defined here because unique_ptr needs the complete ContactForm to delete it, and the header only
// declares that type.
ContactManager::~ContactManager() = default;

void ContactManager::OpenInstance(MailKind kind) {
  if (const Weak<ContactManager> instance = InstanceOf(kind)) instance->Open();
}

void ContactManager::Open() {
  if (!form_) form_ = std::make_unique<ContactForm>(place_, kind_);
  form_->Open();
}

}  // namespace diraraz
