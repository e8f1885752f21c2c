/*
 * Turns a set of counters into the list of figures to display. `ValueSetUp` reads the counters
 * through one lambda, derives the sums that several figures share, and builds each row as a plain
 * total, an average or a rate. The rows hold bare numbers; rounding and the unit come in only when
 * `GetValueString` is called.
 */
#include "records/stats/record_item.h"

#include <cstdint>

#include "base/numbers.h"

namespace diraraz {
namespace {

// Wide enough for sums of counters, which a server's text can set to anything.
using Count = std::int64_t;

constexpr std::string_view kTimes = "<size=20>回</size>";
constexpr std::string_view kPlace = "<size=20>位</size>";
constexpr std::string_view kPercent = "<size=20>％</size>";
constexpr std::string_view kPoints = "<size=20>pt</size>";

// A float holds whole numbers exactly only up to 16,777,216, so a larger count may be shown
// slightly rounded.
RecordItem Total(std::string_view name, Count count, std::string_view unit = kTimes) {
  return {name, static_cast<float>(count), RecordItem::Format::General, unit};
}

// A count below 1 gives 0 instead of a division by zero, so a player without games gets figures of
// 0.
RecordItem Average(std::string_view name, Count sum, Count count, std::string_view unit) {
  const float value = count < 1 ? 0 : static_cast<float>(sum) / static_cast<float>(count);
  return {name, value, RecordItem::Format::TwoDecimals, unit};
}

// Scales after the division: 3 of 8 is 0.375, then 37.5, shown with two decimals. An empty whole
// stays 0.
RecordItem Rate(std::string_view name, Count part, Count whole) {
  RecordItem item = Average(name, part, whole, kPercent);
  item.value *= 100;
  return item;
}

}  // namespace

std::vector<RecordItem> RecordItem::ValueSetUp(RecordContent record) {
  using enum RecordType;
  // The return type widens each counter before any sum or product is formed, so `4 *
  // n(TotalFourth)` cannot overflow an int.
  const auto n = [record](RecordType type) -> Count { return record.GetKey(type); };
  const Count games = n(TotalKyoku);
  const Count rounds = n(TotalRoundNum);
  const Count rich = n(TotalGreatMillionaire) + n(TotalMillionaire);
  const Count topTwo = n(TotalTop) + n(TotalSecond);
  const Count placed = topTwo + n(TotalThird) + n(TotalFourth);
  // Weights each standing by its place. Two firsts, one second and one fourth give 2 + 2 + 0 + 4 =
  // 8, and 8 over 4 placed games averages 2.00.
  const Count places = n(TotalTop) + 2 * n(TotalSecond) + 3 * n(TotalThird) + 4 * n(TotalFourth);
  // Job rates divide by rounds and standing rates by games. The persistence rates divide by the
  // rounds begun with that job: 3 kept of 12 begun is 25%.
  return {
      Total("プレイ数", games),
      Total("ラウンド数", rounds),
      Average("平均順位", places, placed, kPlace),
      Total("大富豪数", n(TotalGreatMillionaire)),
      Total("富豪数", n(TotalMillionaire)),
      Total("貧民数", n(TotalPoor)),
      Total("大貧民数", n(TotalGreatPoor)),
      Total("富豪以上回数", rich),
      Rate("富豪以上率", rich, rounds),
      Total("１位回数", n(TotalTop)),
      Total("２位回数", n(TotalSecond)),
      Total("３位回数", n(TotalThird)),
      Total("４位回数", n(TotalFourth)),
      Rate("１位率", n(TotalTop), games),
      Rate("２位率", n(TotalSecond), games),
      Rate("３位率", n(TotalThird), games),
      Rate("４位率", n(TotalFourth), games),
      Total("２位以上回数", topTwo),
      Rate("２位以上率", topTwo, games),
      Total("最大連勝数", n(BestRensho)),
      Rate("大富豪率", n(TotalGreatMillionaire), rounds),
      Rate("富豪率", n(TotalMillionaire), rounds),
      Rate("貧民率", n(TotalPoor), rounds),
      Rate("大貧民率", n(TotalGreatPoor), rounds),
      Rate("大富豪継続率", n(GreatMillionairePersistenceCount), n(GreatMillionaireStartCount)),
      Rate("富豪継続率", n(MillionairePersistenceCount), n(MillionaireStartCount)),
      Rate("貧民継続率", n(PoorPersistenceCount), n(PoorStartCount)),
      Rate("大貧民継続率", n(GreatPoorPersistenceCount), n(GreatPoorStartCount)),
      Total("累計ＰＴ", n(TotalPoint), kPoints),
      Average("平均ＰＴ", n(TotalPoint), rounds, kPoints),  // By the round, not by the game.
      Total("最高ＰＴ", n(BestPoint), kPoints),
  };
}

std::string RecordItem::GetValueString() const {
  return (format == Format::General ? FormatShortest(value) : FormatFixed(value, 2)).append(unit);
}

}  // namespace diraraz
