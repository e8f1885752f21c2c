#include "foundation/dialogs/question_dialog.h"

namespace diraraz {

QuestionDialog::QuestionDialog(ui::View view, DialogFlags flags)
    : dialog(view, flags), message_(view.Label("message")) {
  view.Button("yes").OnClick(*this, [this] { Answer(yes_); });
  view.Button("no").OnClick(*this, [this] { Answer(no_); });
  if (view.Has("close")) dialog.CloseOn("close");
  dialog.CloseOnBackKey();
}

void QuestionDialog::Ask(std::function<void()> yes, std::function<void()> no) {
  yes_ = std::move(yes);
  no_ = std::move(no);
  dialog.Open();
}

// The action is a copy, since it may ask the next question.
void QuestionDialog::Answer(std::function<void()> action) {
  dialog.Close();
  if (action) action();
}

}  // namespace diraraz
