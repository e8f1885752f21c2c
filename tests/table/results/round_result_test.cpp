/*
 * Exercises the dialog between two rounds: its moving rows and counting points, its layout in both
 * window shapes, the buttons of each mode and the way an endless game goes on. Each test opens it
 * over the scene with the sample records, lets time pass, and then reads rows, texts and buttons.
 * The animation runs in stages, so the waits belong to the checks: an early look finds the old
 * ranks and a button that cannot be tapped yet.
 */
#include <cmath>
#include <vector>

#include "platform/ui/stage.h"
#include "table/results/endless_state.h"
#include "table/results/results_scene.h"

namespace diraraz {
namespace {

using RoundResultTest = ResultsTest;

TEST_F(RoundResultTest, TheRowsSlideIntoTheNewRanksAndThenThePointsCountUp) {
  table.results.Open(result);
  app.Wait(1.4);
  // The old ranks by beforeJob, from the top: player 1 was GreatMillionaire, 3 Millionaire, 2 Poor
  // and 0 GreatPoor.
  EXPECT_EQ(Order(), "1320");
  EXPECT_TRUE(app.Sees("シングル"));
  EXPECT_TRUE(app.Sees("<b>きつね"));
  EXPECT_EQ(Row(0).Label("userObje").Text(), "あなた");
  EXPECT_EQ(Row(2).Label("getPointText").Text(), "+5");
  app.Wait(0.3);
  app.Screenshot("result_round_moving");
  app.Wait(0.4);
  EXPECT_EQ(Order(), "0123");
  EXPECT_FALSE(app.CanTap("次のラウンドへ"));

  const ui::Label points = Row(2).Label("pointText");
  // Stops on the first frame of the count, from which the loop reads one text per frame. Player 2
  // goes from 10 to 15, and the second 15 shows that the count rests there.
  app.WaitUntil([&] { return points.Text() != "10"; });
  for (const auto* shown : {"12", "14", "15", "15"}) {
    EXPECT_EQ(points.Text(), shown);
    app.Step();
  }
  app.Wait(1);
  app.Screenshot("result_round");
  EXPECT_EQ(Take("次のラウンドへ"), "nextKyoku");
}

// A landscape window spreads the rows for long names and their figures, within the canvas, and a
// portrait one has them as they always were.
TEST_F(RoundResultTest, TheRowsSpreadInALandscapeWindowAndComeBackInAPortraitOne) {
  table.results.Open(result);
  app.Wait(3);
  const auto widths = [this] {
    std::vector<float> widths;
    for (int id = 0; id < 4; ++id) widths.push_back(Row(id).Size().x);
    return widths;
  };
  const std::vector<float> portrait = widths();

  app.Resize(kLandscapeWindow.width, kLandscapeWindow.height);
  app.Step();
  const float halfCanvas = ui::Stage::CanvasSize().x / 2;
  for (int id = 0; id < 4; ++id) {
    const ui::View row = Row(id);
    EXPECT_GT(row.Size().x, portrait[id] + 100) << "row " << id;
    // The distance of the row's middle from the centre plus half its width is its outermost edge,
    // which covers both sides at once.
    EXPECT_LT(std::abs(row.CanvasPosition().x) + row.Size().x / 2, halfCanvas) << "row " << id;
  }
  app.CheckTexts();

  app.Resize(kPortraitWindow.width, kPortraitWindow.height);
  app.Step();
  // Compared exactly: the layout must return to the same widths and not drift with each resize.
  EXPECT_EQ(widths(), portrait);
}

TEST_F(RoundResultTest, EachModeOffersItsOwnWayOn) {
  using Buttons = std::vector<std::string_view>;
  // Online has to stay last, because the checks after the loop use the mode and the dialog that
  // the last case leaves behind.
  const std::pair<GameMode, Buttons> cases[] = {
      {GameMode::CPU, {"次のラウンドへ", "不具合報告"}},
      {GameMode::Limit, {"次のラウンドへ", "不具合報告"}},
      {GameMode::OnlineMatchingWait, {"次のラウンドへ", "不具合報告", "マッチングをやめる"}},
      {GameMode::Tutorial, {}},
      {GameMode::Online, {}},
  };
  for (const auto& [mode, expected] : cases) {
    TableMode::SetMode(mode);
    table.results.Open(result);
    app.Wait(4);
    Buttons offered;
    // Buttons are gathered in this order, so each expected list has to follow it.
    for (const auto* button :
         {"次のラウンドへ", "不具合報告", "マッチングをやめる", "最終結果へ"}) {
      if (app.CanTap(button)) offered.push_back(button);
    }
    EXPECT_EQ(offered, expected);
  }
  table.results.SetNextRoundWaitText("あと５秒");
  EXPECT_TRUE(app.Sees("あと５秒"));
  // Player 1's grade from the scene: 3 * 2 - 1 = 5.
  EXPECT_EQ(Row(1).Image("gradeImage").Picture(), "grades/5");
  app.Screenshot("result_round_online");
}

TEST_F(RoundResultTest, AnEndlessGameCountsDownToItsNextSet) {
  result.isEndless = true;
  table.results.Open(result);
  app.WaitFor("順位確定まであと２ラウンド");
  app.Wait(4.5);
  app.Screenshot("result_round_endless");
  // The result of a round inside the set leaves the flag alone; going on to the final ranking
  // below sets it.
  EXPECT_FALSE(EndlessState::Get().IsEndlessMode);

  table.gm.board.round = 3;
  result.isFinal = true;
  OpenFinalResult("順位発表へ");
  EXPECT_TRUE(EndlessState::Get().IsEndlessMode);
  app.Tap("ＯＫ");
  EXPECT_EQ(Take("次のラウンド"), "cpuRetry");
  EXPECT_TRUE(EndlessState::Get().IsEndlessModeResetCaution);
}

}  // namespace
}  // namespace diraraz
