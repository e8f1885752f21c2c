// A question with two answers. Its view is the kit's `QuestionFrame`, which holds the wording:
//
//   QuestionFrame { objectName: "reset"; title: "初期化"; message: "元に戻しますか？" }
//
//   resetDialog_.Ask([this] { Reset(); });
#pragma once

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

class QuestionDialog : public Owner {
 public:
  explicit QuestionDialog(ui::View view, DialogFlags flags = {});

  void SetMessage(std::string_view message) const { message_.SetText(message); }

  // An answer closes the dialog and runs its action at once. The back key and the close button,
  // where the view has one, give no answer. The actions must not refer to anything that ends
  // before this dialog does.
  void Ask(std::function<void()> yes, std::function<void()> no = {});

  DialogOpenClose dialog;

 private:
  void Answer(std::function<void()> action);

  ui::Label message_;
  std::function<void()> yes_;
  std::function<void()> no_;
};

}  // namespace diraraz
