/*
 * Checks the signs round the board: bind panel, stairs sign, direction arrows, cloth and status
 * badge. A test changes the engine state it owns, calls Show to hand it to the views and let scene
 * time pass, then reads the named views back. State carries over between the steps of a test, so
 * later expectations rest on what earlier ones left set.
 */
#include <fmt/core.h>

#include "table/field/field_scene.h"

namespace diraraz {
namespace {

class BoardEffectDisplayTest : public FieldSceneTest {
 protected:
  // Shows the engine's state, and lets the signs come to rest.
  void Show(double seconds = 1.1) {
    table.display.SetUpFast(gm);
    table.status.SetUp(gm);
    table.display.SetUpLate(gm);
    app.Wait(seconds);
  }

  // Full alpha is part of the answer, so a sign in the middle of a fade counts as not open;
  // IsShown tells whether it is gone.
  bool IsOpen(std::string_view indicator) const {
    const ui::View sign = table.view.Child(indicator);
    return sign.IsShown() && sign.Alpha() == 1;
  }

  // One letter for each suit that is lit, and a dot for each that is not.
  std::string SuitMarks() const {
    std::string marks;
    // Ends at the first missing suit view, so a panel without marks gives an empty string and not
    // four dots.
    for (int suit = 0; suit < kSuitNum && table.view.Has(fmt::format("suit{}", suit)); ++suit) {
      const bool lit = table.view.Image(fmt::format("suit{}", suit)).Picture() ==
                       fmt::format("table/suit_on_{}", suit);
      marks += lit ? CardUtil::GetSuitMark(static_cast<Suit>(suit)) : ".";
    }
    return marks;
  }

  std::string Badge() const {
    const ui::View badge = table.view.Child("statusBadge");
    return badge.IsShown() ? badge.GetText("picture") : "";
  }

  // Refers into gm, so assigning a whole new Effect replaces the engine's own state.
  Effect& effect = gm.effect;
};

TEST_F(BoardEffectDisplayTest, TheBindPanelNamesTheBindAndLightsItsSuits) {
  const auto expect = [this](std::string_view name, std::string_view marks) {
    Show();
    EXPECT_EQ(IsOpen("boundRoot"), !name.empty());
    EXPECT_EQ(table.view.Label("boundText").Text(), name);
    EXPECT_EQ(SuitMarks(), marks);
  };
  gm.board.ba.push_back({.type = {CommandType::One}});
  effect.numberBound = true;
  expect("数しば", "");
  effect.suitBound = Suit::Heart;
  expect("激しば", "..H.");
  effect.numberBound = false;
  // suitBound is still Heart, yet the marks must follow suitBoundMulti; below, downNumberSults
  // must win over both.
  effect.suitBoundMulti = {Suit::Diamond, Suit::Spade};
  expect("縛り", "S..D");
  effect.downNumberBound = true;
  effect.downNumberSults = {Suit::Club};
  expect("逆縛り", ".C..");
  effect = Effect(gm.Rules());
  expect("", "");
}

TEST_F(BoardEffectDisplayTest, TheStairsSignFollowsTheLastPlay) {
  gm.board.ba.push_back({.type = {CommandType::Stairs}});
  Show();
  EXPECT_TRUE(IsOpen("stairs"));
  gm.board.ba.clear();
  Show();
  EXPECT_FALSE(IsOpen("stairs"));
}

TEST_F(BoardEffectDisplayTest, TheArrowsEndOnTheLastDirectionHoweverFastItChanges) {
  Show();
  EXPECT_TRUE(IsOpen("normalOrder"));
  effect.isReverse = true;
  Show(0.05);
  EXPECT_FALSE(table.view.Child("reverseOrder").IsShown());

  for (const double pause : {0.05, 0.3, 2.0}) {
    for (const bool reverse : {false, true}) {
      // Turns the other way first and breaks that off after the pause, so the last change meets
      // the earlier one at different stages.
      effect.isReverse = !reverse;
      Show(pause);
      effect.isReverse = reverse;
      Show(3);
      EXPECT_TRUE(IsOpen(reverse ? "reverseOrder" : "normalOrder"));
      EXPECT_FALSE(table.view.Child(reverse ? "normalOrder" : "reverseOrder").IsShown());
    }
  }
}

TEST_F(BoardEffectDisplayTest, TheClothFadesToCrimsonAndBack) {
  const ui::Image before = table.view.Image("backBeforeImage");
  const ui::Image after = table.view.Image("backAfterImage");
  effect.isRevolution = true;
  Show(0.35);
  EXPECT_EQ(before.Picture(), "backgrounds/table");
  EXPECT_EQ(after.Picture(), "backgrounds/table_revolution");
  EXPECT_NEAR(after.Alpha(), 0.5, 0.06);

  // Half way after 0.35 seconds means about 0.7 for the whole fade. Handing over the same state
  // again must not restart it, or 0.4 more seconds would not reach the end.
  Show(0.4);
  EXPECT_EQ(after.Alpha(), 1);
  EXPECT_FALSE(before.IsShown());

  effect.isRevolution = false;
  Show();
  EXPECT_EQ(after.Picture(), "backgrounds/table");
}

TEST_F(BoardEffectDisplayTest, TheStatesTakeTurnsOnTheBadgeAlsoWhenSomeEnd) {
  effect.isRevolution = effect.isElevenBack = effect.isElevenBackPowerful = effect.omen = true;
  Show(0.5);
  for (const auto* state : {"revolution", "eleven_back_powerful", "omen"}) {
    // The turns last a second: revolution at 0.5, eleven_back_powerful at 1.5, omen at 2.5, and
    // omen again at 5.5. The plain eleven back gets no turn beside the powerful one.
    EXPECT_EQ(Badge(), fmt::format("table/status_{}", state));
    app.Wait(1);
  }
  app.Wait(2);
  ASSERT_EQ(Badge(), "table/status_omen");

  // The badge stands on the third state as the list shrinks to one, so the turn must not stay at a
  // place that is gone.
  effect.isRevolution = effect.isElevenBackPowerful = effect.omen = false;
  Show(1);
  EXPECT_EQ(Badge(), "table/status_eleven_back");
  effect.isElevenBack = false;
  Show(0);
  EXPECT_EQ(Badge(), "");
}

TEST_F(BoardEffectDisplayTest, AllSignsFitRoundAFullField) {
  table.ba.AddBa(table.Take({2, 6, 10}), 0, true);
  table.ba.AddBa(table.Take({22, 26, 30}), 0, true);
  gm.board.ba.push_back({.type = {CommandType::Stairs}});
  effect.suitBoundMulti = {Suit::Heart};
  effect.isElevenBack = true;
  Show();
  app.Screenshot("field_signs");

  effect.isRevolution = effect.isReverse = effect.downNumberBound = true;
  Show();
  app.WaitFor("ダウンナンバー");
  app.Wait(0.3);
  app.Screenshot("field_signs_revolution");
}

}  // namespace
}  // namespace diraraz
