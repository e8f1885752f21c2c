/*
 * Checks the final result: the order in which rows and coins appear, when the exits open, and
 * which dialogs come first. The tests edit the shared sample result, open the screen, and read the
 * views or take an exit, often several times in one test, so saved flags and counters carry over
 * between openings. SaveData::FirstRentaiCheck marks the suggestion of a stronger level as used
 * up; tests about other things set it beforehand to keep that dialog away.
 */
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/save_data.h"
#include "platform/scene/clock.h"
#include "platform/store/prefs.h"
#include "session/record_content.h"
#include "table/results/results_scene.h"

namespace diraraz {
namespace {

class FinalResultTest : public ResultsTest {
 protected:
  // Opens a new final result and measures in scaled scene time until the retry button can be
  // tapped. Some tests call it just to get past the entrance.
  double SecondsUntilTheExits() {
    OpenFinalResult();
    const double opened = Time::Scaled();
    app.WaitUntil([this] { return app.CanTap("もう一度"); });
    return Time::Scaled() - opened;
  }

  // The stored level counts from zero: key 0 is offered as Lv１ and key 1 as Lv２.
  static int CpuLevel() { return RuleSettingManager::GetRuleKey(RuleType::CPULevel, 0); }
};

TEST_F(FinalResultTest, TheWinnerComesInLastAndIsPaid) {
  SaveData::FirstRentaiCheck.Set(true);
  result.data[0].afterPoint = 150;
  RoundEndPlayerData::SetDisconnectRate(result.data, {0, 0, 0, 0});
  for (int game = 0; game < 3; ++game) RecordContent::Single().UpdateValue(true, result.data[0]);
  result.getCoin = 30;
  OpenFinalResult();

  app.Wait(0.75);
  const ui::View rows = app.Find("rows");
  // The rows enter from the bottom up: row2 is already sliding while row1 has no clip yet. The top
  // row comes last, with a clip of its own.
  EXPECT_EQ(rows.Child("row2").Animator("slideAnimator").Clip(), "SlideIn");
  EXPECT_EQ(rows.Child("row1").Animator("slideAnimator").Clip(), "");
  app.Screenshot("result_final_sliding");
  app.Wait(0.85);
  app.Screenshot("result_final_winner");
  EXPECT_EQ(Order(), "0132");
  EXPECT_EQ(Row(0).Animator("slideAnimator").Clip(), "SlideIn1st");
  EXPECT_EQ(Row(1).Animator("slideAnimator").Clip(), "SlideIn");

  app.WaitFor("30");
  app.Wait(0.5);
  app.Screenshot("result_final_coins");
  app.Wait(2.3);
  app.Screenshot("result_final");
  EXPECT_TRUE(app.Sees("連勝中"));
  EXPECT_EQ(Take("タイトルへ"), "titleOrEndressGame");
  EXPECT_EQ(Take("もう一度"), "cpuRetry");
}

TEST_F(FinalResultTest, TheExitsWaitForTheCoinsAndForTheAd) {
  SaveData::FirstRentaiCheck.Set(true);
  const double unpaid = SecondsUntilTheExits();
  result.getCoin = 10;
  // The difference between the two openings leaves just the time that the coins take, whatever the
  // rest of the entrance lasts.
  EXPECT_NEAR(SecondsUntilTheExits() - unpaid, 2.33, 0.05);

  table.adIsLoading = true;
  OpenFinalResult();
  app.Wait(10);
  // One for each of the three openings so far. The third is counted while its ad still loads, and
  // the exits stay shut for as long as that lasts.
  EXPECT_EQ(table.interstitials, 3);
  EXPECT_FALSE(app.CanTap("もう一度"));
  table.adIsLoading = false;
  EXPECT_EQ(Take("もう一度"), "cpuRetry");
}

TEST_F(FinalResultTest, OnlySingleAndRankedGamesCountAsPlayed) {
  SaveData::FirstRentaiCheck.Set(true);
  for (const GameMode mode : {GameMode::Limit, GameMode::CPU, GameMode::Online}) {
    TableMode::SetMode(mode);
    OpenFinalResult();
    app.Wait(3);
  }
  // A score attack came first in the loop. Had it been counted as a single or an online game, one
  // of these would be 2.
  EXPECT_EQ(Prefs::GetInt("AdjustEventPlayCountSave_single", 0), 1);
  EXPECT_EQ(Prefs::GetInt("AdjustEventPlayCountSave_online", 0), 1);
  EXPECT_EQ(Prefs::GetInt("AdjustEventRecordCountSave_1_online", 0), 0);
  EXPECT_EQ(Prefs::GetInt("AdjustEventRecordCountSave_2_online", 0), 1);
}

TEST_F(FinalResultTest, AStrongerLevelIsSuggestedOnce) {
  RuleSettingManager::SetRuleKey(RuleType::CPULevel, 0, 0);
  OpenFinalResult();
  app.Tap("Lv１");
  app.Tap("Lv２");
  app.Screenshot("result_cpu_level");
  app.Tap("ＯＫ");
  EXPECT_EQ(CpuLevel(), 1);
  // The second opening must pass without the suggestion; the extra half second gives a late dialog
  // time to show itself.
  SecondsUntilTheExits();
  app.Wait(0.5);
  EXPECT_FALSE(app.Sees("ＣＰＵレベル"));
}

TEST_F(FinalResultTest, AGoodPlaceBringsTheSuggestionAndThenTheRatingPrompt) {
  SaveData::AppRateFlg.Set(0);
  RuleSettingManager::SetRuleKey(RuleType::CPULevel, 0, 0);
  result.data[0].afterRankBonus = 3;
  SecondsUntilTheExits();
  // A value of 3 neither shows the suggestion nor uses it up, so the 2 below can still bring it.
  EXPECT_FALSE(SaveData::FirstRentaiCheck.Get());

  result.data[0].afterRankBonus = 2;
  OpenFinalResult();
  app.WaitFor("ＣＰＵレベル");
  // The rating prompt has to queue behind the open suggestion, so it must still be absent after a
  // second and come once that is closed.
  app.Wait(1);
  EXPECT_FALSE(app.Sees("評価のお願い"));
  app.Tap("ＯＫ");
  app.WaitFor("評価のお願い");
}

TEST_F(FinalResultTest, AtTheTopLevelTheSuggestionIsUsedUpUnseen) {
  RuleSettingManager::SetRuleKey(RuleType::CPULevel, 0, 2);
  SecondsUntilTheExits();
  app.Wait(0.5);
  EXPECT_FALSE(app.Sees("ＣＰＵレベル"));
  EXPECT_TRUE(SaveData::FirstRentaiCheck.Get());
}

TEST_F(FinalResultTest, AScoreAttackTellsOfANewBestAndOfAnEventThatIsOver) {
  TableMode::SetMode(GameMode::Limit);
  // A limitResult left at its defaults leads to the notice that the event is over.
  result.limitResult.emplace();
  OpenFinalResult();
  app.WaitFor("開催期間が過ぎた為");
  app.Tap("閉じる");

  result.limitResult->success = 1;
  result.limitResult->maxTensu = 100;
  OpenFinalResult();
  app.WaitFor("記録更新");
  app.Wait(0.4);
  app.Screenshot("result_best_score");
  EXPECT_TRUE(app.Sees("100pt >>> 115pt"));
  app.Tap("閉じる");

  // The sample scores 115, as the text above shows. Equalling the old best is no new record, so
  // the exits are reached without a dialog to close.
  result.limitResult->maxTensu = 115;
  OpenFinalResult();
  EXPECT_EQ(Take("もう一度"), "limitRetry");
  EXPECT_EQ(Take("ホームへ"), "limitHome");
}

}  // namespace
}  // namespace diraraz
