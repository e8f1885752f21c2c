/*
 * Checks the roulette that announces the winners of each mission in a friend game. OpenRoulette
 * plants the awards and the mission list, opens the round's result and taps through to the dialog.
 * The fixture has no direct view of the light's timing, so it notes the time of every "button"
 * sound and derives the number of steps and their waits from that list. The frames on the four
 * rows tell where the light is and who has won.
 */
#include <fmt/format.h>

#include "platform/audio/audio_source.h"
#include "platform/scene/clock.h"
#include "support/layout_checks.h"
#include "table/results/bonus/friend_bonus_dialog.h"
#include "table/results/results_scene.h"

namespace diraraz {
namespace {

using enum MissionType;

class FriendBonusTest : public ResultsTest {
 protected:
  FriendBonusTest() {
    AudioSource::Played().Subscribe(listener_, [this](const std::string& sound) {
      if (sound == "button") lights.push_back(Time::Scaled());
    });
  }

  // Opens the roulette from the result of the last round, with the given players winning the first
  // mission, and forgets the clicks on the way.
  void OpenRoulette(std::vector<MissionType> missions, std::string_view winners = "") {
    // Needs at least one mission, and has to read the first before the list is moved away below.
    // The winners are digits, so "02" stands for players 0 and 2.
    for (const char id : winners) result.data[id - '0'].getAward = {missions.front()};
    TableMode::SetMissionList(std::move(missions));
    table.gm.gameEnd = true;
    table.results.Open(result);
    app.Tap("ボーナス発表へ");
    lights.clear();
  }

  // The ids of the players whose rows show the frame.
  std::string With(const char* frame) const {
    std::string ids;
    for (char id = '0'; id < '4'; ++id) {
      const ui::View row = table.view.Child(std::string("bonusRow") + id);
      if (row.IsShown() && row.Child(frame).IsActive()) ids += id;
    }
    return ids;
  }
  std::string Lit() const { return With("rouletteFrame"); }
  std::string Won() const { return With("dicisionFrame"); }

  bool Shown(std::string_view name) const { return table.view.Child(name).IsShown(); }

  // The waits between one step of the light and the next.
  std::vector<double> Steps() const {
    std::vector<double> steps;
    for (std::size_t i = 1; i < lights.size(); ++i) steps.push_back(lights[i] - lights[i - 1]);
    return steps;
  }

  std::vector<double> lights;  // When the light moved on.

