/*
 * Shows a reward table with one pooled row for each range of ranks. `Open` turns the reward rows
 * into texts through `RowTexts`, fills the pool's rows with them and shows the table from its top.
 * `RowTexts` is static and touches no view.
 */
#include "records/ranking/ranking_reward_view_dialog.h"

#include <cstdint>

#include <fmt/format.h>

#include "foundation/dialogs/instant_dialog.h"

namespace diraraz {

void RankingRewardViewNode::SetUp(std::string_view rank, std::string_view num) const {
  rankInfo_.SetText(rank);
  rewardNum_.SetText(num);
}

RankingRewardViewDialog::RankingRewardViewDialog(ui::View view)
    : dialog_(view),
      scroll_(view.ScrollView("scroll")),
      objectPool_(view.Template("node"), view.Child("content")) {
  dialog_.CloseOn("close");
}

std::vector<RankingRewardViewDialog::RowText> RankingRewardViewDialog::RowTexts(
    const std::vector<RankingRewardRow>& dto) {
  std::vector<RowText> texts;
  texts.reserve(dto.size());
  // The first rank of the next row, in 64 bits so that the largest bound has one after it.
  std::int64_t lower = 1;
  for (const RankingRewardRow& row : dto) {
    // A row that covers a single rank shows one number. Last ranks of 1, 3 and 10 give "1位",
    // "2～3位" and "4～10位".
    texts.push_back({
        .rank = lower == row.rank ? fmt::format("{}位", row.rank)
                                  : fmt::format("{}～{}位", lower, row.rank),
        .num = fmt::format("x{}", row.rewardNum),
    });
    lower = std::int64_t{row.rank} + 1;
  }
  return texts;
}

void RankingRewardViewDialog::Open(const std::optional<std::vector<RankingRewardRow>>& dto) {
  // A missing list and an empty one are treated alike, before the old rows are touched.
  if (!dto || dto->empty())
    return InstantDialog::OpenMessage("報酬情報", "データがありません。", {});
  objectPool_.Clear();
  for (const RowText& text : RowTexts(*dto)) objectPool_.GetObject().SetUp(text.rank, text.num);
  scroll_.ScrollToTop();
  dialog_.Open();
}

}  // namespace diraraz
