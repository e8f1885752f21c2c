/*
 * Shows one of two roots, by whether the command names any numbers, and lists the numbers in
 * pooled labels.
 */
#include "table/seats/twelve_bomber/twelve_bomber_result_dialog.h"

#include "engine/command.h"
#include "table/seats/twelve_bomber/twelve_bomber_select_dialog.h"

namespace diraraz {

TwelveBomberResultDialog::TwelveBomberResultDialog(ui::View view)
    : dialogOpenClose_(view, {.forceChenge = true}),
      activeRoot_(view.Child("named")),
      nonActiveRoot_(view.Child("declined")),
      nodes_(view.Template("number"), view.Child("numbers")) {}

void TwelveBomberResultDialog::Open(const Command& command) {
  activeRoot_.SetActive(!command.data.empty());
  nonActiveRoot_.SetActive(command.data.empty());
  // Returns the labels of the previous bomb first, or its numbers would still stand beside the new
  // ones.
  nodes_.Clear();
  for (const int number : command.data) {
    nodes_.GetObject().Label("value").SetText(TwelveBomberSelectNode::GetStringFromValue(number));
  }
  dialogOpenClose_.Open();
}

}  // namespace diraraz
