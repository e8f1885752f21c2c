// The stand-in for local notifications. It keeps the scheduled ones in a file of the profile, and
// hands each to the desktop when it falls due while the app runs. Nothing fires after the app has
// quit, and what the desktop already shows fades by itself.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/owner.h"
#include "platform/sdk/notification_center.h"

namespace diraraz {

class DesktopNotifications final : public NotificationCenter {
 public:
  using Presenter = std::function<void(const Notification&)>;

  static DesktopNotifications& Get();
  DesktopNotifications();

  void RegisterChannel(const NotificationChannel& channel) override;
  void Send(Notification notification) override;
  void CancelAllShown() override;
  void CancelAllScheduled() override;

  const std::vector<Notification>& Scheduled() const { return scheduled_; }

  // Lets a test take the desktop's place.
  void SetPresenter(Presenter presenter) { present_ = std::move(presenter); }

 private:
  void ShowDue();

  std::vector<Notification> scheduled_;
  Presenter present_;
  Owner owner_;
};

}  // namespace diraraz
