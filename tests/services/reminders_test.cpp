/*
 * Checks which reminders are planned, when they fire and how they reach the desktop. The fixture
 * tests set the clock by hand and call the manager directly, then read the plan back through
 * SecondsToEach. The app tests run a Driver instead, where losing and regaining the focus makes
 * and clears the plan. Saved values, the clock and the notification list are shared state, so each
 * case sets them before it plans.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "foundation/save/save_data.h"
#include "foundation/settings/debug_switch.h"
#include "foundation/settings/setting_manager.h"
#include "platform/os/files.h"
#include "platform/os/profile.h"
#include "platform/scene/clock.h"
#include "platform/sdk/local/desktop_notifications.h"
#include "platform/sdk/local/sdk_journal.h"
#include "services/reminders/local_notification_manager.h"
#include "support/driver.h"
#include "support/frame_test.h"
#include "support/scoped_variable.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

DateTime At(std::string_view text) { return DateTime::Parse(text).value(); }

void SwitchOn() { SettingManager::SetKey(SettingType::LocalNotification, SettingManager::kOn); }

// The cast cuts off fractions, so a reminder 43200.5 seconds away reads as 43200. The order is
// that of the schedule, which the cases rely on.
std::vector<int> SecondsToEach() {
  std::vector<int> seconds;
  for (const Notification& notification : DesktopNotifications::Get().Scheduled()) {
    seconds.push_back(static_cast<int>((notification.fireTime - Time::Now()).TotalSeconds()));
  }
  return seconds;
}

class Reminders : public FrameTest {
 protected:
  LocalNotificationManager manager;
};

TEST_F(Reminders, ArePlannedForTheNextSevenAndNineteenOClock) {
  struct Case {
    const char* now;
    bool cameYesterday;
    std::vector<int> seconds;
  };
  // The morning reminder comes first and needs cameYesterday. At 08:00 the next seven o'clock is
  // 23 hours off (82800) and the next nineteen o'clock 11 hours (39600). At exactly 19:00 the
  // evening one moves on a full day (86400), and half a second before seven the morning one is
  // left out.
  const Case cases[] = {{"2024-01-31 06:30", true, {1800, 45000}},
                        {"2024-01-31 08:00", true, {82800, 39600}},
                        {"2024-01-31 20:00", false, {82800}},
                        {"2024-01-31 19:00", false, {86400}},
                        {"2024-01-31 06:59:59.5", true, {43200}}};
  manager.SetNotification(false);
  EXPECT_THAT(SecondsToEach(), IsEmpty());

  SwitchOn();
  for (const Case& c : cases) {
    Time::SetNow(At(c.now));
    SaveData::NotificationLastLogin.Set(c.cameYesterday);
    // Clears the plan of the previous case, which would otherwise still be in the list.
    manager.NotificationAllCancel();
    manager.NotificationDebug();
    EXPECT_EQ(SecondsToEach(), c.seconds) << c.now;
  }
  // One line after five rounds of planning: the channel is registered a single time, not with each
  // plan.
  EXPECT_THAT(
      SdkJournal::Lines("notification channel"),
      ElementsAre(
          "notification channel channelId|ポルタリオ Channel 1|ポルタリオ Channel Number 1|4"));
}

TEST_F(Reminders, TheMorningOneNeedsStartsOnConsecutiveDays) {
  // Calendar dates count, not hours. Twenty minutes across midnight are consecutive, a second
  // start on the same day keeps the answer, a skipped February 1 clears it, and so does a clock
  // that went back.
  const std::pair<const char*, bool> starts[] = {
      {"2024-01-30 23:50", false}, {"2024-01-31 00:10", true}, {"2024-01-31 22:00", true},
      {"2024-02-02 09:00", false}, {"2024-02-03 23:00", true}, {"2024-02-02 12:00", false}};
  for (const auto& [now, consecutive] : starts) {
    Time::SetNow(At(now));
    manager.SetUp();
    EXPECT_EQ(SaveData::NotificationLastLogin.Get(), consecutive) << now;
  }
}

#ifdef DIRARAZ_DEBUG_TOOLS
TEST_F(Reminders, ReachTheDesktopOnceWhenDueWithTheSwitchOn) {
  std::vector<std::string> shown;
  DesktopNotifications::Get().SetPresenter([&](const Notification& n) { shown.push_back(n.text); });
  Time::SetNow(At("2024-01-31 12:00"));
  RunFrame();
  SwitchOn();
  DebugSwitch::Set(true);
  manager.NotificationDebug();
  // Eight seconds pass both test messages, due after 3 and 6, while the next real reminder is
  // hours away.
  RunFor(8);
  EXPECT_THAT(shown, ElementsAre("testMessage 3sec", "testMessage 6sec"));
}
#endif

TEST(RemindersInTheApp, FollowTheFocusAndAreLeftOnceAtQuit) {
  Driver app({.boot = [] { Time::SetNow(At("2024-01-31 08:00")); }});
  SwitchOn();
  SaveData::NotificationLastLogin.Set(true);
  Scenes::AddPersistent<LocalNotificationManager>();
  app.Step();
  app.SetFocus(false);
  EXPECT_EQ(SecondsToEach().size(), 2u);
  app.SetFocus(true);
  EXPECT_THAT(SecondsToEach(), IsEmpty());

  // Quitting without the focus must leave the two reminders already planned, not add another pair.
  // They are read before a new manager is added, since its first frame clears them.
  app.SetFocus(false);
  app.Restart();
  const std::vector<Notification> kept = DesktopNotifications::Get().Scheduled();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].title, "ポルタリオ");
  // A second of tolerance covers the frames that ran between the boot time and the loss of focus.
  EXPECT_NEAR((kept[0].fireTime - At("2024-02-01 07:00")).TotalSeconds(), 0, 1);
  EXPECT_NEAR((kept[1].fireTime - At("2024-01-31 19:00")).TotalSeconds(), 0, 1);

  Scenes::AddPersistent<LocalNotificationManager>();
  app.Step();
  EXPECT_THAT(SecondsToEach(), IsEmpty());
}

TEST(RemindersInTheApp, AreHandedToTheDesktopAsPlainArguments) {
  const TempFolder bin;
  const std::string tool = bin.Path() + "/notify-send";
  // Stands in for the real tool and writes its arguments, each followed by a bar, beside itself.
  // PATH will hold this folder alone, so the script names its shell in full and uses only what is
  // built into it.
  WritePrivateFile(tool, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.arguments\"\n");
  chmod(tool.c_str(), S_IRWXU);
  const ScopedVariable path("PATH", bin.Path());

  Driver app({.boot = [] {}});
  // The title starts with a dash and the text holds a dollar sign: the first must not be read as
  // an option, which the "--" prevents, and the second must not be expanded by a shell.
  NotificationCenter::Get().Send({"channel", "-題", "a $b", "icon_0", "", Time::Now()});
  const auto arguments = [&] { return ReadFile(tool + ".arguments").value_or(""); };
  app.Wait(2);
  // The tool is a process of its own and runs in real time, which stepping the app does not
  // advance. This allows it about ten seconds.
  for (int i = 0; i < 10'000 && arguments().empty(); ++i) usleep(1000);
  EXPECT_THAT(arguments(), testing::EndsWith("/icon_0.svg|--|-題|a $b|"));
  EXPECT_THAT(ReadFile(Profile::DataFile("icon_0.svg")).value_or(""), testing::HasSubstr("<svg"));
}

}  // namespace
}  // namespace diraraz
