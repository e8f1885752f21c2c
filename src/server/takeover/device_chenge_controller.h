// Moves the player's data to another device. The old device issues a code with a password. The new
// one redeems them, and gets the old one's account and cloud save in place of its own.
//
// It belongs on the title: the only way on from a successful takeover is a reload of that scene.
#pragma once

#include <string>
#include <string_view>

#include "foundation/dialogs/dialog_open_close.h"
#include "platform/ui/view.h"

namespace diraraz {

struct DeviceChangeJson;

class DeviceChengeController : public Owner {
 public:
  explicit DeviceChengeController(ui::View view);

  // Offers the choice between issuing and redeeming.
  void Open() { choice_.Open(); }

 private:
  // A panel that shows, or asks for, a code and its password.
  struct DeviceChengeContent {
    explicit DeviceChengeContent(ui::View panel);

    ui::View view;
    DialogOpenClose dialog;
    ui::TextField takeOverCode;
    ui::TextField serial;
  };

  // The two sequences run to their end even when the screen is gone, and then skip its steps.
  static Routine RunIssue(Weak<DeviceChengeController> screen);
  static Routine RunInheritance(Weak<DeviceChengeController> screen, std::string code,
                                std::string password);

  void BindCopy(std::string_view button, ui::TextField field, std::string notice);
  void Issue();
  void Inheritance();
  void SetBusy(bool busy);

  void ShowCode(const std::optional<DeviceChangeJson>& reply);
  void ShowSuccess();
  void ShowFailure(std::string_view text);
  void ShowMessage(std::string_view text);
  void ErrorDialogClose();

  ui::View view_;
  DialogOpenClose choice_;
  DeviceChengeContent issue_;
  DeviceChengeContent inheritance_;
  DialogOpenClose errorDialog_;
  ui::Label errorTitle_;
  bool isBusy_ = false;
  bool isSuccess_ = false;
  bool isSceneChange_ = false;
};

}  // namespace diraraz
