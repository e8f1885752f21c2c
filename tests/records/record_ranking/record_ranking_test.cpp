/*
 * Covers the record ranking from its reply to its shown text, and the uploads that feed it. Type
 * numbers choose a row's figure, name and unit; SetRecordRanking sends the stored totals, and
 * AddRecordRanking sends what one round changed. The upload tests compare whole request lines, so
 * the order of the fields counts as much as their values. The last test takes the screen away
 * while its request is still waiting.
 */
#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/record_codec.h"
#include "engine/round_end_player_data.h"
#include "foundation/dialogs/common_dialogs.h"
#include "platform/os/device.h"
#include "records/record_ranking/record_ranking_manager.h"
#include "server/user_custom.h"
#include "session/record_content.h"
#include "support/request_test.h"
#include "support/test_server.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// A nil entry disappears, but a short row stays and keeps defaults for what it lacks: its nil name
// becomes empty and its one number is kyoku 7.
TEST(RecordRankingJsonTest, DropsNilRowsAndLeavesOutWhatTheReplyLacks) {
  // A full row, a nil one and a short one; no own row.
  const std::string full = "DC 00 11 A1 61 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 ";
  const auto json =
      FromBytes<RecordRankingJson>(FromHex("95 C0 93 " + full + "C0 92 C0 07 C0 03 09"));
  ASSERT_EQ(json.rankingDtoList.size(), 2u);
  const TblRecordRankingDto& row = json.rankingDtoList[0];
  EXPECT_THAT(std::tie(row.name, row.kyoku, row.round_num, row.total_tensu, row.total_rentai,
                       row.total_millionaire_or_more, row.max_winning, row.max_tensu),
              FieldsAre("a", 1, 2, 3, 8, 13, 15, 16));
  EXPECT_THAT(std::tie(json.rankingDtoList[1].name, json.rankingDtoList[1].kyoku),
              FieldsAre("", 7));
  EXPECT_EQ(json.myRankingDto, std::nullopt);
  EXPECT_EQ(json.myRank, 3);
  EXPECT_EQ(json.rankingType, 9);

  // A reply of only two parts leaves the own row empty and the rank at 0.
  const auto bare = FromBytes<RecordRankingJson>(FromHex("92 C0 C0"));
  EXPECT_THAT(bare.rankingDtoList, IsEmpty());
  EXPECT_EQ(bare.myRankingDto, std::nullopt);
  EXPECT_EQ(bare.myRank, 0);
  // Writing does not shorten a row: fields that were never set are written as well.
  EXPECT_EQ(ToBytes(TblRecordRankingDto{.kyoku = 1}),
            FromHex("DC 00 11 A0 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
}

TEST(RecordRankingNodeTest, EachTypeRanksByItsFigureInItsUnit) {
  TblRecordRankingDto dto;
  int next = 0;
  // Gives each number field its position, 1 to 16, and skips the name. The comma fold runs from
  // left to right, so a figure in the texts below tells which field was read: type 9 shows 3, the
  // third number, which is total_tensu.
  TblRecordRankingDto::Fields(dto, [&next](auto&, auto&... numbers) { ((numbers = ++next), ...); });
  struct Case {
    int type;
    std::string name;
    std::string text;
  };
  const Case cases[] = {
      {0, "プレイ数", "1<size=20>回</size>"},     {1, "富豪以上回数", "13<size=20>回</size>"},
      {2, "大富豪数", "9<size=20>回</size>"},     {3, "最大連勝数", "15<size=20>回</size>"},
      {4, "２位以上回数", "8<size=20>回</size>"}, {5, "ラウンド数", "2<size=20>回</size>"},
      {6, "最高ＰＴ", "16<size=20>pt</size>"},    {7, "１位回数", "4<size=20>回</size>"},
      {8, "富豪数", "10<size=20>回</size>"},      {9, "累計ＰＴ", "3<size=20>pt</size>"},
      {10, "２位回数", "5<size=20>回</size>"},    {11, "Max", "0<size=20>回</size>"},
      {-1, "-1", "0<size=20>回</size>"},          {12, "12", "0<size=20>回</size>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecordRankingNode::GetRankingTypeName(c.type), c.name);
    EXPECT_EQ(RecordRankingNode::GetPointText(c.type, dto), c.text) << c.type;
    // With all fields above zero, the type alone decides: 0 to 10 take part, while 11, 12 and -1
    // do not.
    EXPECT_EQ(dto.CheckEffective(c.type), c.type >= 0 && c.type <= 10) << c.type;
  }
  // With known types the figure decides, and neither zero nor a negative one takes part.
  dto.total_tensu = 0;
  dto.max_winning = -4;
  EXPECT_FALSE(dto.CheckEffective(9));
  EXPECT_FALSE(dto.CheckEffective(3));
  EXPECT_EQ(RecordRankingNode::GetRankString(0), "-");
  EXPECT_EQ(RecordRankingNode::GetRankString(12), "12");
}

class RecordRankingUploadTest : public RequestTest {
 protected:
  // The two uploads get different answers: the totals succeed, while a round's upload gets an
  // error text, so each test sees one outcome.
  RecordRankingUploadTest() {
    UserCustom::SetGenerateId("me");
    server.Answer("/Android/Record/SetRecordRanking", FromHex("91 C0"));
    server.Answer("/Android/Record/AddRecordRanking", FromHex("91 A1 78"));
  }

  // Builds the expected line from the path, the fields common to both uploads and the upload's own
  // fields, in the order in which they are sent.
  static std::string Sent(const std::string& action, const std::string& fields) {
    return "/Android/Record/" + action + " generate_id=me&ver=" + Device::AppVersion() +
           "&platform=0&" + fields;
  }

  int failures = 0;  // The uploads' own word of a failed call.
  // The uploads return no result to the caller, so a failed call is counted by its line in the
  // log.
  LogListener failureListener{[this](LogLevel, std::string_view line) {
    if (line == "failure") ++failures;
  }};
};

// Each counter gets 100 plus its index, so a sent value names its source. Two fields are sums:
// total_rentai is 108 + 109 = 217, first and second places, and total_millionaire_or_more is 103 +
// 104 = 207. The points are set to -7 to show that a negative total is sent unchanged.
TEST_F(RecordRankingUploadTest, TheTotalsGoUpAsTheCountersHoldThem) {
  const RecordContent record = RecordContent::Single();
  for (int type = 0; type < static_cast<int>(RecordType::Max); ++type) {
    record.SetKey(static_cast<RecordType>(type), 100 + type);
  }
  record.SetKey(RecordType::TotalPoint, -7);
  RecordRankingManager::SetRecordRanking();
  Settle();
  EXPECT_THAT(server.Requests(),
              ElementsAre(Sent("SetRecordRanking",
                               "is_total=true&kyoku=100&round_num=101&total_tensu=-7&total_top=108&"
                               "total_second=109&total_third=110&total_fourth=111&"
                               "total_rentai=217&total_greatmillionaire=103&"
                               "total_millionaire=104&total_poor=106&total_greatpoor=107&"
                               "total_millionaire_or_more=207&now_winning=112&max_winning=113&"
                               "max_tensu=125")));
  EXPECT_EQ(failures, 0);
}

// The gain is the points after the round minus those before, 9 - 12 = -3, and goes up each time.
// Rank and best points stay 0 until the last round. The job sets one of four flags, and Commoner
// sets none of them.
TEST_F(RecordRankingUploadTest, ARoundTellsItsGainAndOnlyTheLastItsStanding) {
  RoundEndPlayerData round;
  round.beforePoint = 12;
  round.afterPointDisconnect = 9;
  round.afterRankDisconnect = 2;
  round.afterJob = Job::Poor;
  RecordRankingManager::AddRecordRanking(false, round);
  round.afterJob = Job::GreatMillionaire;
  RecordRankingManager::AddRecordRanking(true, round);
  round.afterJob = Job::Commoner;
  RecordRankingManager::AddRecordRanking(true, round);
  Settle();
  EXPECT_THAT(server.Requests(),
              ElementsAre(Sent("AddRecordRanking",
                               "round_num=1&tensu=-3&max_tensu=0&rank=0&greatmillionaire=0&"
                               "millionaire=0&poor=1&greatpoor=0"),
                          Sent("AddRecordRanking",
                               "round_num=1&tensu=-3&max_tensu=9&rank=2&greatmillionaire=1&"
                               "millionaire=0&poor=0&greatpoor=0"),
                          Sent("AddRecordRanking",
                               "round_num=1&tensu=-3&max_tensu=9&rank=2&greatmillionaire=0&"
                               "millionaire=0&poor=0&greatpoor=0")));
  EXPECT_EQ(errors.size(), 3u) << "each error answer is only logged";
  EXPECT_EQ(failures, 3);
}

// The view is built first, because the ranking takes its node from it.
struct RankingScene : Component, Singleton<RankingScene> {
  RankingScene() : Singleton(this) {}

  ui::Screen view{"tests/records/record_ranking/RankingScene.qml"};
  CommonDialogs dialogs;
  RecordRankingManager ranking{view.Child("ranking")};
};

// An empty scene to change to, so a ranking text seen afterwards could only come from the late
// answer.
struct Elsewhere : Component {};

TEST(RecordRankingManagerTest, AnAnswerThatComesAfterItsScreenHasGoneIsDropped) {
  TestServer server;
  // Scripted before the app starts, so the request is held back from the beginning.
  server.Script("Record/GetRecordRanking", Fault::Silence);
  Driver app({.boot = BootScene<RankingScene>, .launch = server.Launch()});
  app.AllowLag(true);
  UserCustom::SetGenerateId("me");
  RankingScene::Instance()->ranking.Open();
  // The request has to reach the server before the scene changes; otherwise no answer would be
  // waiting for a screen that has gone.
  WaitInRealTime(app, [&] { return server.Count("Record/GetRecordRanking") == 1; });

  Scenes::Register("Elsewhere", [] { Scenes::Add<Elsewhere>(); });
  Scenes::Load("Elsewhere");
  app.Step(2);
  // Makes sure that the screen is really gone before the answer is let through; with it still
  // there, the last check would prove nothing.
  ASSERT_FALSE(RankingScene::Instance());
  // The request outlives the screen, and its answer comes with the next frames.
  server.Script("Record/GetRecordRanking", Fault::None);
  app.AllowLag(false);
  app.Step(3);
  EXPECT_FALSE(app.Sees("累計"));
}

}  // namespace
}  // namespace diraraz
