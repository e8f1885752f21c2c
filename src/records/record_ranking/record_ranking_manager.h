// The record ranking: the players of single play on the server, ranked by one statistic that the
// server picks, on two tabs. The table feeds it with the player's totals after every game and with
// each round's result.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "platform/scene/component.h"
#include "records/record_ranking/record_ranking_node.h"
#include "records/record_ranking/tbl_record_ranking_dto.h"

namespace diraraz {

struct RoundEndPlayerData;

// The list of one loaded ranking, whose rows are filled again as they scroll into sight.
class RecordRankingScroll : public Owner {
 public:
  explicit RecordRankingScroll(ui::View view);
  ~RecordRankingScroll();

  void SetData(RecordRankingJson json);
  void OnUpdateItem(int itemCount, const ui::View& obj);
  // A row was tapped.
  void SelectNode(const ui::View& node) const;

  int ItemCount() const { return static_cast<int>(json_.rankingDtoList.size()); }
  const ui::View& View() const { return view_; }

 private:
  ui::View view_;
  RecordRankingJson json_;
  int myRank_ = 0;
  std::vector<std::unique_ptr<RecordRankingNode>> nodes_;
};

class RecordRankingManager : public Owner {
 public:
  // The tabs: what the server ranks for the running period, and the totals of all time.
  static constexpr int kTabCount = 2;

  explicit RecordRankingManager(ui::View view);
  ~RecordRankingManager();

  // The uploads. Each is sent once, and a failure is only logged.
  static void SetRecordRanking();
  static void AddRecordRanking(bool gameEnd, const RoundEndPlayerData& playerData);

  // Opens on the first tab once its ranking has loaded.
  void Open();
  void TabChenge(int t);

 private:
  void UpdateTab() const;
  void RankingLoadStart(bool all);
  void GetRecordRanking(bool all);
  bool OpenRanking(std::optional<RecordRankingJson> json);
  void RankingScrollDelete();

  int rankingType_ = 0;
  int rankingRange_ = 0;
  DialogOpenClose dialog_;
  ui::Template rankingScroll_;
  std::vector<std::unique_ptr<RecordRankingScroll>> rankingScrollCreated_;
  ui::Node content_;
  DialogOpenClose rankingLoadFailureDialog_;
  ui::Label titleText_;
  std::vector<ui::Button> tabButton_;
  ui::Node nonRankingData_;
};

}  // namespace diraraz
