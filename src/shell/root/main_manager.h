// The root: the one object that lasts through all scenes. It starts the app, holds what has to go
// on between screens, and uploads the save when the player leaves.
#pragma once

#include "foundation/widgets/tap_anime_controller.h"
#include "platform/scene/component.h"
#include "platform/ui/view.h"
#include "services/ads/ad_banner.h"
#include "services/ads/ad_video.h"
#include "services/reminders/local_notification_manager.h"

namespace diraraz {

class MainManager : public Component {
 public:
  MainManager();

  // Tells the server that this device now plays under the id that a takeover has brought.
  static void DeviceChangeTitleLogin();

 private:
  void Awake() override;
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;

  // Neither is tried again before the next start.
  void UserRegisterOrLogin() const;

  ui::Screen backdrop_{"shell/root/WindowBackdrop.qml", ui::Layer::Backdrop};
  TapAnimeController tapAnimeController_;
  AdVideo adVideo_;
  AdBanner adBannerTop_;
  LocalNotificationManager localNotificationManager_;
};

}  // namespace diraraz
