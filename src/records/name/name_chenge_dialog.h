// Lets the player choose the name that others see. The name is stored only once it has passed the
// word filter and the server has accepted it.
//
// A scene that may ask for a name puts a `NameChengeDialog {}` above its other dialogs, and holds
// this controller beside its `CommonDialogs`.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "platform/scene/component.h"
#include "platform/ui/view.h"

namespace diraraz {

class NameChengeDialog : public Owner, public Singleton<NameChengeDialog> {
 public:
  explicit NameChengeDialog(ui::View view);

  // Registers a name with the server, and changes nothing here.
  static void NameChange(const Owner& owner, std::string_view name,
                         std::function<void(bool accepted)> result);

  // `nameChengeSuccess` goes on with whatever had to wait for a name: it runs once, when the player
  // closes the message of a success. `requestRename` says that the present name is not acceptable,
  // and leaves no way out either.
  void OpenInputDialog(std::function<void()> nameChengeSuccess = nullptr, bool closeAble = true,
                       bool requestRename = false);
  bool IsInputDialogOpen() const { return nameInputDialog_.IsOpen(); }

  // Shows the stored name in a label of the scene, now and after every change.
  void AddUserNameText(ui::Label label);

  // For when something else has changed the stored name.
  void UpdateUserNameTexts();

 private:
  void InputFieldValueChange();
  void NameChenge();
  void ShowAnswer(bool accepted);
  void NameChengeSuccess();

  DialogOpenClose nameInputDialog_;
  DialogOpenClose successDialog_;
  DialogOpenClose banKeywardDialog_;
  DialogOpenClose failureDialog_;
  ui::Label infoText_;
  ui::TextField inputField_;
  ui::Button okButton_;
  ui::Button closeButton_;
  std::vector<ui::Label> userNameTexts_;
  std::function<void()> nameChengeSuccess_;
  bool loading_ = false;
};

}  // namespace diraraz
