/*
 * Asks the game service for the lobby record and checks what it tells a player. Accounts and
 * content are set up directly through the service, and each test gets a new service over its own
 * temporary folder. A lobby request is more than a read: it can grant the day's free coins or pay
 * an event reward. The number and order of Lobby calls within a test therefore matter.
 */
#include <map>

#include <gmock/gmock.h>

#include "base/record_codec.h"
#include "devserver/game_service.h"
#include "devserver/score_event.h"
#include "records/online/online_ranking_json.h"
#include "session/records/online_json.h"
#include "support/temp_folder.h"

namespace diraraz::devserver {
namespace {

using testing::Each;
using testing::Field;
using testing::Optional;

class LobbyActionsTest : public testing::Test {
 protected:
  // Calls the service without a server between, but still decodes the body it answers with, so the
  // encoding of the record is tested along the way.
  OnlineJson Lobby(const std::string& id = "player") {
    return FromBytes<OnlineJson>(
        service.Answer({"Online/GetOnline", {{"generateId", id}, {"isInce", "1"}}}).body);
  }

  // Declared before the service, which is built from its path and is destroyed before the folder
  // is.
  TempFolder data;
  GameService service{data.Path()};
};

TEST_F(LobbyActionsTest, TheLobbyHasEveryRoomKindAndARankedRoomForEachStage) {
  const OnlineJson lobby = Lobby();
  EXPECT_EQ(lobby.error, "");
  ASSERT_EQ(lobby.infoList.size(), 4u);
  // Optional also requires that each room kind has an entry at all, which Get relies on below.
  EXPECT_THAT(lobby.infoList, Each(Optional(Field(&OnlineJson::OnlineInfo::mstRoomDtoList,
                                                  testing::Not(testing::IsEmpty())))));
  const OnlineJson::OnlineInfo& ranked = lobby.Get(RoomType::d);
  ASSERT_EQ(ranked.mstRoomDtoList.size(), 3u);
  for (int stage = 0; stage < 3; ++stage) {
    const MstRoomDto& room = ranked.mstRoomDtoList[stage];
    // The position in the list must equal the stage: entry 0 is stage 0, entry 2 is stage 2.
    EXPECT_EQ(room.date_type, static_cast<DateType>(stage));
    EXPECT_EQ(room.active, 1);
    EXPECT_GT(room.server_no, 0);
  }
  EXPECT_GT(ranked.restTime.Ticks(), 0);
  EXPECT_FALSE(ranked.inceList.empty());
  EXPECT_EQ(lobby.mstGradeDtoList.size(), 12u) << "one for each grade icon";
  EXPECT_GT(lobby.friendServerNo, 0);
  EXPECT_FALSE(lobby.onlineVideoList.empty());
  EXPECT_GT(lobby.eventId, 2);
}

TEST_F(LobbyActionsTest, FreeCoinsAreGrantedAtTheDaysFirstVisitAndARunningGameIsNamed) {
  const OnlineJson first = Lobby();
  EXPECT_EQ(first.getDailyTicket, 1);
  EXPECT_EQ(first.dailyTicket, first.dailyTicketMax);
  EXPECT_EQ(first.server_no, 0);

  service.SetGameRunning("player", true);
  // The total asked for with 3 is what three passed grades cost, so an account holding exactly
  // that much stands at grade 4.
  const int fourthGrade =
      MstGradeDto::GetGradeTotalNeedPoint(Content::SampleLobby().mstGradeDtoList, 3);
  service.EditAccount("player", [fourthGrade](Account& account) {
    // One is below the maximum, so a second grant on the same day would show as a refilled count.
    account.dailyTicket = 1;
    account.gradePoint = fourthGrade;
    account.user.name = "ゆうき";
  });
  const OnlineJson again = Lobby();
  EXPECT_EQ(again.getDailyTicket, 0);
  EXPECT_EQ(again.dailyTicket, 1);
  EXPECT_EQ(again.server_no, 1);
  EXPECT_EQ(again.Get(RoomType::d).grade, 4);
  EXPECT_EQ(again.name, "ゆうき");
}

// The player joins the sample rivals once placed; equal totals share a rank.
TEST_F(LobbyActionsTest, TheFirstFriendGameLendsFreeStampsForTheNextThree) {
  EXPECT_EQ(Lobby().free_friend_stamp, 0);
  // Each game's result tells what is left after it, and so does the lobby.
  for (const int left : {3, 2, 1, 0, 0}) {
    EXPECT_EQ(service.CountFriendGame("player"), left);
    EXPECT_EQ(Lobby().free_friend_stamp, left);
  }
  EXPECT_EQ(Lobby("other").free_friend_stamp, 0) << "counted for each account";
}

TEST_F(LobbyActionsTest, TheScoreEventRanksThePlayerAmongTheRivalsWithTies) {
  const OnlineJson first = Lobby();
  // A reference into first, which stays alive to the end of the test.
  const GroupBattleData& unplaced = *first.groupBattleJson->currentData;
  ASSERT_TRUE(unplaced.groupBattleInfo);
  EXPECT_TRUE(unplaced.groupBattleInfo->rankingDatas.empty()) << "no game played yet";
  EXPECT_TRUE(DateTime::Parse(unplaced.mstGroupBattle->end_datetime)) << "ends with the month";
  EXPECT_FALSE(unplaced.rewardList.empty());

  service.EditAccount("player", [](Account& account) {
    account.user.name = "ゆうき";
    account.onlineGames = 3;
    // These add up to 1260, the total that puts the player level with two rivals.
    account.eventScores = {900, 360};
  });
  // Copied, because the record returned by Lobby is gone at the end of the statement.
  const GroupBattleInfo standing = *Lobby().groupBattleJson->currentData->groupBattleInfo;
  std::map<std::string, int> ranks;
  // Collected by name, since the order of rows that share a rank is not part of the check.
  for (const auto& row : standing.rankingDatas) ranks[row.name] = row.rank;
  // Three rows share rank 3, so the next one is 3 + 3 = 6 and ranks 4 and 5 stay empty.
  EXPECT_EQ(
      ranks,
      (std::map<std::string, int>{
          {"ソウタ", 1}, {"ミナト", 2}, {"ゆうき", 3}, {"さくら", 3}, {"ひなた", 3}, {"レン", 6}}));
  ASSERT_TRUE(standing.myData);
  EXPECT_EQ(standing.myData->rank, 3);
  EXPECT_THAT(standing.myData->scores, testing::ElementsAre(900, 360));

  service.EditContent([](Content& content) { content.lobby.groupBattleJson->currentData = {}; });
  EXPECT_FALSE(Lobby().groupBattleJson->currentData) << "switched off";
}

// Nobody is told of a past event without having played in it; a player who did is ranked among
// its group and paid the reward of the rank, by the record that announces it.
TEST_F(LobbyActionsTest, ThePreviousEventTellsOnlyItsPlayersAndPaysTheirRewardOnce) {
  const OnlineJson fresh = Lobby("newcomer");
  ASSERT_TRUE(fresh.groupBattleJson);
  EXPECT_FALSE(fresh.groupBattleJson->oldData) << "no past event, no reward, no best scores";
  // A second visit must not pay anything either.
  EXPECT_EQ(Lobby("newcomer").coin, fresh.coin);

  // Reads the balance through EditAccount without changing it. Lobby would not do for this, as the
  // request itself may pay the reward.
  const auto coins = [this](const std::string& id) {
    int coin = 0;
    service.EditAccount(id, [&](const Account& account) { coin = account.coin; });
    return coin;
  };
  service.EditAccount("player", [](Account& account) {
    account.user.name = "ゆうき";
    account.previousEventScores = {420, 380, 260};
  });
  const int before = coins("player");
  // A running game must hold the reward back without using it up: the first lobby after the game
  // still pays it.
  service.SetGameRunning("player", true);
  EXPECT_FALSE(Lobby().groupBattleJson->oldData->getReward) << "not while a game runs";
  EXPECT_EQ(coins("player"), before);
  service.SetGameRunning("player", false);

  const OnlineJson first = Lobby();
  const GroupBattleData& previous = *first.groupBattleJson->oldData;
  ASSERT_TRUE(previous.groupBattleInfo && previous.groupBattleInfo->myData);
  EXPECT_THAT(previous.groupBattleInfo->myData->scores, testing::ElementsAre(420, 380, 260));
  // The scores add up to 1060, which places the player between the two rivals of the past event.
  EXPECT_EQ(previous.groupBattleInfo->myData->rank, 2);
  std::map<std::string, int> ranks;
  for (const auto& row : previous.groupBattleInfo->rankingDatas) ranks[row.name] = row.rank;
  EXPECT_EQ(ranks, (std::map<std::string, int>{{"ユイ", 1}, {"ゆうき", 2}, {"カイ", 3}}));
  ASSERT_TRUE(previous.getReward);
  EXPECT_EQ(previous.getReward->rank, 2);
  EXPECT_EQ(previous.getReward->item_id, score_event::kCoinItem);
  EXPECT_EQ(previous.getReward->item_volume, 150) << "the row of ranks 2 to 3";
  EXPECT_EQ(first.coin, before + 150) << "paid with the record that tells of it";

  // The payment above has to be remembered by the account, so this visit repeats the standing but
  // brings no reward and no coins.
  const OnlineJson again = Lobby();
  ASSERT_TRUE(again.groupBattleJson->oldData) << "the previous event's standing stays";
  EXPECT_FALSE(again.groupBattleJson->oldData->getReward);
  EXPECT_EQ(again.coin, first.coin);

  // A rank beyond the reward table wins nothing.
  service.EditContent([](Content& content) {
    // Only rank 1 is left in the table, so the third place reached below finds no row.
    content.lobby.groupBattleJson->oldData->rewardList = {{1, score_event::kCoinItem, 300}};
  });
  service.EditAccount("other", [](Account& account) { account.previousEventScores = {100}; });
  // Read before the lobby request, which is the step that would pay.
  const int unpaid = coins("other");
  const OnlineJson last = Lobby("other");
  ASSERT_TRUE(last.groupBattleJson->oldData);
  EXPECT_EQ(last.groupBattleJson->oldData->groupBattleInfo->myData->rank, 3);
  EXPECT_FALSE(last.groupBattleJson->oldData->getReward);
  EXPECT_EQ(last.coin, unpaid);
}

// An earlier room has no ranking of the last month, yet the result that waits for it is announced,
// once, and the lobby stops asking for it.
TEST_F(LobbyActionsTest, AWaitingPickUpResultOfAnEarlierRoomIsAnnouncedOnce) {
  // Sets up the waiting result by hand: the room it belongs to and the rank reached there, which
  // the ranking must give back as myRank.
  service.EditAccount("player", [](Account& account) {
    account.pickUpResultPending = true;
    account.pickUpResultRoom = static_cast<int>(RoomType::a);
    account.pickUpResultRank = 2;
  });
  const OnlineJson lobby = Lobby();
  ASSERT_EQ(lobby.Get(RoomType::a).lc, 1);
  // Builds the request from what the lobby said: the event before the current one, and the ranking
  // type that the room's entry names. Each call sends the same request, so a different second
  // answer can only come from the service's state.
  auto ranking = [&] {
    return FromBytes<OnlineRankingJson>(
        service
            .Answer({"Online/GetOnlineRanking",
                     {{"generateId", "player"},
                      {"eventId", std::to_string(lobby.eventId - 1)},
                      {"all", "0"},
                      {"type", std::to_string(lobby.Get(RoomType::a).lpt)},
                      {"pickUp", "1"},
                      {"roomType", "0"}}})
            .body);
  };
  const OnlineRankingJson first = ranking();
  EXPECT_EQ(first.myRank, 2);
  ASSERT_TRUE(first.pr);
  // Rank 2 is rewarded by the row whose rank is 3, so a row also serves ranks better than its own.
  EXPECT_THAT(first.pr->pr, Optional(Field(&MstPickUpRankingReward::rank, 3)));
  // The outer pr is still sent the second time; only the reward inside it is empty.
  EXPECT_FALSE(ranking().pr->pr) << "announced once";
  // Asked anew, since lobby is a record from before the announcement and still holds 1.
  EXPECT_EQ(Lobby().Get(RoomType::a).lc, 0);
}

}  // namespace
}  // namespace diraraz::devserver
