/*
 * Plans reminders as delays in seconds from now and hands them to the notification center. SetUp
 * works out from the saved date whether the morning reminder is due, and the planning reads that
 * saved answer later, so SetUp has to come first. Going to the background plans, and coming back
 * cancels, with a flag that lets only a change of state through.
 */
#include "services/reminders/local_notification_manager.h"

#include <array>
#include <vector>

#include "base/log.h"
#include "foundation/save/save_data.h"
#include "foundation/settings/debug_switch.h"
#include "foundation/settings/setting_manager.h"
#include "platform/os/device.h"
#include "platform/scene/chance.h"
#include "platform/scene/clock.h"
#include "platform/sdk/notification_center.h"

namespace diraraz {
namespace {

// The channel's registration and each notification must name the same id.
constexpr const char* kChannelId = "channelId";
constexpr const char* kSmallIcon = "icon_0";

// The array has a fixed size: a reminder with fewer than five texts would still compile, but leave
// null pointers for Pick to draw.
struct Reminder {
  int hour;
  std::array<const char*, 5> texts;
};

constexpr Reminder kMorning{7,
                            {"今日もたくさん勝てるかもしれません！大富豪をプレイしませんか？",
                             "今日は昨日の記録を超えることはできるでしょうか？期待しています！",
                             "昨日のプレイはどうでしたか？今日もいいプレイを見せてください！",
                             "今日も大富豪で華麗なプレイを巻き起こしましょう！",
                             "今日も大富豪で一発逆転！一日を爽快に楽しみましょう！"}};

constexpr Reminder kEvening{
    19,
    {"一日の息抜きに1ゲームどうですか？",
     "今日も一日お疲れ様です！気分転換になることでもやりませんか？",
     "一日の終わりに、一緒に大富豪を楽しみましょう！",
     "今日も一日お疲れ様でした！ちょっと気分転換してリフレッシュしましょう！",
     "夜のリラックスタイム、リフレッシュして元気を取り戻しましょう！"}};

struct NotificationMaster {
  int timeSeconds;  // From now.
  std::string title;
  std::string message;
};

NotificationMaster PlanNext(const Reminder& reminder, DateTime now) {
  DateTime fire = now.Date().AddHours(reminder.hour);
  // An hour already reached today moves to tomorrow. At 20:00 the evening reminder is 23 hours
  // away, 82,800 seconds; at 6:30 the morning one is 1,800 seconds away.
  if (fire <= now) fire = fire.AddDays(1);
  return {static_cast<int>((fire - now).TotalSeconds()), "ポルタリオ",
          Chance().Pick(reminder.texts)};
}

std::vector<NotificationMaster> PlanReminders() {
  const DateTime now = Time::Now();
  std::vector<NotificationMaster> plan;
  if (SaveData::NotificationLastLogin.Get()) plan.push_back(PlanNext(kMorning, now));
  plan.push_back(PlanNext(kEvening, now));
  return plan;
}

std::vector<NotificationMaster> PlanSamples() {
  std::vector<NotificationMaster> plan;
  for (const int seconds : {3, 6, 9}) {
    plan.push_back({seconds, "testTitle", fmt::format("testMessage {}sec", seconds)});
  }
  return plan;
}

}  // namespace

void LocalNotificationManager::SetUp() {
  const DateTime now = Time::Now();
  // The saved date is a midnight, so the difference tells calendar days apart. After a start on
  // Monday, Tuesday at 9:00 gives 1.375 and sets the flag; Monday at 21:00 gives 0.875 and leaves
  // it alone. Two days or more clear it, as does a clock set back before the saved date.
  const double days = (now - SaveData::NotificationLastLoginDate.Get()).TotalDays();
  const bool sameDay = days >= 0 && days <= 1;
  if (!sameDay) SaveData::NotificationLastLogin.Set(days > 1 && days < 2);
  LogInfo("LastLogin {0} {1}", SaveData::NotificationLastLogin.Get(), days);
  SaveData::NotificationLastLoginDate.Set(now.Date());
}

void LocalNotificationManager::SetNotification(bool test) {
  if (!SettingManager::GetKeyBool(SettingType::LocalNotification)) return;
  const bool samples = test && DebugSwitch::On();
  for (const NotificationMaster& planned : samples ? PlanSamples() : PlanReminders()) {
    // The cast to whole seconds turns a delay of less than a second into 0, and such a reminder is
    // skipped.
    if (planned.timeSeconds >= 1) {
      ReserveNotification(planned.title, planned.message, planned.timeSeconds);
    }
  }
}

void LocalNotificationManager::NotificationAllCancel() {
  LogInfo("NotificationAllCancel");
  NotificationCenter::Get().CancelAllShown();
  NotificationCenter::Get().CancelAllScheduled();
}

// Losing the focus may have planned the same reminders already.
void LocalNotificationManager::OnApplicationQuit() {
  // Only scheduled reminders are cancelled, so those already shown stay. The planning is called
  // directly because BackGround would return at once if the focus was already lost.
  NotificationCenter::Get().CancelAllScheduled();
  SetNotification(false);
}

void LocalNotificationManager::BackGround(bool isBackground) {
  // Repeated focus events with the same state do nothing, so reminders are not planned twice. The
  // flag begins as false, so gaining focus first cancels nothing; Start does that.
  if (std::exchange(isBackgroundFlag_, isBackground) == isBackground) return;
  if (isBackground) {
    SetNotification(false);
  } else {
    NotificationAllCancel();
  }
}

void LocalNotificationManager::ReserveNotification(const std::string& title,
                                                   const std::string& body, int afterSec) {
  LogInfo("ReserveNotification {} {} {}", title, body, afterSec);
  // The channel must exist before the first notification that names it.
  InitializeIfNeed();
  NotificationCenter::Get().Send(
      {kChannelId, title, body, kSmallIcon, "", Time::Now().AddSeconds(afterSec)});
}

void LocalNotificationManager::InitializeIfNeed() {
  if (std::exchange(isInitialized_, true)) return;
  const std::string product = Device::AppName();
  NotificationCenter::Get().RegisterChannel({kChannelId, product + " Channel 1",
                                             product + " Channel Number 1",
                                             NotificationChannel::kHighImportance});
}

}  // namespace diraraz
