// The system's local notifications.
#pragma once

#include <string>

#include "base/date_time.h"

namespace diraraz {

struct NotificationChannel {
  static constexpr int kHighImportance = 4;

  std::string id;
  std::string name;
  std::string description;
  // A plain int, so a channel that nobody configures has 0, and kHighImportance must be assigned
  // explicitly.
  int importance = 0;
};

struct Notification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;  // Empty for none.
  DateTime fireTime;      // Local.
};

class NotificationCenter {
 public:
  static NotificationCenter& Get();
  virtual ~NotificationCenter() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Taken by value, so a caller that has finished with its notification can move it in.
  virtual void Send(Notification notification) = 0;
  virtual void CancelAllShown() = 0;
  virtual void CancelAllScheduled() = 0;
};

}  // namespace diraraz
