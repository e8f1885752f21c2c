// The rules of the online ranking that need no window: which tab and kind a tab stands for, which
// tabs show, the months of the history, the reward to announce and the chooser's room steps.
#include <climits>

#include <gmock/gmock.h>

#include "records/ranking/online_ranking_manager.h"
#include "records/ranking/online_ranking_type_manager.h"
#include "records/ranking/online_successive_manager.h"

namespace diraraz {
namespace {

using Manager = OnlineRankingManager;
using Selection = OnlineRankingManager::Selection;
using Months = std::vector<OnlineSuccessiveData>;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

OnlineJson::OnlineInfo Info(int pt, int lpt, int lc) {
  OnlineJson::OnlineInfo info;
  info.pt = pt;
  info.lpt = lpt;
  info.lc = lc;
  return info;
}

// Select returns the tab to open and the kind to ask the server for. In pick-up mode the kind
// comes from pt or lpt, here 5 or 7, and the requested 3 is ignored; otherwise both arguments come
// back unchanged.
TEST(OnlineRankingRules, ATabStandsForARangeAndTheLobbyRecordPicksThePickUpKind) {
  EXPECT_EQ(Manager::DefaultTab(RoomType::d, false), Manager::kCurrent);
  EXPECT_EQ(Manager::DefaultTab(RoomType::d, true), Manager::kCurrent);
  EXPECT_EQ(Manager::DefaultTab(RoomType::c, false), Manager::kAllTime);
  EXPECT_EQ(Manager::DefaultTab(RoomType::a, true), Manager::kPrevious);

  struct Case {
    OnlineJson::OnlineInfo info;
    bool isPickUp;
    int tab;
    Selection expected;
  };
  const Case cases[] = {
      // Outside pick-up mode the kind stays what the chooser asked for.
      {Info(5, 7, 1), false, Manager::kAllTime, {Manager::kAllTime, 3}},
      // This period's kind on this month's tab, the last period's on any other.
      {Info(5, 7, 0), true, Manager::kCurrent, {Manager::kCurrent, 5}},
      {Info(5, 7, 0), true, Manager::kPrevious, {Manager::kPrevious, 7}},
      // A result that waits takes the month before, whichever tab was asked for.
      {Info(5, 7, 1), true, Manager::kCurrent, {Manager::kPrevious, 7}},
      {Info(5, -1, 1), true, Manager::kCurrent, {Manager::kPrevious, -1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Manager::Select(c.info, c.isPickUp, c.tab, 3), c.expected) << c.tab;
  }
}

TEST(OnlineRankingRules, TheTabsShownFollowTheRoomAndTheMode) {
  // Collects the numbers of the visible tabs, so that each expectation reads as a plain list.
  auto shown = [](RoomType room, const OnlineJson::OnlineInfo& info, bool isPickUp) {
    std::vector<int> tabs;
    for (int tab = 0; tab < Manager::kTabCount; ++tab) {
      if (Manager::TabShown(room, info, isPickUp, tab)) tabs.push_back(tab);
    }
    return tabs;
  };
  EXPECT_THAT(shown(RoomType::d, Info(1, 2, 0), false), ElementsAre(0, 1, 2, 3));
  // An lpt of -1 means there is no last period to show, which removes tab 0 from the ranked room.
  EXPECT_THAT(shown(RoomType::d, Info(1, -1, 0), false), ElementsAre(1, 2, 3));
  EXPECT_THAT(shown(RoomType::d, Info(1, 2, 0), true), ElementsAre(0, 1));
  EXPECT_THAT(shown(RoomType::c, Info(1, 2, 0), false), ElementsAre(2, 3));
  // An earlier room in pick-up mode keeps only tab 0, even though this period has a kind of its
  // own.
  EXPECT_THAT(shown(RoomType::b, Info(1, 2, 0), true), ElementsAre(0));
}

TEST(OnlineRankingRules, TheHistoryListsOneMonthAnEventNewestFirst) {
  // Event 28 is September 2021, the ranked room's first month, and each later event is one month
  // on, so 30 gives November. An event of 27 or less leaves the list empty.
  EXPECT_THAT(OnlineSuccessiveManager::CreateOnlineSuccessiveData(RoomType::d, 30),
              ElementsAre(OnlineSuccessiveData(2021, 11, 30), OnlineSuccessiveData(2021, 10, 29),
                          OnlineSuccessiveData(2021, 9, 28)));
  EXPECT_EQ(OnlineSuccessiveData(2021, 9, 28).title, "2021<size=16>年</size>9<size=16>月</size>");
  EXPECT_THAT(OnlineSuccessiveManager::CreateOnlineSuccessiveData(RoomType::d, 27), IsEmpty());
  EXPECT_THAT(OnlineSuccessiveManager::CreateOnlineSuccessiveData(RoomType::d, -5), IsEmpty());

  // The earlier rooms ended in August 2021, whatever the current event.
  for (const int eventId : {0, 27, 40}) {
    // Events 2 to 27 are 26 months, from July 2019 to August 2021.
    const Months months = OnlineSuccessiveManager::CreateOnlineSuccessiveData(RoomType::b, eventId);
    ASSERT_THAT(months, SizeIs(26));
    EXPECT_EQ(months.front(), OnlineSuccessiveData(2021, 8, 27));
    EXPECT_EQ(months.back(), OnlineSuccessiveData(2019, 7, 2));
  }
  // The walk crosses into the next year.
  EXPECT_EQ(OnlineSuccessiveManager::CreateOnlineSuccessiveData(RoomType::d, 34).front(),
            OnlineSuccessiveData(2022, 3, 34));
}

// The list must end at a fixed month, or an event id of INT_MAX would ask for about two billion
// entries. From September 2021 to December 9999 there are 95740.
TEST(OnlineRankingRules, TheHistoryStopsAtTheLastMonthOfTheYear9999) {
  const Months months = OnlineSuccessiveManager::CreateOnlineSuccessiveData(RoomType::d, INT_MAX);
  ASSERT_FALSE(months.empty());
  EXPECT_EQ(months.front().title, "9999<size=16>年</size>12<size=16>月</size>");
  EXPECT_EQ(months.back(), OnlineSuccessiveData(2021, 9, 28));
  // One entry for each event id, with no gap and no repeat.
  EXPECT_EQ(months.front().eventId - months.back().eventId + 1, std::ssize(months));
}

// Left leads to the older month and right to the newer one: 28 is the oldest here and has no left,
// 30 is the newest and has no right. A single month has neither.
TEST(OnlineRankingRules, ThePageButtonsLeadOnlyToMonthsThatExist) {
  using Pages = OnlineSuccessiveManager::Pages;
  const Months months = OnlineSuccessiveManager::CreateOnlineSuccessiveData(RoomType::d, 30);
  EXPECT_EQ(OnlineSuccessiveManager::PagesOf(months, 28), (Pages{.left = false, .right = true}));
  EXPECT_EQ(OnlineSuccessiveManager::PagesOf(months, 29), (Pages{.left = true, .right = true}));
  EXPECT_EQ(OnlineSuccessiveManager::PagesOf(months, 30), (Pages{.left = true, .right = false}));
  const Months one = OnlineSuccessiveManager::CreateOnlineSuccessiveData(RoomType::d, 28);
  EXPECT_EQ(OnlineSuccessiveManager::PagesOf(one, 28), Pages{});
}

TEST(OnlineRankingRules, AWonRewardIsAnnouncedOnceAndOnlyForARankedPlayer) {
  // Builds a reply with two reward steps, the reward won, if any, and user data.
  auto block = [](std::optional<MstPickUpRankingReward> won) {
    MstPickUpRankingRewardJson json;
    json.prl = {{1, 0, 1000}, {10, 0, 100}};
    json.pr = won;
    json.ud = UserData();
    return std::optional(json);
  };
  auto reply = block(MstPickUpRankingReward{10, 0, 100});
  // The place in the text is the player's own rank 4, not the 10 that stands in the reward; the
  // 100 is taken from the reward.
  EXPECT_EQ(Manager::RewardCheck(reply, 4, Manager::PickUpTitle(RoomType::d)),
            (Manager::Announcement{100, 0, "オンラインランキングで4位に入賞しました！"}));
  // RewardCheck works on the caller's reply and clears the reward and the user data in it, which
  // is why the second call finds nothing. The reward list stays for display.
  EXPECT_FALSE(reply->pr);
  EXPECT_FALSE(reply->ud);
  EXPECT_THAT(reply->prl, SizeIs(2));
  EXPECT_EQ(Manager::RewardCheck(reply, 4, "オンラインランキング"), std::nullopt);

  struct Case {
    std::optional<MstPickUpRankingReward> won;
    int myRank;
    std::string title;
  };
  // Each case lacks one condition: a reward, a rank above 0, an amount above 0 or a title.
  const Case nothing[] = {
      {std::nullopt, 4, "RoomA"},
      {MstPickUpRankingReward{10, 0, 100}, 0, "RoomA"},
      {MstPickUpRankingReward{10, 0, 0}, 4, "RoomA"},
      {MstPickUpRankingReward{10, 0, 100}, 4, ""},
  };
  for (const Case& c : nothing) {
    auto json = block(c.won);
    EXPECT_EQ(Manager::RewardCheck(json, c.myRank, c.title), std::nullopt) << c.myRank;
    // A reward that is not announced is cleared as well, so it cannot turn up in a later check.
    EXPECT_FALSE(json->pr);
  }
  std::optional<MstPickUpRankingRewardJson> none;
  EXPECT_EQ(Manager::RewardCheck(none, 4, "RoomA"), std::nullopt);

  EXPECT_EQ(Manager::PickUpTitle(RoomType::a), "RoomA");
  EXPECT_EQ(Manager::PickUpTitle(RoomType::c), "RoomC");
}

// The steps go round a, b and c and leave out the ranked room d: right from c comes to a, and left
// from a comes to c.
TEST(OnlineRankingRules, TheEarlierRoomsStepRoundAndTheCurrentChooserOffersThisPeriod) {
  std::vector<RoomType> right{RoomType::a};
  std::vector<RoomType> left{RoomType::a};
  for (int i = 0; i < 3; ++i) {
    right.push_back(OnlineRankingTypeManager::StepOldRoom(right.back(), +1));
    left.push_back(OnlineRankingTypeManager::StepOldRoom(left.back(), -1));
  }
  EXPECT_THAT(right, ElementsAre(RoomType::a, RoomType::b, RoomType::c, RoomType::a));
  EXPECT_THAT(left, ElementsAre(RoomType::a, RoomType::c, RoomType::b, RoomType::a));

  EXPECT_EQ(OnlineRankingTypeManager::PickUpType(Info(5, 7, 0), false), 5);
  EXPECT_EQ(OnlineRankingTypeManager::PickUpType(Info(5, 7, 0), true), 7);
  // Steps of 0.25 are exact in a float, so no error builds up in t. The small margin allows for
  // rounding in the alpha itself.
  for (float t = 0; t < 7; t += 0.25F) {
    EXPECT_GE(OnlineRankingTypeManager::BlinkAlpha(t), 0.6F - 1e-6F);
    EXPECT_LE(OnlineRankingTypeManager::BlinkAlpha(t), 1.0F + 1e-6F);
  }
}

}  // namespace
}  // namespace diraraz
