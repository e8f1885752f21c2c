/*
 * Follows the online ranking's data from reply bytes to display text: rows and rewards are
 * decoded, a statistics row is turned into a ranking row, a rank finds its reward, and a row's
 * figure is formatted. An integer type picks the figure both for the text in GetPointText and for
 * CheckEffective, which decides whether a row takes part, so the two have to agree on the type
 * numbers. The tests share no state and need no screen.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/record_codec.h"
#include "records/online/tbl_user_online_dto.h"
#include "records/ranking/online_ranking_node.h"

namespace diraraz {
namespace {

using Dto = OnlineRankingJson::RankingDto;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

// Compares false with any number, so a clamp built from comparisons lets it through, and
// converting it to an int is undefined.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Nil list entries are dropped instead of becoming default rows: two ranking entries leave one
// row, and three rewards leave two.
TEST(OnlineRankingJsonTest, ReadsItsRowsAndLeavesOutWhatTheReplyLacks) {
  const std::string row =
      "DC 00 11 07 01 02 A1 6E A2 6A 61 05 06 07 08 09 0A 0B "
      "CA 3E 80 00 00 CA 3F 00 00 00 CA 40 00 00 00 CA C0 40 00 00 CA 3F 80 00 00 ";
  // A nil row of the ranking and of the rewards, no own row, and no reward won.
  const auto json = FromBytes<OnlineRankingJson>(
      FromHex("95 A0 92 " + row + "C0 C0 03 93 93 93 01 00 64 C0 93 03 00 32 C0 C0"));
  // Stops the test here, before index 0 is read from an empty list.
  ASSERT_THAT(json.rankingDtoList, testing::SizeIs(1));
  const Dto& first = json.rankingDtoList[0];
  EXPECT_THAT(std::tie(first.id, first.userId, first.iOS, first.name, first.language, first.grade,
                       first.kyoku, first.winning, first.max_tensu),
              FieldsAre(7, 1, 2, "n", "ja", 5, 6, 7, 11));
  EXPECT_THAT(std::tie(first.average_top, first.average_tensu, first.average_rank,
                       first.average_greatmillionaire),
              FieldsAre(0.25f, 2.0f, -3.0f, 1.0f));
  EXPECT_EQ(json.myRankingDto, std::nullopt);
  EXPECT_EQ(json.myRank, 3);
  ASSERT_TRUE(json.pr);
  EXPECT_THAT(json.pr->prl, ElementsAre(FieldsAre(1, 0, 100), FieldsAre(3, 0, 50)));
  EXPECT_EQ(json.pr->pr, std::nullopt);

  // A reply that ends early has to give no rewards. A fresh object starts with its own row and its
  // rewards present, so decoding must clear them and cannot just leave the members alone.
  EXPECT_EQ(FromBytes<OnlineRankingJson>(FromHex("94 A0 90 C0 00")).pr, std::nullopt);
  const OnlineRankingJson fresh;
  EXPECT_TRUE(fresh.myRankingDto);
  ASSERT_TRUE(fresh.pr);
  EXPECT_THAT(fresh.pr->prl, IsEmpty());
}

// The source pairs differ so that a mix-up shows: SetData takes total_kyoku 30 over kyoku 2, and
// max_winning 6 over now_winning 1.
TEST(OnlineRankingJsonTest, AStatisticsRowBecomesARankingRow) {
  TblUserOnlineDto stats;
  stats.user_id = 4;
  stats.kyoku = 2;
  stats.total_kyoku = 30;
  stats.now_winning = 1;
  stats.max_winning = 6;
  stats.average_rank = 2.25f;
  Dto dto;
  dto.SetData(stats);
  EXPECT_THAT(std::tie(dto.userId, dto.kyoku, dto.winning, dto.average_rank),
              FieldsAre(4, 30, 6, 2.25f));
}

// A row's first number is the last rank it covers, so GetReward takes the first row whose bound is
// not below the rank: rank 2 passes bound 1 and stops at bound 3. Ranks past the last bound or
// below 1 win nothing, and neither does an empty list.
TEST(MstPickUpRankingRewardTest, TheFirstRowThatReachesTheRankIsTheReward) {
  const std::vector<MstPickUpRankingReward> list = {{1, 0, 300}, {3, 0, 200}, {10, 1, 100}};
  EXPECT_THAT(MstPickUpRankingReward::GetReward(list, 1), Optional(FieldsAre(1, 0, 300)));
  EXPECT_THAT(MstPickUpRankingReward::GetReward(list, 2), Optional(FieldsAre(3, 0, 200)));
  EXPECT_THAT(MstPickUpRankingReward::GetReward(list, 10), Optional(FieldsAre(10, 1, 100)));
  for (int rank : {11, 0, -1})
    EXPECT_EQ(MstPickUpRankingReward::GetReward(list, rank), std::nullopt);
  EXPECT_EQ(MstPickUpRankingReward::GetReward({}, 1), std::nullopt);
}

// Rates are multiplied by 100 and, like the average rank, get three decimals. Average points go
// down to the next integer, so -3.2 gives -4 where a cast would give -3.
TEST(OnlineRankingNodeTest, EachTypeShowsItsFigureWithItsUnit) {
  struct Case {
    int type;
    Dto dto;
    std::string text;
  };
  // 1.0625 is an exact tie and gives 1.063, where rounding halves to even would give 1.062.
  // 0.000625f times 100 lands on 0.0625 only in single precision; in double it stays just below
  // and would print 0.062. Finite figures beyond int clamp to its limits, but those not finite
  // become 0. 1e37f is finite, yet times 100 it overflows a float to infinity, so it shows 0.000
  // and not the limit.
  const Case cases[] = {
      {0, {.total_tensu = -5}, "-5<size=20>pt</size>"},
      {1, {.kyoku = 12}, "12<size=20>回</size>"},
      {2, {.average_rank = 2.5f}, "2.500<size=20>位</size>"},
      {4, {.total_millionaire_or_more = 3}, "3<size=20>回</size>"},
      {5, {.average_top = 0.456f}, "45.600<size=20>％</size>"},
      {6, {.average_rentai = 1}, "100.000<size=20>％</size>"},
      {7, {.winning = 4}, "4<size=20>回</size>"},
      {9, {.average_tensu = 12.7f}, "12<size=20>pt</size>"},
      {9, {.average_tensu = -3.2f}, "-4<size=20>pt</size>"},
      {10, {.max_tensu = 88}, "88<size=20>pt</size>"},
      // Halves go away from zero, and a rate becomes a percentage in single precision.
      {2, {.average_rank = 1.0625f}, "1.063<size=20>位</size>"},
      {2, {.average_rank = -0.0625f}, "-0.063<size=20>位</size>"},
      {5, {.average_top = 0.000625f}, "0.063<size=20>％</size>"},
      // What is no type, and figures that are not finite or too large for an int.
      {11, {.kyoku = 12}, "0<size=20>回</size>"},
      {-1, {.kyoku = 12}, "0<size=20>回</size>"},
      {2, {.average_rank = kNaN}, "0.000<size=20>位</size>"},
      {8, {.average_greatmillionaire = kInfinity}, "0.000<size=20>％</size>"},
      {8, {.average_greatmillionaire = 1e37f}, "0.000<size=20>％</size>"},
      {9, {.average_tensu = 1e30f}, "2147483647<size=20>pt</size>"},
      {2, {.average_rank = 3e38f}, "2147483647.000<size=20>位</size>"},
      {5, {.average_top = -1e30f}, "-2147483648.000<size=20>％</size>"},
      {9, {.average_tensu = -kInfinity}, "0<size=20>pt</size>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OnlineRankingNode::GetPointText(c.type, c.dto), c.text) << c.type;
  }
}

// The threshold applies to the raw figure, not to the shown text: 0.5 average points take part
// though they would print as 0. Rates are stored as fractions, so 0.009 is 0.9 percent and stays
// out.
TEST(OnlineRankingNodeTest, ARowTakesPartWithAFigureAboveZeroAndARateOfOnePercent) {
  struct Case {
    int type;
    Dto dto;
    bool takesPart;
  };
  const Case cases[] = {
      {0, {.total_tensu = 1}, true},
      {0, {.total_tensu = 0}, false},
      {3, {.total_greatmillionaire = 2}, true},
      {5, {.average_top = 0.456f}, true},
      {5, {.average_top = 0.009f}, false},
      {6, {.average_rentai = kNaN}, false},
      {2, {.average_rank = 2.5f}, true},
      {2, {.average_rank = kInfinity}, false},
      {9, {.average_tensu = 0.5f}, true},
      {9, {.average_tensu = kInfinity}, false},
      {11, {.kyoku = 5}, false},
      {-2, {.kyoku = 5}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.dto.CheckEffective(c.type), c.takesPart) << c.type;
}

// Type 11 still has a name, while the other numbers outside the table come back as digits. A rank
// below 1 shows as a dash.
TEST(OnlineRankingNodeTest, NamesAndRanks) {
  EXPECT_EQ(OnlineRankingNode::GetRankingTypeName(0), "累計ＰＴ");
  EXPECT_EQ(OnlineRankingNode::GetRankingTypeName(5), "１位率");
  EXPECT_EQ(OnlineRankingNode::GetRankingTypeName(10), "最高ＰＴ");
  EXPECT_EQ(OnlineRankingNode::GetRankingTypeName(11), "Max");
  EXPECT_EQ(OnlineRankingNode::GetRankingTypeName(12), "12");
  EXPECT_EQ(OnlineRankingNode::GetRankingTypeName(-3), "-3");
  EXPECT_EQ(OnlineRankingNode::GetRankString(0), "-");
  EXPECT_EQ(OnlineRankingNode::GetRankString(-1), "-");
  EXPECT_EQ(OnlineRankingNode::GetRankString(27), "27");
}

}  // namespace
}  // namespace diraraz