 private:
  // Declared after lights and so destroyed before it, as the callback writes into that list.
  Owner listener_;
};

TEST_F(FriendBonusTest, TheLightSlowsDownAndStopsOnTheNextWinner) {
  // The waits are checked to within 0.006 seconds, which needs frames shorter than that.
  app.SetFrameLength(0.005);
  struct Case {
    std::string winners;
    int stopSteps;  // From row 3, where the slow-down leaves the light.
  };
  // The light runs down the rows and starts again at the top, and row 3 itself is the first of
  // these steps. For "1" it lights 3, 0 and 1, which makes three; for "12" it also stops on 1, the
  // first winner it meets. Without a winner it goes round once.
  for (const Case& c : {Case{"", 4}, Case{"3", 1}, Case{"1", 3}, Case{"12", 3}}) {
    SCOPED_TRACE(c.winners);
    // Clears the awards that the previous case left in the result.
    result = Sample();
    OpenRoulette({Double, Quick}, c.winners);
    // A tenth of a second before the light is due: the banner is up, but nothing has moved.
    app.Wait(0.5 + FriendBonusDialog::BeforeRouletteEffectTime - 0.1);
    EXPECT_TRUE(lights.empty());
    EXPECT_TRUE(Shown("banner"));
    EXPECT_EQ(table.view.Image("bonusIconImage").Picture(), "missions/0");

    app.WaitUntil([this] { return Shown("nextButton"); });
    // 25 quick steps, 10 that slow down, then those to the stop; winner "3" gives 36.
    ASSERT_EQ(lights.size(), 25U + 10U + c.stopSteps);
    const std::vector<double> steps = Steps();
    EXPECT_NEAR(steps[0], 0.02, 0.006);
    EXPECT_NEAR(steps[23], 0.02, 0.006);
    // The wait grows by 0.07 from 0.02 to 0.44 and is then held at 0.5. These are entries 25 to
    // 34, and 34 is the last one there is when the light stops after a single step. Entry 24,
    // between the two phases, is left unchecked.
    for (int i = 0; const double wait : {0.02, 0.09, 0.16, 0.23, 0.30, 0.37, 0.44, 0.5, 0.5, 0.5}) {
      EXPECT_NEAR(steps[25 + i++], wait, 0.006) << i;
    }
    EXPECT_EQ(Won(), c.winners);
    EXPECT_EQ(Lit(), "");
    EXPECT_EQ(Shown("notApplicableObje"), c.winners.empty());
    EXPECT_EQ(Shown("bonusRow0"), !c.winners.empty()) << "nobody won: the rows give way";
    EXPECT_FALSE(Shown("passButton"));
    EXPECT_FALSE(Shown("closeButton"));
    EXPECT_EQ(table.view.Animator("bannerAnimator").Clip(), "AfterAnimationStart");
    if (c.winners.empty()) app.Screenshot("friend_bonus_nobody");
  }
  app.Screenshot("friend_bonus_roulette");
}

TEST_F(FriendBonusTest, TheLightRestsOnARowForHalfASecondBeforeItStops) {
  app.SetFrameLength(0.005);
  OpenRoulette({Double}, "3");
  // 25 quick steps, 10 slowing ones and the one onto row 3.
  app.WaitUntil([this] { return lights.size() == 36; });
  EXPECT_EQ(Lit(), "3");
  const double lastStep = Time::Scaled();
  app.WaitUntil([this] { return Shown("closeButton"); });
  EXPECT_NEAR(Time::Scaled() - lastStep, 0.5, 0.01);
  EXPECT_EQ(Won(), "3");
  EXPECT_FALSE(Shown("nextButton")) << "the last mission leads to the table only";
}

TEST_F(FriendBonusTest, ASkipMarksTheWinnersAtOnceAndTheLightStops) {
  OpenRoulette({Double, Quick}, "02");
  app.Wait(0.7);
  app.Screenshot("friend_bonus_banner");
  app.Wait(FriendBonusDialog::BeforeRouletteEffectTime);
  EXPECT_EQ(Lit().size(), 1U);
  app.Screenshot("friend_bonus_turning");
  app.Tap("スキップ");
  // The skip may come at any step, so the number is noted here and must not grow during the next
  // five seconds.
  const std::size_t stepped = lights.size();
  EXPECT_EQ(Won(), "02");
  EXPECT_FALSE(Shown("passButton"));
  EXPECT_TRUE(Shown("nextButton"));
  app.Wait(5);
  EXPECT_EQ(lights.size(), stepped);
  EXPECT_EQ(Won(), "02");
  app.Screenshot("friend_bonus_won");
}

// In a landscape window the mission stands as a card beside the rows, its longest words whole.
TEST_F(FriendBonusTest, InALandscapeWindowTheMissionStandsBesideThePlayers) {
  OpenRoulette({Quick}, "1");
  for (const WindowSize window : {kLandscapeWindow, kWideWindow, kPortraitWindow}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    app.Resize(window.width, window.height);
    app.Wait(0.7);
    // passButton is among the names, so the three waits together must be over before the roulette
    // ends.
    ExpectLaidOut({"bonusIconImage", "bonusText", "bonusRow0", "bonusRow1", "bonusRow2",
                   "bonusRow3", "passButton"});
    const QRectF mission = DrawnBox(table.view.Child("bonusText"));
    const QRectF firstRow = DrawnBox(table.view.Child("bonusRow0"));
    if (window.width > window.height) {
      EXPECT_LT(mission.right(), firstRow.left());
    } else {
      EXPECT_LT(mission.bottom(), firstRow.top());
    }
    app.Draw();
  }
}

TEST_F(FriendBonusTest, ASkipBeforeTheRowsAreMadeMakesThemAndEndsEveryWait) {
  // OpenRoulette plants winners for the first mission alone, so the award for the second is set
  // here.
  result.data[1].getAward = {Quick};
  OpenRoulette({Double, Quick}, "3");
  app.Wait(0.2);
  EXPECT_FALSE(Shown("banner"));
  app.Tap("スキップ");
  EXPECT_TRUE(Shown("banner"));
  EXPECT_EQ(Won(), "3");

  // The next mission at once, and its skip just as soon: neither phase turns the light.
  app.Tap("次のボーナスへ");
  app.Wait(0.1);
  EXPECT_TRUE(Shown("passButton"));
  app.Tap("スキップ");
  EXPECT_EQ(Won(), "1");
  EXPECT_EQ(table.view.Image("bonusIconImage").Picture(), "missions/6");
  app.Wait(8);
  // Empty although three buttons were tapped since the roulette opened, so those taps add no entry
  // and any entry would be a step of the light.
  EXPECT_TRUE(lights.empty());
  EXPECT_TRUE(Shown("closeButton"));
}

TEST_F(FriendBonusTest, TheNextMissionEndsTheRouletteOfTheLastOne) {
  OpenRoulette({Double, Quick, Cut});
  app.Wait(0.1);
  app.Tap("スキップ");
  app.Tap("次のボーナスへ");
  // Just past the start of the second mission's light; a timer left over from the first would show
  // up as a second lit row or as extra steps.
  app.Wait(0.5 + FriendBonusDialog::BeforeRouletteEffectTime + 0.1);
  // A single light runs, however the phases were left.
  for (int frame = 0; frame < 60; ++frame) {
    EXPECT_LE(Lit().size(), 1U);
    app.Step();
  }
  app.WaitUntil([this] { return Shown("nextButton"); });
  // The first mission was skipped before its light began, so all 39 steps belong to the second,
  // which has no winner and goes round once.
  EXPECT_EQ(lights.size(), 25U + 10U + 4U);
}

TEST_F(FriendBonusTest, AMissionThatIsNotKnownHasItsTurnWithoutAPicture) {
  // One number above and one below the known missions; the icon stays hidden, but the turn runs to
  // its end.
  for (const int number : {9, -1}) {
    result = Sample();
    OpenRoulette({static_cast<MissionType>(number)});
    app.Wait(1);
    EXPECT_FALSE(table.view.Image("bonusIconImage").IsShown());
    app.WaitUntil([this] { return Shown("closeButton"); });
    EXPECT_TRUE(Shown("notApplicableObje"));
  }
}

TEST_F(FriendBonusTest, NamesAreShownAsTheyWereTyped) {
  OpenRoulette({Double});
  app.Wait(0.6);
  // The tag must appear as typed and not be read as markup.
  EXPECT_TRUE(app.Sees("<b>きつね"));
}

TEST_F(FriendBonusTest, TheLastMissionLeadsToTheTableAndOnToTheFinalResult) {
  OpenRoulette({Double, Pass}, "0");
  app.Tap("スキップ");
  app.Tap("次のボーナスへ");
  app.Tap("スキップ");
  EXPECT_FALSE(Shown("nextButton"));
  app.Tap("ボーナス結果へ");
  app.WaitFor("最終結果へ");
  app.Settle();
  EXPECT_FALSE(Shown("closeButton"));

  app.Tap("ボーナスについて");
  app.Settle();
  for (const auto* text : {"ペアを多く出した", "場を流した回数が多かった"})
    EXPECT_TRUE(app.Sees(text));
  app.Screenshot("friend_bonus_help");
  app.Tap(app.Find("helpFrame").Child("close"));
  app.Settle();
  app.Tap("最終結果へ");
  app.WaitFor("最終結果");
}

}  // namespace
}  // namespace diraraz
