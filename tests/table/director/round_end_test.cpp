/*
 * Checks what follows the end of a round: how the server's reply changes the rows of the result,
 * which online games are counted, and what the history of a game against the CPU reports.
 * ApplyResultResponse works on a RoundResult in place and leaves the missions in TableMode.
 * CPUGameHistoryLog gathers turns and times while frames run, takes the round's final row, and
 * posts it all in one request when Send is called.
 */
#include <gmock/gmock.h>

#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "server/user_custom.h"
#include "session/stamps/stamp_record.h"
#include "session/table_mode.h"
#include "support/request_test.h"
#include "support/rounds.h"
#include "support/wire.h"
#include "table/director/cpu_game_history_log.h"
#include "table/director/play_counters.h"
#include "table/director/round_end_sequence.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoundEndTest : public RequestTest {
 protected:
  // Plays a round of two to its end and gives its rows, fresh for each caller because applying a
  // reply alters them.
  static RoundResult FinishedRound() {
    TestRound gM(MakeRecord({"♠K", "♣5 ♣6"}));
    PlayOut(gM);
    RoundResult result;
    result.data = gM.GetRoundEndPlayerData();
    return result;
  }
};

TEST_F(RoundEndTest, AwayCountsOfTheWrongLengthCountAsNone) {
  ResultResponse response;
  // One count for two players fits nobody, so the whole list is ignored, even for player 0, whom
  // the 9 would concern.
  response.DisconnectHandCount = {9};
  RoundResult result = FinishedRound();
  ApplyResultResponse(result, response);
  EXPECT_EQ(result.data[0].afterPointDisconnect, result.data[0].afterPoint);
  EXPECT_EQ(result.data[1].afterRankDisconnect, 2);

  response.DisconnectHandCount = {9, 0};
  ApplyResultResponse(result, response);
  EXPECT_LT(result.data[0].afterPointDisconnect, result.data[0].afterPoint);
}

TEST_F(RoundEndTest, MissionsPayAtTheEndOfTheGameOnly) {
  using enum MissionType;
  ResultResponse response;
  // Player 1 has the higher count in both missions over equally many hands, and so gets two
  // bonuses once the game is over.
  response.MissionCount = {{0, {{Pass, 1}, {Double, 0}}}, {1, {{Pass, 4}, {Double, 2}}}};
  response.HandCount = {{0, 5}, {1, 5}};

  // The finished game comes first, so the second pass also shows that its missions do not linger
  // in TableMode.
  for (const bool gameOver : {true, false}) {
    response.Shukyoku = gameOver;
    RoundResult result = FinishedRound();
    ApplyResultResponse(result, response);
    EXPECT_EQ(TableMode::MissionList(),
              (gameOver ? std::vector{Pass, Double} : std::vector<MissionType>()));
    EXPECT_EQ(result.data[1].pointBonus, gameOver ? 2 * RoundEndPlayerData::kMissionBonus : 0);
  }
}

TEST_F(RoundEndTest, OnlyTheRankedRoomCountsAndByItsPeriod) {
  TableMode::SetMode(GameMode::Online);
  SaveData::DateTypeSave.Set(1);
  CountOnlineGame(std::nullopt);
  CountOnlineGame(RoomType::a);
  CountOnlineGame(RoomType::d);
  // Three games were reported, but each record stands at 1: just one of the calls may count.
  EXPECT_EQ(StampRecord::GetKey(0, StampRecordType::RoomQPlayCount), 1);
  EXPECT_EQ(MissionBingoRecord::GetKey(MissionBingoRecordType::PlayOnline9Times), 1);
}

TEST_F(RoundEndTest, TheHistoryTellsOfTheRoundInTheServersWords) {
  KyokuInit record =
      MakeRecord({"♠K", "♣5 ♣6"}, {{RuleType::RoundMax, kEndlessRoundMax},
                                   {RuleType::CardChengeMaster, 0},
                                   {RuleType::Order, RuleSet::GetDefault(RuleType::Order)},
                                   {RuleType::CPULevel, 2}});
  record.round = 4;
  SaveData::CPUGameID.Set("game");
  SaveData::SingleGameSpeed.Set(1.5f);
  server.Answer("/Android/History/InsertKyokuCPU", Wire{kNil}.bytes);

  CPUGameHistoryLog log{TestRound(record)};
  log.TurnChange(false);  // No turn is open.
  // The turns last 1 and 2.5 seconds, an average of 1.75; their sum of 3.5 is sent as 3. With a
  // frame of 0.25 before each turn, the game time is 4. Steps of 0.25 add up exactly in binary, so
  // no frame too many slips in.
  for (const double thinking : {1.0, 2.5}) {
    RunFrame(0.25);
    log.TurnChange(true);
    for (double passed = 0; passed < thinking; passed += 0.25) RunFrame(0.25);
    log.TurnChange(false);
  }
  // The rank and points at the end are taken from the fields that allow for disconnection, here 1
  // and 70.
  RoundEndPlayerData row;
  row.beforeRank = 2;
  row.afterRankDisconnect = 1;
  row.beforePoint = 10;
  row.afterPointDisconnect = 70;
  row.afterJob = Job::GreatMillionaire;
  log.SetRoundEndData(row);

  log.Send(false);
  Settle();
  EXPECT_THAT(server.Requests(), IsEmpty()) << "the player has no id";

  UserCustom::SetGenerateId("me");
  // The same log is sent again, so the attempt without an id must not have used up what it
  // gathered.
  log.Send(false);
  Settle();
  // Some values change on the way: the CPU level 2 goes out as 3, and the speed 1.5 as 1.
  EXPECT_THAT(
      server.Requests(),
      ElementsAre("/Android/History/InsertKyokuCPU generateId=me&game_id=game&mode=6"
                  "&is_final=0&rule_diff=0%3A-1%2C1%3A2%2C26%3A2%2C29%3A0%2C34%3A2%2C"
                  "&round=4&round_max=6&round_start_rank=2&round_end_rank=1&round_start_point=10"
                  "&round_end_point=70&round_start_job=2&round_end_job=4"
                  "&total_think_time=3&average_think_time=1.75&game_time=4&cpu_level=3"
                  "&game_speed=1"));
}

}  // namespace
}  // namespace diraraz
