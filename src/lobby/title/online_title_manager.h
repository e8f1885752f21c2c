// The title's two entries into online play: public rooms and friend rooms. Both stay shut until
// the server has said how the service stands, and each tap asks again before it lets the player in.
#pragma once

#include "foundation/sprites/triangle_button.h"
#include "lobby/gate/online_maintenance_dialog.h"
#include "lobby/title/online_check.h"
#include "platform/scene/component.h"

namespace diraraz {

class OnlineTitleManager : public Component {
 public:
  // `view` is the title's.
  explicit OnlineTitleManager(const ui::View& view);

  void TryOnlineHome(bool isFriend);

  // Fires once a visit, when the entries are set up, with whether the server has answered.
  Signal<bool> setUpEvent;

 private:
  void Start() override;

  Routine TitleLayoutSetUp(bool isError);
  void SetUpEntries(bool isError);
  void Enter();
  void OpenRestore();
  void OnlineHome();
  void ToOnlineHome();

  bool isFriend_;  // Which home the way in leads to: at first, that of the last online game.
  TriangleButton onlineTriangleButton_;
  TriangleButton friendTriangleButton_;
  ui::Node onlineActiveEffect_;
  ui::Node onlineNewIcon_;
  OnlineCheck onlineCheck_;
  ui::Lazy<OnlineMaintenanceDialog> onlineMaintenanceDialog_;
};

}  // namespace diraraz
