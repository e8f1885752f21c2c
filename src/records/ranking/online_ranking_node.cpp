/*
 * Turns a ranking kind and a ranking row into display texts. The kind arrives as a plain int, so
 * both lookups check its range first: a number outside it gives its digits as a name and a zero
 * count as a figure. Float figures pass through `ranking_figures` before they become text.
 */
#include "records/ranking/online_ranking_node.h"

#include <array>
#include <string_view>

#include "base/numbers.h"
#include "records/ranking/ranking_figures.h"

namespace diraraz {
namespace {

using enum OnlineRankingNode::RankingType;

constexpr std::string_view kPt = "<size=20>pt</size>";
constexpr std::string_view kTimes = "<size=20>回</size>";
constexpr std::string_view kPlace = "<size=20>位</size>";
constexpr std::string_view kPercent = "<size=20>％</size>";

// Indexed by the enum's numbers, so the order must follow `RankingType`. The extra place holds the
// entry for `Max`.
constexpr std::array<std::string_view, static_cast<int>(Max) + 1> kNames = {
    "累計ＰＴ",   "プレイ数",   "平均順位", "大富豪数", "富豪以上回数", "１位率",
    "２位以上率", "最大連勝数", "大富豪率", "平均ＰＴ", "最高ＰＴ",     "Max",
};

std::string Times(int value) { return std::to_string(value) + std::string(kTimes); }

}  // namespace

std::string OnlineRankingNode::GetRankingTypeName(int index) {
  if (index < 0 || index >= std::ssize(kNames)) return std::to_string(index);
  return std::string(kNames[index]);
}

std::string OnlineRankingNode::GetPointText(int type, const OnlineRankingJson::RankingDto& dto) {
  // Turns `Max` away as well, although it has a name: 11 gives "Max" above but a count of 0 here.
  if (type < 0 || type >= static_cast<int>(Max)) return Times(0);
  using namespace ranking_figures;
  switch (static_cast<RankingType>(type)) {
    case _累計ＰＴ:
      return std::to_string(dto.total_tensu) + std::string(kPt);
    case _プレイ数:
      return Times(dto.kyoku);
    case _平均順位:
      return FormatFixed(Bounded(dto.average_rank), 3) + std::string(kPlace);
    case _大富豪数:
      return Times(dto.total_greatmillionaire);
    case _富豪以上回数:
      return Times(dto.total_millionaire_or_more);
    case _１位率:
      // The rate is a fraction, so 0.25 becomes 25 before it is formatted.
      return FormatFixed(Bounded(Percent(dto.average_top)), 3) + std::string(kPercent);
    case _２位以上率:
      return FormatFixed(Bounded(Percent(dto.average_rentai)), 3) + std::string(kPercent);
    case _最大連勝数:
      return Times(dto.winning);
    case _大富豪率:
      return FormatFixed(Bounded(Percent(dto.average_greatmillionaire)), 3) + std::string(kPercent);
    case _平均ＰＴ:
      // Rounds down, not towards zero: -1.5 gives -2.
      return std::to_string(Floor(dto.average_tensu)) + std::string(kPt);
    case _最高ＰＴ:
      return std::to_string(dto.max_tensu) + std::string(kPt);
    case Max:
      break;
  }
  return Times(0);
}

std::string OnlineRankingNode::GetRankString(int rank) {
  return rank <= 0 ? "-" : std::to_string(rank);
}

}  // namespace diraraz
