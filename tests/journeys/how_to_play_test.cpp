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
  // Lets a dialog finish opening or closing.
  void Tap(std::string_view text) {
    app.Tap(text);
    app.Wait(0.4);
  }

  // Takes pictures of its head and its end.
  void ShootPage(int page) {
    const ui::View scroll = app.Find("scroll");
    const float height = scroll.GetFloat("height");
    const float end = scroll.GetFloat("contentHeight") - height;
    app.Screenshot(fmt::format("how_to_play_{:02}", page));
    if (end <= 0) return;
    scroll.Set("contentY", end);
    app.Screenshot(fmt::format("how_to_play_{:02}_end", page));
  }

  SingleGame game;
  Driver& app = game.app;
};

TEST_F(HowToPlayJourney, TurnsThroughTenPagesAndWrapsAtBothEnds) {
  Tap("遊び方");
  app.Screenshot("how_to_play");
  Tap("大富豪とは");
  for (int page = 1; page <= 10; ++page) {
    EXPECT_TRUE(app.Sees(fmt::format("{}/10", page)));
    EXPECT_EQ(app.Find("scroll").GetFloat("contentY"), 0) << page;
    ShootPage(page);
    Tap("次へ");
  }
  EXPECT_TRUE(app.Sees("1/10"));
  Tap("前へ");
  EXPECT_TRUE(app.Sees("10/10"));

  Tap("戻る");
  Tap("Jokerについて");
  EXPECT_TRUE(app.Sees("4/10"));
  EXPECT_TRUE(app.Sees("１枚で出せば最強"));
}

TEST_F(HowToPlayJourney, LeadsToTheRuleHelpAndTheTutorials) {
  EXPECT_FALSE(app.Sees("大富豪とは"));
  Tap("遊び方");
  const auto rows = sight::WithText("大富豪とは").size();
  Tap("ルールヘルプ");
  app.Screenshot("how_to_play_rules");
  Tap("都落ち");
  EXPECT_TRUE(app.Sees("7/17"));
  Tap("戻る");
  Tap("戻る");

  Tap("遊び方");
  EXPECT_EQ(sight::WithText("大富豪とは").size(), rows) << "The list is made once";
  Tap("チュートリアルで練習する");
  EXPECT_TRUE(app.Sees("実際にカードを出しながら"));
  Tap("戻る");
  EXPECT_TRUE(app.CanTap("大富豪とは"));
}

TEST_F(HowToPlayJourney, InvitesOpinionsOnlyOnTheRuleTabOfAnIdleTitle) {
  Tap("遊び方");
  EXPECT_FALSE(app.Sees(kOpinionButton));
  SaveData::RoomIdSave.Set("room");
  Tap("ルールヘルプ");
  EXPECT_FALSE(app.Sees(kOpinionButton));
  SaveData::RoomIdSave.Set("");
  Tap("遊び方");
  Tap("ルールヘルプ");
  Tap(kOpinionButton);
  EXPECT_TRUE(app.Sees("ご意見の種別"));
  Tap("戻る");
  Tap("戻る");

  game.Start();
  game.WaitForTurn();
  game.Choose("遊び方");
  app.WaitFor("大富豪とは");
  EXPECT_FALSE(app.Sees("チュートリアルで練習する"));
  Tap("ルールヘルプ");
  EXPECT_FALSE(app.Sees(kOpinionButton));
}

}  // namespace
}  // namespace diraraz
