/*
 * Logs an event at most once, when a call falls inside a window counted from the first call; the
 * first time and the finished flag are saved under the event's name.
 */
#include "services/analytics/continuous_measurement.h"

#include "foundation/save/pref.h"
#include "foundation/save/text_prefs.h"
#include "platform/scene/clock.h"
#include "platform/sdk/analytics_sdk.h"

namespace diraraz {

void ContinuousMeasurement::Measure() const {
  const std::string firstTimeKey = eventName_ + ".FirstTime";
  const std::string isFinishKey = eventName_ + ".IsFinish";
  const DatePref firstTime{firstTimeKey};
  const Pref<bool> isFinish{isFinishKey};
  if (isFinish.Get()) return;

  const DateTime now = Time::Now();
  if (firstTime.Get() == DateTime::Min()) firstTime.Set(now);
  // With 8 and 24, a first call at 10:00 opens the window at 18:00 and closes it at 18:00 the next
  // day.
  const DateTime start = firstTime.Get().AddHours(next_);
  if (now < start || now > start.AddHours(period_)) return;

  AnalyticsSdk::Get().LogEvent(eventName_, {});
  isFinish.Set(true);
}

}  // namespace diraraz
