/*
 * Turns one player's totals and a ranking type number into what a list row displays. The type
 * arrives as a plain integer, so Value checks its range before mapping it to a field, and both the
 * text of the figure and CheckEffective go through Value. SetInfo puts name, rank, figure and
 * frame colour together for one row.
 */
#include "records/record_ranking/record_ranking_node.h"

#include <array>
#include <iterator>
#include <string_view>

#include "foundation/save/save_data.h"

namespace diraraz {
namespace {

using enum RecordRankingNode::RankingType;

constexpr std::string_view kPt = "<size=20>pt</size>";
constexpr std::string_view kTimes = "<size=20>回</size>";

// Indexed directly by the type number, so the order has to follow the enum. A name left out would
// still compile and leave an empty entry at the end.
constexpr std::array<std::string_view, static_cast<int>(Max) + 1> kNames = {
    "プレイ数", "富豪以上回数", "大富豪数", "最大連勝数", "２位以上回数", "ラウンド数",
    "最高ＰＴ", "１位回数",     "富豪数",   "累計ＰＴ",   "２位回数",     "Max",
};

// Max itself is no type: Value gives 0 for 11, while GetRankingTypeName(11) still finds the last
// entry, "Max", and 12 comes back as "12".
bool IsType(int type) { return type >= 0 && type < static_cast<int>(Max); }

}  // namespace

std::string RecordRankingNode::GetRankingTypeName(int index) {
  if (index < 0 || index >= std::ssize(kNames)) return std::to_string(index);
  return std::string(kNames[static_cast<std::size_t>(index)]);
}

int RecordRankingNode::Value(int type, const TblRecordRankingDto& dto) {
  if (!IsType(type)) return 0;
  switch (static_cast<RankingType>(type)) {
    case _プレイ数:
      return dto.kyoku;
    case _富豪以上回数:
      return dto.total_millionaire_or_more;
    case _大富豪数:
      return dto.total_greatmillionaire;
    case _最大連勝数:
      return dto.max_winning;
    case _２位以上回数:
      return dto.total_rentai;
    case _ラウンド数:
      return dto.round_num;
    case _最高ＰＴ:
      return dto.max_tensu;
    case _１位回数:
      return dto.total_top;
    case _富豪数:
      return dto.total_millionaire;
    case _累計ＰＴ:
      return dto.total_tensu;
    case _２位回数:
      return dto.total_second;
    case Max:
      break;
  }
  return 0;
}

// Types 6 and 9 count points and take the pt unit; the others count occurrences. A max_tensu of
// 250 under type 6 gives "250" followed by the small "pt".
std::string RecordRankingNode::GetPointText(int type, const TblRecordRankingDto& dto) {
  const bool points = type == static_cast<int>(_最高ＰＴ) || type == static_cast<int>(_累計ＰＴ);
  return std::to_string(Value(type, dto)) + std::string(points ? kPt : kTimes);
}

std::string RecordRankingNode::GetRankString(int rank) {
  return rank <= 0 ? "-" : std::to_string(rank);
}

RecordRankingNode::RecordRankingNode(ui::View view)
    : view_(std::move(view)),
      frame_(view_.Child("frame")),
      mainName_(view_.Label("mainName")),
      rankText_(view_.Label("rankText")),
      pointText_(view_.Label("pointText")),
      frameList_(std::begin(ranking_row_frames::kFrames), std::end(ranking_row_frames::kFrames)) {}

void RecordRankingNode::SetInfo(const TblRecordRankingDto& dto, int rankingType, int rank,
                                int myRank) {
  // Another player's name is shown as it was typed, never as markup.
  mainName_.SetText(SaveData::NameCheck(dto.name));
  rankText_.SetText(GetRankString(rank));
  pointText_.SetRichText(GetPointText(rankingType, dto));
  // A myRank of 0 matches no row counted from 1, so an unranked player sees no row marked. The
  // flag is set in both cases, because a row filled again may still carry the mark of its previous
  // player.
  const bool own = rank == myRank;
  view_.Set("own", own);
  if (own) {
    frame_.Set("color", kMyRankFrame);
  } else if (!frameList_.empty()) {
    const auto count = static_cast<int>(frameList_.size());
    // Rank 1 takes the first colour, and the colours repeat down the list. The second remainder
    // keeps the index in range for rank 0: with two colours, -1 % 2 is -1, plus 2 is 1, the second
    // colour.
    frame_.Set("color", frameList_[static_cast<std::size_t>(((rank - 1) % count + count) % count)]);
  }
}

// A negative figure, which a points total could be, is left out just like 0.
bool TblRecordRankingDto::CheckEffective(int type) const {
  return RecordRankingNode::Value(type, *this) > 0;
}

}  // namespace diraraz
