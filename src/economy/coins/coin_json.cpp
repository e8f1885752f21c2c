/*
 * Converts the coin and login bonus data to one line of text and back, with three nested
 * separators: `=` between fields, `,` between days, `%` between a day's id and volume. Days 1%50
 * and 2%80, no bonus today, two logins and 300 coins give `1%50,2%80==2=300`. Reading never fails
 * outright: what doesn't parse falls back to default values.
 */
#include "economy/coins/coin_json.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"

namespace diraraz {
namespace {

constexpr std::string_view kSplit = "=";
constexpr std::string_view ArraySplit = ",";
constexpr std::string_view kDaySplit = "%";

// The order is the order in the text, for reading and writing alike. Moving an entry would misread
// texts written before.
enum Field { Table, Today, LoginCount, Coin, FieldCount };

}  // namespace

LoginBonusDto LoginBonusDto::FromString(std::string_view data) {
  const auto pieces = Split(data, kDaySplit);
  if (pieces.size() != 2) return {};
  return {.id = ParseInt(pieces[0]).value_or(0), .volume = ParseInt(pieces[1]).value_or(0)};
}

std::string LoginBonusDto::ToString() const { return fmt::format("{}{}{}", id, kDaySplit, volume); }

CoinJson CoinJson::FromString(std::string_view data) {
  CoinJson json;
  const auto fields = Split(data, kSplit);
  // A text with more or fewer than four fields is dropped whole and gives a default object.
  if (fields.size() != FieldCount) return json;
  for (const std::string& day : Split(fields[Table], ArraySplit)) {
    // Skipping empty pieces keeps an empty table empty, instead of adding a day of default values.
    // A malformed day that isn't empty still takes its place in the list, with defaults.
    if (!day.empty()) json.loginBonusList.push_back(LoginBonusDto::FromString(day));
  }
  if (!fields[Today].empty()) json.todayBonus = LoginBonusDto::FromString(fields[Today]);
  json.loginCount = ParseInt(fields[LoginCount]).value_or(0);
  json.coin = ParseInt(fields[Coin]).value_or(0);
  return json;
}

std::string CoinJson::ToString() const {
  std::vector<std::string> days;
  for (const LoginBonusDto& day : loginBonusList) days.push_back(day.ToString());
  // Must follow the order of `Field`. A missing bonus is written as an empty field, which
  // `FromString` reads back as none.
  const std::string fields[FieldCount] = {Join(days, ArraySplit),
                                          todayBonus ? todayBonus->ToString() : "",
                                          std::to_string(loginCount), std::to_string(coin)};
  return Join(fields, kSplit);
}

}  // namespace diraraz
