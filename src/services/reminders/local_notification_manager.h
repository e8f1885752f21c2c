// Reminds a player who has switched reminders on to come back: at 19:00, and also at 7:00 when they
// opened the app on the day before as well. The root holds it. Reminders are planned when the app
// loses the focus or quits, and cancelled when it starts or gets the focus back.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace diraraz {

class LocalNotificationManager : public Component, public Singleton<LocalNotificationManager> {
 public:
  LocalNotificationManager() : Singleton(this) {}

  // Notes whether this start is on the day after the last one. The root calls it once.
  void SetUp();

  // With `test` and the debug switch on, plans three samples for the next seconds instead.
  void SetNotification(bool test);
  void NotificationDebug() { SetNotification(true); }
  void NotificationAllCancel();

 private:
  void Start() override { NotificationAllCancel(); }
  void OnApplicationFocus(bool hasFocus) override { BackGround(!hasFocus); }
  void OnApplicationQuit() override;

  void BackGround(bool isBackground);
  void ReserveNotification(const std::string& title, const std::string& body, int afterSec);
  void InitializeIfNeed();

  bool isInitialized_ = false;
  bool isBackgroundFlag_ = false;
};

}  // namespace diraraz
