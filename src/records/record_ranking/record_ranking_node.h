// The statistics that the record ranking ranks by, and one row of its list.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/geometry.h"
#include "platform/ui/view.h"
#include "records/ranking/ranking_row_frames.h"
#include "records/record_ranking/tbl_record_ranking_dto.h"

namespace diraraz {

class RecordRankingNode {
 public:
  // The numbers come from the server. A member's name, less the underscore, is what the player
  // reads.
  enum class RankingType {
    _プレイ数,
    _富豪以上回数,
    _大富豪数,
    _最大連勝数,
    _２位以上回数,
    _ラウンド数,
    _最高ＰＴ,
    _１位回数,
    _富豪数,
    _累計ＰＴ,
    _２位回数,
    Max,
  };

  // A number that is no type gives its digits.
  static std::string GetRankingTypeName(int index);

  // The row's figure that a ranking of `type` ranks by; 0 for a number that is no type.
  static int Value(int type, const TblRecordRankingDto& dto);

  // The figure with its unit, as rich text.
  static std::string GetPointText(int type, const TblRecordRankingDto& dto);

  // "-" for a rank of 0 or less.
  static std::string GetRankString(int rank);

  static constexpr Color kMyRankFrame = ranking_row_frames::kMyRank;

  explicit RecordRankingNode(ui::View view);

  // Shows the row of `rank`, which is the player's own when it is `myRank`.
  void SetInfo(const TblRecordRankingDto& dto, int rankingType, int rank, int myRank);

  const ui::View& View() const { return view_; }

 private:
  ui::View view_;
  ui::Node frame_;
  ui::Label mainName_;
  ui::Label rankText_;
  ui::Label pointText_;
  std::vector<Color> frameList_;
};

}  // namespace diraraz
