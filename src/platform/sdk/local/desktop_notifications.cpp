/*
 * Keeps scheduled notifications in memory and mirrors them to a file of the profile, so that they
 * survive a restart. A timer looks once a second for those that have fallen due, hands them to the
 * presenter and drops them. Every change to the list is followed by a rewrite of the whole file.
 */
#include "platform/sdk/local/desktop_notifications.h"

#include <QProcess>

#include "base/log.h"
#include "base/text.h"
#include "platform/os/device.h"
#include "platform/os/files.h"
#include "platform/os/profile.h"
#include "platform/scene/app_state.h"
#include "platform/scene/clock.h"
#include "platform/scene/timers.h"
#include "platform/sdk/local/sdk_journal.h"

namespace diraraz {
namespace {

constexpr double kSecondsBetweenLooks = 1;

// One notification a line, its fields separated by tabs.
constexpr std::string_view kFileName = "reminders";
// Must match the number of fields in `ToLine`; `ReadSchedule` skips lines with any other count.
constexpr std::size_t kFieldCount = 6;

std::string ToLine(const Notification& n) {
  std::vector<std::string> fields{n.fireTime.Format("yyyy-MM-dd HH:mm:ss.fff"),
                                  n.channelId,
                                  n.title,
                                  n.text,
                                  n.smallIcon,
                                  n.largeIcon};
  // A tab or line break inside a field would be read back as a separator. A title with one tab
  // would make seven fields, and the reminder would be lost on the next start.
  for (std::string& field : fields) field = Replace(Replace(field, "\t", " "), "\n", " ");
  return Join(fields, "\t") + "\n";
}

// A missing file gives an empty schedule. Lines that do not parse are left out, and so vanish from
// the file at the next write.
std::vector<Notification> ReadSchedule() {
  const std::string path = Profile::DataFile(kFileName);
  if (path.empty()) return {};
  std::vector<Notification> schedule;
  for (const std::string& line : Split(ReadFile(path).value_or(""), "\n")) {
    const std::vector<std::string> f = Split(line, "\t");
    const std::optional<DateTime> fireTime = DateTime::Parse(f[0]);
    if (fireTime && f.size() == kFieldCount) {
      // The time comes first in the line but last in the struct.
      schedule.push_back({f[1], f[2], f[3], f[4], f[5], *fireTime});
    }
  }
  return schedule;
}

void WriteSchedule(const std::vector<Notification>& schedule) {
  std::string text;
  for (const Notification& notification : schedule) text += ToLine(notification);
  WritePrivateFile(Profile::DataFile(kFileName), text);
}

// The desktop reads icons from files, and the app has but one picture to give it.
std::string IconFile(const std::string& name) {
  const std::string path = Profile::DataFile(name + ".svg");
  WritePrivateFile(path, ReadFile(":/pictures/app_icon.svg").value_or(""));
  return path;
}

// The `--` ends the options, so a title that begins with a dash is still taken as text. The
// process is detached: the app does not wait for it, and notices only a failure to start.
void ShowOnDesktop(const Notification& notification) {
  QStringList arguments;
  for (const std::string& argument :
       {"--app-name=" + Device::AppName(), "--icon=" + IconFile(notification.smallIcon),
        std::string("--"), notification.title, notification.text}) {
    arguments << QString::fromStdString(argument);
  }
  if (!QProcess::startDetached("notify-send", arguments)) {
    LogWarning("Cannot show a reminder: notify-send did not start");
  }
}

}  // namespace

NotificationCenter& NotificationCenter::Get() { return DesktopNotifications::Get(); }
DesktopNotifications& DesktopNotifications::Get() { return AppState<DesktopNotifications>(); }

// The schedule is read before the timer starts. What fell due while the app was closed is
// therefore shown at the first look.
DesktopNotifications::DesktopNotifications() : scheduled_(ReadSchedule()), present_(ShowOnDesktop) {
  const auto look = [this] { ShowDue(); };
  Every(owner_, kSecondsBetweenLooks, look, Clock::Unscaled);
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  SdkJournal::Record(fmt::format("notification channel {}|{}|{}|{}", channel.id, channel.name,
                                 channel.description, channel.importance));
}

void DesktopNotifications::Send(Notification notification) {
  SdkJournal::Record("notification send " + notification.text);
  scheduled_.push_back(std::move(notification));
  WriteSchedule(scheduled_);
}

void DesktopNotifications::CancelAllShown() { SdkJournal::Record("notification cancel shown"); }

void DesktopNotifications::CancelAllScheduled() {
  SdkJournal::Record("notification cancel scheduled");
  // Nothing is scheduled, so the file need not be written again.
  if (scheduled_.empty()) return;
  scheduled_.clear();
  WriteSchedule(scheduled_);
}

void DesktopNotifications::ShowDue() {
  // One moment serves both passes. With a second reading of the clock, a notification falling due
  // in between would be erased without having been shown.
  const auto isDue = [now = Time::Now()](const Notification& n) { return n.fireTime <= now; };
  for (const Notification& notification : scheduled_) {
    if (isDue(notification)) present_(notification);
  }
  // Writes only when something was removed, not at every look.
  if (std::erase_if(scheduled_, isDue) > 0) WriteSchedule(scheduled_);
}

}  // namespace diraraz
