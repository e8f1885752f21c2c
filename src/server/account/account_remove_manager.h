// The scene that takes the title's place once the player has asked for the account to be deleted.
// It tells whether that has been done, asks the server once, and offers nothing but to quit.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/view.h"

namespace diraraz {

class AccountRemoveManager : public Component {
 public:
  AccountRemoveManager();

 private:
  void Start() override;
  void ShowState() const;

  ui::Screen view_{"server/account/AccountRemoveScene.qml"};
  ui::Label stateText_ = view_.Label("stateText");
};

}  // namespace diraraz
