/*
 * Asks the restore question and lights the badge, dark since construction, without waiting for the
 * player's answer.
 */
#include "lobby/title/online_check.h"

namespace diraraz {

OnlineCheck::OnlineCheck(ui::Template restoreDialog, ui::Node attention)
    : restoreDialog_(std::move(restoreDialog), DialogFlags{.waitOpen = true}),
      attention_(std::move(attention)) {
  SetAttention(false);
}

void OnlineCheck::OpenRestore(std::function<void()> resume) {
  restoreDialog_->Ask(std::move(resume));
  SetAttention(true);
}

}  // namespace diraraz
