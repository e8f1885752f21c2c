/*
 * Shows the time left as a clock below one day and as whole days from there.
 */
#include "base/rest_time.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/time_span.h"
#include "base/zenkaku_convert.h"

namespace diraraz {

std::string GetRestTimeString(float restTime, bool isZenkakuDay, bool isAddNokori) {
  // A negative time shows as 00:00:00.
  const TimeSpan rest = TimeSpan::FromSeconds(std::max(restTime, 0.0F));
  if (rest.Days() == 0) {
    return fmt::format("{}{:02}:{:02}:{:02}", isAddNokori ? "残り" : "", rest.Hours(),
                       rest.Minutes(), rest.Seconds());
  }
  // Hours beyond the last whole day are dropped: 90000 seconds show as one day.
  const std::string days = std::to_string(rest.Days());
  const bool wide = isZenkakuDay && days.size() == 1;
  return fmt::format("あと{}日", wide ? ZenkakuConvert::Convert(days) : days);
}

}  // namespace diraraz
