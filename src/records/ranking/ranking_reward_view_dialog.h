// The table of a ranking's rewards by rank range. Each ranking that pays rewards holds one and
// turns its own reward rows into `RankingRewardRow`s.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/widgets/object_pool.h"

namespace diraraz {

// One row of a reward table. `rank` is the last rank that the row covers: it covers every rank
// after the previous row's up to its own.
struct RankingRewardRow {
  int rank = 0;
  int rewardType = 0;
  int rewardNum = 0;
};

// One rank range of the table.
class RankingRewardViewNode {
 public:
  explicit RankingRewardViewNode(const ui::View& view)
      : rankInfo_(view.Label("rankInfo")), rewardNum_(view.Label("rewardNum")) {}

  void SetUp(std::string_view rank, std::string_view num) const;

 private:
  ui::Label rankInfo_;
  ui::Label rewardNum_;
};

class RankingRewardViewDialog : public Owner {
 public:
  struct RowText {
    std::string rank;
    std::string num;
    bool operator==(const RowText&) const = default;
  };

  explicit RankingRewardViewDialog(ui::View view);

  // The rows in the order given, unsorted. Without any, a message says that there is nothing to
  // show and the table stays shut.
  void Open(const std::optional<std::vector<RankingRewardRow>>& dto);
  void Close() { dialog_.Close(); }

  // The texts of the rows, as the table shows them.
  static std::vector<RowText> RowTexts(const std::vector<RankingRewardRow>& dto);

 private:
  DialogOpenClose dialog_;
  ui::ScrollView scroll_;
  ObjectPool<RankingRewardViewNode> objectPool_;
};

}  // namespace diraraz
