/*
 * Follows the stored game counters from a finished round to the shown figures. UpdateValue adds a
 * round to twenty-six integers in Prefs, the inheritance string carries them as one text in index
 * order, and RecordItem derives rates and averages from them. The tests swap the separator for a
 * space, so a position in the text is the counter's index.
 */
#include "session/record_content.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/round_end_player_data.h"
#include "foundation/settings/debug_switch.h"
#include "platform/store/prefs.h"
#include "records/stats/record_item.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using enum RecordType;
using enum Job;

// A handle without counts of its own: the values live in Prefs under keys such as Record24.
constexpr RecordContent kRecord = RecordContent::Single();

class RecordContentTest : public FrameTest {
 protected:
  static void EndRound(bool shukyoku, Job before, Job after, int rank, int points) {
    RoundEndPlayerData data;
    data.beforeJob = before;
    data.afterJob = after;
    data.afterRankDisconnect = rank;
    data.afterPointDisconnect = points;
    kRecord.UpdateValue(shukyoku, data);
  }

  static std::string Counters() { return Replace(kRecord.GetInheritanceString(), "ↇ", " "); }
  static void Restore(std::string_view counters) {
    kRecord.SetInheritanceString(Replace(counters, " ", "ↇ"));
  }

  // Every figure as its name and value, without the markup.
  static std::string Figures() {
    std::vector<std::string> figures;
    for (const RecordItem& item : RecordItem::ValueSetUp(kRecord)) {
      figures.push_back(std::string(item.name) + item.GetValueString());
    }
    return Replace(Replace(Join(figures, " "), "<size=20>", ""), "</size>", "");
  }
};

// Before the last round only the round and its jobs count, so rank 1 and 30 points leave no trace.
// The last round adds the game, its rank 3 to the sum at index 2, and its -5 points, while the
// best stays 0. An unknown job and rank 0 still count the round and the game.
TEST_F(RecordContentTest, ARoundCountsJobsAndOnlyTheLastOneCountsTheGame) {
  EndRound(false, Commoner, Poor, 1, 30);
  EXPECT_EQ(Counters(), "0 1 0 0 0 0 1 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0");
  EndRound(true, Millionaire, Millionaire, 3, -5);
  EXPECT_EQ(Counters(), "1 2 3 0 1 0 1 0 0 0 1 0 0 0 0 1 1 0 0 0 1 0 0 0 -5 0");
  EndRound(true, Job{9}, Job{9}, 0, 0);
  EXPECT_EQ(Counters(), "2 3 3 0 1 0 1 0 0 0 1 0 0 0 0 1 1 0 0 0 1 0 0 0 -5 0");
  EXPECT_EQ(Prefs::GetInt("Record24"), -5);
}

TEST_F(RecordContentTest, KeepsTheBestStreakAndTheBestPoints) {
  for (const auto& [rank, points] : {std::pair{1, 8}, {1, 12}, {2, 9}, {1, 3}}) {
    EndRound(true, GreatPoor, GreatMillionaire, rank, points);
  }
  EXPECT_EQ(Counters(), "4 4 5 4 0 0 0 0 3 1 0 0 1 2 0 0 0 0 4 0 0 0 0 0 32 12");
}

TEST_F(RecordContentTest, ARestoreReplacesOneWholeSet) {
  RecordContent::Online().SetInheritanceString("4");
  kRecord.SetKey(BestPoint, 9);
  // Text that is no number reads as 0, and counters beyond the end of the text are cleared, among
  // them the best points set above.
  Restore("5 x 7");
  EXPECT_EQ(Counters(), "5 0 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
  Restore(Counters() + " 1 1");
  EXPECT_FALSE(Prefs::HasKey("Record26"));
  Restore("");
  EXPECT_EQ(kRecord.GetKey(TotalKyoku), 0);
  EXPECT_EQ(Prefs::GetInt("RecordOnline0"), 4);
}

// The average rank comes from the placings, (10 + 10 + 9 + 8) / 20 = 1.85, not from the rank sum
// at index 2, which is 0 here. Average points divide by rounds: 90 / 80 = 1.125, shown as 1.13.
TEST_F(RecordContentTest, DerivesTheFigures) {
  Restore("20 80 0 30 20 9 15 6 10 5 3 2 0 4 25 16 9 10 3 20 2 0 5 1 90 12");
  EXPECT_EQ(Figures(),
            "プレイ数20回 ラウンド数80回 平均順位1.85位 大富豪数30回 富豪数20回 貧民数15回 "
            "大貧民数6回 富豪以上回数50回 富豪以上率62.50％ １位回数10回 ２位回数5回 ３位回数3回 "
            "４位回数2回 １位率50.00％ ２位率25.00％ ３位率15.00％ ４位率10.00％ ２位以上回数15回 "
            "２位以上率75.00％ 最大連勝数4回 大富豪率37.50％ 富豪率25.00％ 貧民率18.75％ "
            "大貧民率7.50％ 大富豪継続率80.00％ 富豪継続率12.50％ 貧民継続率50.00％ "
            "大貧民継続率33.33％ 累計ＰＴ90pt 平均ＰＴ1.13pt 最高ＰＴ12pt");
}

TEST_F(RecordContentTest, NeitherNoGamesNorHugeCountersBreakAFigure) {
  for (const RecordItem& item : RecordItem::ValueSetUp(kRecord)) EXPECT_EQ(item.value, 0);

  // First and fourth places at the limit average (1 + 4) / 2 = 2.50 over the placings; dividing by
  // the games, which stop at the same limit, would give 5.00. The sums need more than 32 bits.
  for (const RecordType type : {TotalKyoku, TotalTop, TotalFourth}) kRecord.SetKey(type, INT32_MAX);
  EndRound(true, Poor, Poor, 4, 0);
  EXPECT_EQ(kRecord.GetKey(TotalKyoku), INT32_MAX);
  EXPECT_THAT(Figures(), testing::ContainsRegex("^プレイ数2147483[0-9]{3}回 .* 平均順位2.50位"));
}

TEST_F(RecordContentTest, TheTestFillNeedsTheDebugSwitch) {
  const std::string untouched = Counters();
  kRecord.SetTestRecord();
  EXPECT_EQ(Counters(), untouched);
}

#ifdef DIRARAZ_DEBUG_TOOLS
TEST_F(RecordContentTest, TheTestFillAddsUpWithTheSwitchOn) {
  const std::string untouched = Counters();
  DebugSwitch::Set(true);
  kRecord.SetTestRecord();
  const auto sum = [](auto... types) { return (kRecord.GetKey(types) + ...); };
  EXPECT_NE(Counters(), untouched);
  EXPECT_EQ(sum(TotalKyoku), sum(TotalTop, TotalSecond, TotalThird, TotalFourth));
  EXPECT_EQ(sum(TotalRoundNum),
            sum(TotalGreatMillionaire, TotalMillionaire, TotalPoor, TotalGreatPoor));
}

#endif

}  // namespace
}  // namespace diraraz
