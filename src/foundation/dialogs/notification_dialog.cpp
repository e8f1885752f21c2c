#include "foundation/dialogs/notification_dialog.h"

#include <fmt/core.h>

namespace diraraz {
namespace {

// An empty label would leave a gap in the panel.
void ShowIfAny(const ui::Label& label, std::string_view text) {
  label.SetRichText(text);
  label.SetActive(!text.empty());
}

}  // namespace

// The table opens and closes notices faster than they animate, and none of that may be dropped.
NotificationDialog::NotificationDialog(ui::View view)
    : dialogOpenClose(view, {.forceChenge = true}),
      title_(view.Label("heading")),
      text_(view.Label("text")),
      progress_(view.Label("progress")),
      loading_(view.Child("loading")) {}

std::string NotificationDialog::YellowRich(std::string_view text) {
  return fmt::format("<color=#FFCB36>{}</color>", text);
}

void NotificationDialog::Open(std::string_view title, std::string_view text,
                              std::string_view progress, bool loading) {
  ShowIfAny(title_, title);
  ShowIfAny(text_, text);
  ShowIfAny(progress_, progress);
  loading_.SetActive(loading);
  dialogOpenClose.Open();
}

}  // namespace diraraz
