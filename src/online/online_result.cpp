/*
 * Turns the text of a finished game's result into a struct, with one Read overload for each kind
 * of field. ReadInOrder walks items and fields together and stops at the first item that cannot be
 * read, which discards the whole result.
 */
#include "online/online_result.h"

#include "base/numbers.h"
#include "base/text.h"

namespace diraraz {
namespace {

constexpr std::string_view kSplit = "$";
constexpr std::string_view kMstSplit = ",";

bool Read(std::string_view item, int& value) {
  const auto number = ParseInt(item);
  value = number.value_or(0);
  return number.has_value();
}

bool Read(std::string_view item, std::string& text) {
  text = item;
  return true;
}

bool Read(std::string_view item, std::optional<CoinJson>& loginBonus) {
  loginBonus = CoinJson::FromString(item);
  return true;
}

bool Read(std::string_view item, std::vector<MstGradeDto>& grades) {
  // An empty item means no grades, not a failed read.
  if (item.empty()) return true;
  for (int id = 0; const std::string& need : Split(item, kMstSplit)) {
    MstGradeDto& grade = grades.emplace_back();
    // Ids follow from the position: "0,10,30" gives ids 0, 1 and 2 with those needs.
    grade.id = id++;
    if (!Read(need, grade.need)) return false;
  }
  return true;
}

bool ReadInOrder(std::string_view text, auto&... fields) {
  const auto items = Split(text, kSplit);
  auto item = items.begin();
  // Running out of items counts as success, so "100$5" sets coin and getCoin and leaves the rest
  // alone.
  return ((item == items.end() || Read(*item++, fields)) && ...);
}

}  // namespace

std::optional<OnlineResult> OnlineResult::ConvertJson(std::string_view s) {
  OnlineResult r;
  // The order of these arguments is the text's format and must match the sender's.
  const bool readable = ReadInOrder(s, r.coin, r.getCoin, r.mstGrade, r.gradePoint, r.getGradePoint,
                                    r.rank, r.tensu, r.roomName, r.coinJson, r.fCoin, r.dayNeed,
                                    r.dayCountBefore, r.dayCountAfter, r.bonus, r.addGetGradePoint);
  if (!readable) return std::nullopt;
  return r;
}

}  // namespace diraraz
