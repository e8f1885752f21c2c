// The online ranking of one room type: the players ranked by one of the kinds of ranking over the
// month before, this month or all time, and the past months, of which one month's ranking opens.
// In pick-up mode it shows the featured ranking of a period, whose final places earn rewards: a
// reward that waits is announced once, and the reward table opens by itself the first time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/save/room_type.h"
#include "records/online/online_ranking_json.h"
#include "records/profile/online_user_profile_dialog.h"
#include "records/ranking/online_successive_manager.h"
#include "records/ranking/ranking_reward_dialog.h"
#include "records/ranking/ranking_reward_view_dialog.h"
#include "session/records/online_json.h"

namespace diraraz {

class OnlineRankingManager;
class OnlineRankingScroll;

// One ranked player's row, filled again for each entry that scrolls into it.
class OnlineRankingRow {
 public:
  OnlineRankingRow(const Owner& owner, ui::View view);

  void SetInfo(OnlineRankingScroll* scroll, std::shared_ptr<OnlineRankingJson::RankingDto> dto,
               int rank, int myRank);
  // Asks the ranking for the profile of the row's player.
  void OpenProfile() const;

  const ui::View& View() const { return view_; }

 private:
  ui::View view_;
  ui::Node frame_;
  ui::Label mainName_;
  ui::Label rankText_;
  ui::Image gradeImage_;
  ui::Label pointText_;
  OnlineRankingScroll* rankingScroll_ = nullptr;
  std::shared_ptr<OnlineRankingJson::RankingDto> dto_;
};

// The list of one loaded ranking.
class OnlineRankingScroll : public Owner {
 public:
  OnlineRankingScroll(OnlineRankingManager& rankingManager, ui::View view);
  ~OnlineRankingScroll();

  // The rows of the reply, as the list shows them.
  void SetData(const OnlineRankingJson& json);
  void OnUpdateItem(int index, const ui::View& rowObject);

  int ItemCount() const { return static_cast<int>(rows_.size()); }
  OnlineRankingManager& RankingManager() const { return rankingManager_; }
  const ui::View& View() const { return view_; }

 private:
  OnlineRankingManager& rankingManager_;
  ui::View view_;
  // Shared, so that a profile asked for by a row keeps its player when the row scrolls on.
  std::vector<std::shared_ptr<OnlineRankingJson::RankingDto>> rows_;
  int myRank_ = 0;
  std::vector<std::unique_ptr<OnlineRankingRow>> nodes_;
};

class OnlineRankingManager : public Owner {
 public:
  using Action = std::function<void()>;
  using Dto = OnlineRankingJson::RankingDto;

  // The tabs.
  static constexpr int kPrevious = 0;
  static constexpr int kCurrent = 1;
  static constexpr int kAllTime = 2;
  static constexpr int kHistory = 3;
  static constexpr int kTabCount = 4;

  static constexpr std::string_view kFirstOpenPickUpSave = "FirstOpenPickUp_OnlineSave";
  static constexpr std::string_view kRewardMessage = "{0}で{1}位に入賞しました！";

  // `scene` holds the ranking's page, its failure dialog and its two reward dialogs.
  explicit OnlineRankingManager(const ui::View& scene);
  ~OnlineRankingManager();

  // The one way in. `successResult` runs when the ranking has opened; `finishResult` whenever
  // the opening has ended, opened or not.
  void OpenInit(int type, int tab, bool isPickUp, RoomType roomType, Action successResult,
                Action finishResult);
  // A ranking of a kind, on the room's first tab.
  void Open(int type, RoomType roomType);
  void OpenPT(RoomType roomType);
  void OpenPickUp(RoomType roomType, Action successResult, Action finishResult);

  void TabChenge(int t);
  void OpenRankingFromSuccssive(int eventID);
  void OpenRewardViewDialog();
  // The profile of a row's player; `userId` is the one the row shows.
  void OpenProfile(std::shared_ptr<Dto> dto, int userId);

  bool IsRankingRewardDialogOpen() const { return rankingRewardDialog_.IsOpen(); }

  int RankingType() const { return rankingType_; }
  int RankingRange() const { return rankingRange_; }
  RoomType GetRoomType() const { return roomType_; }

  // The tab that a ranking opens on.
  static int DefaultTab(RoomType roomType, bool isPickUp);

  // The tab and the kind that a tab stands for. In pick-up mode the lobby record decides the
  // kind, and a result that waits to be announced takes the month before.
  struct Selection {
    int range = kCurrent;
    int type = -1;
    bool operator==(const Selection&) const = default;
  };
  static Selection Select(const OnlineJson::OnlineInfo& info, bool isPickUp, int tab, int type);

  static bool TabShown(RoomType roomType, const OnlineJson::OnlineInfo& info, bool isPickUp,
                       int tab);

  // What the announcement of a pick-up reward names the ranking by.
  static std::string PickUpTitle(RoomType roomType);

  // The reward to announce, if the reply holds one for the player. Takes it out of the reply
  // either way, so that it is announced once.
  struct Announcement {
    int rewardNum = 0;
    int rewardType = 0;
    std::string message;
    bool operator==(const Announcement&) const = default;
  };
  static std::optional<Announcement> RewardCheck(std::optional<MstPickUpRankingRewardJson>& json,
                                                 int myRank, std::string_view rankingTitle);

  // Until the reward table has opened by itself once.
  static bool FirstOpenPickUpOnline();
  static void SetFirstOpenPickUpOnline(bool value);

 private:
  void UpdateTab() const;
  void GetOnlineRanking(int eventId, bool all, int type, bool openFromSuccessive);
  void RankingScrollDelete();
  // Shows a reply; false when there is none to show. `announce` says that the reply carries the
  // result of the last period, which waited to be announced.
  bool OpenRanking(std::optional<OnlineRankingJson> json, bool announce);
  void Finish(bool opened, const Action& success, const Action& finish);
  void ShowNormalList(bool normal) const;
  void ShowOpenedFrom(bool fromSuccessive) const;

  int rankingType_ = -1;
  int rankingRange_ = kCurrent;
  bool isPickUp_ = false;
  RoomType roomType_ = RoomType::d;
  DialogOpenClose dialog_;
  ui::Template rankingScroll_;
  ui::Node content_;
  std::vector<std::unique_ptr<OnlineRankingScroll>> rankingScrollCreated_;
  int userId_ = -1;
  DialogOpenClose rankingLoadFailureDialog_;
  OnlineUserProfileDialog userProfileDialog_;
  ui::Label titleText_;
  std::vector<ui::Button> tabButton_;
  ui::Node nonRankingData_;
  ui::Label kyokuMinText_;
  std::optional<OnlineRankingJson> onlineRankingJson_;
  RankingRewardViewDialog rankingRewardViewDialog_;
  OnlineSuccessiveManager onlineSuccessiveManager_;
  ui::Node scrollRectNormal_;
  ui::Node scrollRectSuccessive_;
  ui::Node openFromNormalObjes_;
  ui::Node openFromSuccessiveObjes_;
  ui::Node rankingRewardViewButton_;
  RankingRewardDialog rankingRewardDialog_;
  Action successResult_;
  Action finishResult_;
};

}  // namespace diraraz
