/*
 * Opens the how-to-play screen from the title, and in the last test from a running game too, and
 * checks its pages, its tabs and the ways back. The tests tap captions and read what the live
 * views show. What the screen offers depends on where it was opened and on the saved room id, so
 * the last test changes both between its visits.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "foundation/save/save_data.h"
#include "support/sight.h"
#include "support/single_game.h"

namespace diraraz {
namespace {

constexpr std::string_view kOpinionButton = "ルールへのご意見・ご要望";

class HowToPlayJourney : public testing::Test {
 protected:
  // Takes pictures of its head and its end.
  void ShootPage(int page) {
    const ui::View scroll = app.Find("scroll");
    const float height = scroll.GetFloat("height");
    // The furthest scroll position: content of 900 in a view of 600 gives 300. At zero or less the
    // page fits whole, and one picture is enough.
    const float end = scroll.GetFloat("contentHeight") - height;
    app.Screenshot(fmt::format("how_to_play_{:02}", page));
    if (end <= 0) return;
    scroll.Set("contentY", end);
    app.Screenshot(fmt::format("how_to_play_{:02}_end", page));
  }

  SingleGame game;
  // Bound to a member of `game`, which therefore has to be declared first.
  Driver& app = game.app;
};

TEST_F(HowToPlayJourney, TurnsThroughTenPagesAndWrapsAtBothEnds) {
  app.TapAndSettle("遊び方");
  app.Screenshot("how_to_play");
  app.TapAndSettle("大富豪とは");
  for (int page = 1; page <= 10; ++page) {
    EXPECT_TRUE(app.Sees(fmt::format("{}/10", page)));
    // ShootPage may have left the page before at its end, so this shows that turning starts the
    // next one at its head.
    EXPECT_EQ(app.Find("scroll").GetFloat("contentY"), 0) << page;
    ShootPage(page);
    app.TapAndSettle("次へ");
  }
  EXPECT_TRUE(app.Sees("1/10"));
  app.TapAndSettle("前へ");
  EXPECT_TRUE(app.Sees("10/10"));

  app.TapAndSettle("戻る");
  app.TapAndSettle("Jokerについて");
  EXPECT_TRUE(app.Sees("4/10"));
  EXPECT_TRUE(app.Sees("１枚で出せば最強"));
}

TEST_F(HowToPlayJourney, LeadsToTheRuleHelpAndTheTutorials) {
  EXPECT_FALSE(app.Sees("大富豪とは"));
  app.TapAndSettle("遊び方");
  const auto rows = sight::WithText("大富豪とは").size();
  app.TapAndSettle("ルールヘルプ");
  app.Screenshot("how_to_play_rules");
  app.TapAndSettle("都落ち");
  EXPECT_TRUE(app.Sees("7/17"));
  app.TapAndSettle("戻る");
  app.TapAndSettle("戻る");

  app.TapAndSettle("遊び方");
  EXPECT_EQ(sight::WithText("大富豪とは").size(), rows) << "The list is made once";
  app.TapAndSettle("チュートリアルで練習する");
  EXPECT_TRUE(app.Sees("実際にカードを出しながら"));
  app.TapAndSettle("戻る");
  EXPECT_TRUE(app.CanTap("大富豪とは"));
}

TEST_F(HowToPlayJourney, InvitesOpinionsOnlyOnTheRuleTabOfAnIdleTitle) {
  app.TapAndSettle("遊び方");
  EXPECT_FALSE(app.Sees(kOpinionButton));
  SaveData::RoomIdSave.Set("room");
  app.TapAndSettle("ルールヘルプ");
  EXPECT_FALSE(app.Sees(kOpinionButton));
  SaveData::RoomIdSave.Set("");
  // Leaves the rule tab and returns, so that the button is judged again with the room id now
  // empty.
  app.TapAndSettle("遊び方");
  app.TapAndSettle("ルールヘルプ");
  app.TapAndSettle(kOpinionButton);
  EXPECT_TRUE(app.Sees("ご意見の種別"));
  app.TapAndSettle("戻る");
  app.TapAndSettle("戻る");

  game.Start();
  game.WaitForTurn();
  game.Choose("遊び方");
  app.WaitFor("大富豪とは");
  EXPECT_FALSE(app.Sees("チュートリアルで練習する"));
  app.TapAndSettle("ルールヘルプ");
  EXPECT_FALSE(app.Sees(kOpinionButton));
}

}  // namespace
}  // namespace diraraz
