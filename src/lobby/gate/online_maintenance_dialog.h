// The gate that every way into online play passes, after a fresh load of the service status. It
// either lets the player through or says why not.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/scenes/scene_name.h"
#include "server/status/mst_manager.h"

namespace diraraz {

class OnlineMaintenanceDialog : public Owner {
 public:
  // A scene that is of no use without the service names the one to leave for in `sceneLoad`.
  explicit OnlineMaintenanceDialog(ui::View view, SceneName sceneLoad = SceneName::None);

  // `error` is what `MstManager::Load` gave.
  void CheckAndPlay(std::string_view error, const std::function<void()>& play,
                    MstManager::Mode mode);

  // The button opens `url`, if there is one, on its way out.
  void Show(std::string_view text, std::string url = {});

 private:
  void Close();

  DialogOpenClose dialog_;
  ui::Label text_;
  ui::Button closeButton_;
  SceneName sceneLoad_;
  std::string url_;
};

}  // namespace diraraz
