/*
 * Converts values that the store keeps as text or as a secret. Speeds, dates and name lists are
 * parsed anew at each `Get`, and a speed or date that cannot be used gives way to a fixed value.
 */
#include "foundation/save/text_prefs.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/store/prefs.h"

namespace diraraz {
namespace {

constexpr std::string_view kLastOnlinePlayerNameSplit = "$";

std::string WithoutSeparator(std::string_view name) {
  // The full-width sign keeps a name in one piece: "A$B" is stored as "A＄B" and not split in two.
  return Replace(name, kLastOnlinePlayerNameSplit, "＄");
}

}  // namespace

std::string SecretPref::Get() const { return Prefs::GetSecret(key); }

void SecretPref::Set(std::string_view value) const { Prefs::SetSecret(key, value); }

float SpeedPref::Get() const {
  const float speed = ParseFloat(Prefs::GetString(key)).value_or(0);
  // Missing or unreadable text arrives as 0 and, like a negative number, gives normal speed 1.
  return speed > 0 ? speed : 1;
}

void SpeedPref::Set(float value) const { Prefs::SetString(key, FormatShortest(value)); }

DateTime DatePref::Get() const {
  const std::int64_t ticks = ParseInt64(Prefs::GetString(key)).value_or(0);
  return ticks > DateTime::Max().Ticks() ? DateTime::Min() : DateTime::FromTicks(ticks);
}

void DatePref::Set(DateTime value) const { Prefs::SetString(key, std::to_string(value.Ticks())); }

std::vector<std::string> NameListPref::Get() const {
  return Split(Prefs::GetString(key), kLastOnlinePlayerNameSplit);
}

void NameListPref::Set(const std::vector<std::string>& names) const {
  std::vector<std::string> pieces;
  for (const std::string& name : names) pieces.push_back(WithoutSeparator(name));
  Prefs::SetString(key, Join(pieces, kLastOnlinePlayerNameSplit));
}

bool NameListPref::Contains(std::string_view name) const {
  // The name sought needs the same replacement as the stored ones, or "A$B" would not match its
  // own entry.
  return std::ranges::count(Get(), WithoutSeparator(name)) > 0;
}

}  // namespace diraraz
