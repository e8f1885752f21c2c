// The ranking of the score attack, of the event before or of the running one: each ranked player's
// name, rank and best points, the player's own rank highlighted, the rewards, and a ranked player's
// rules on a tap. It also looks for a reward of the event before that waits to be announced.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "lobby/limit/limit_ranking_json.h"
#include "lobby/limit/limit_user_rule_dialog.h"
#include "platform/scene/routine.h"
#include "platform/ui/geometry.h"
#include "records/ranking/ranking_reward_dialog.h"
#include "records/ranking/ranking_reward_view_dialog.h"
#include "records/ranking/ranking_row_frames.h"

namespace diraraz {

class LimitRankingManager;
class LimitRankingScroll;

// One row of the list, filled again for each entry that scrolls into it.
class LimitRankingNode {
 public:
  // The row's tap lasts as long as `owner`.
  LimitRankingNode(const Owner& owner, ui::View view);

  void SetInfo(LimitRankingScroll* scroll, const TblLimitRankingDto* dto, int rank, int myRank);
  static std::string GetRankString(int rank);

  // Asks the ranking for the rules of the row's player.
  void OpenUserRule() const;

  const TblLimitRankingDto* Dto() const { return dto_; }
  const ui::View& View() const { return view_; }

  static constexpr Color kMyRankFrame = ranking_row_frames::kMyRank;

 private:
  ui::View view_;
  ui::Node frame_;
  ui::Label mainName_;
  ui::Label rankText_;
  ui::Label pointText_;
  std::vector<Color> frameList_;
  LimitRankingScroll* rankingScroll_ = nullptr;
  const TblLimitRankingDto* dto_ = nullptr;
};

// The list of one loaded ranking.
class LimitRankingScroll : public Owner {
 public:
  LimitRankingScroll(LimitRankingManager& rankingManager, ui::View view);
  ~LimitRankingScroll();

  void SetData(LimitRankingJson json, int eventId);
  void OnUpdateItem(int index, const ui::View& rowObject);

  int EventId() const { return eventId_; }
  int ItemCount() const { return static_cast<int>(json_.rankingDtoList.size()); }
  LimitRankingManager& RankingManager() const { return rankingManager_; }
  const ui::View& View() const { return view_; }

 private:
  LimitRankingManager& rankingManager_;
  ui::View view_;
  LimitRankingJson json_;
  int myRank_ = 0;
  int eventId_ = 0;
  std::vector<std::unique_ptr<LimitRankingNode>> nodes_;
};

class LimitRankingManager : public Owner {
 public:
  static constexpr std::string_view kFirstOpenLimitRankingSave = "FirstOpenLimitRankingSave";
  static constexpr std::string_view kRewardMessage = "スコアアタックで{0}位に入賞しました！";

  // `scene` holds the dialog, the rule view and the two reward dialogs.
  explicit LimitRankingManager(const ui::View& scene);
  ~LimitRankingManager();

  // Asks for an acceptable name first. Nothing happens before an event has been loaded.
  void OpenInit(int tab);

  // 0 for the event before, any other value for the running one.
  void TabChenge(int t);
  void OpenRewardViewDialog();

  // Looks for a reward of the event before `eventId` and announces it. `finish` hears false when
  // the ranking could not be loaded. When the ranking's screen ends first, nothing more happens.
  void OnlyRewardCheck(int eventId, std::function<void(bool)> finish);

  void OpenUserRule(const LimitRankingNode& rankingNode, int userId, int eventId);

  // Until the reward table has opened by itself once.
  static bool FirstOpenLimitRanking();
  static void SetFirstOpenLimitRanking(bool value);

  int RankingRange() const { return rankingRange_; }

 private:
  void UpdateTab() const;
  void GetOnlineRanking(int eventId);
  void RankingScrollDelete();
  bool OpenRanking(std::optional<LimitRankingJson> json, int eventId);
  bool RewardCheck(std::optional<MstLimitRankingRewardJson>& json, int myRank);
  void UserRuleCall(const TblLimitRankingDto& dto, int userId, int eventId);
  static Routine CheckCoro(Weak<LimitRankingManager> manager, int eventId,
                           std::function<void(bool)> finish);

  int rankingRange_ = 1;
  DialogOpenClose dialog_;
  ui::Template rankingScroll_;
  ui::Node content_;
  std::vector<std::unique_ptr<LimitRankingScroll>> rankingScrollCreated_;
  std::vector<ui::Button> tabButton_;
  ui::Node nonRankingData_;
  std::optional<LimitRankingJson> limitRankingJson_;
  RankingRewardViewDialog rankingRewardViewDialog_;
  RankingRewardDialog rankingRewardDialog_;
  LimitUserRuleDialog limitUserRuleDialog_;
};

}  // namespace diraraz
