/*
 * Drives the rating window as a player would: games are reported until it opens, a star is tapped,
 * and Send leads to a link, a help page or nothing more. The fixture boots a scene that holds just
 * the rating controller and the opinion form. The tests share the saved flag, the game count and
 * the list of actions in the remote settings, and change them directly to reach a state.
 */
#include <gmock/gmock.h>

#include "foundation/save/save_data.h"
#include "server/config/remote_settings.h"
#include "shell/rating/app_rate_controller.h"
#include "shell/support/contact/contact_manager.h"
#include "support/driver.h"
#include "support/opened_links.h"

namespace diraraz {
namespace {

struct RatingScene : Component, Singleton<RatingScene> {
  RatingScene() : Singleton(this) {}

  AppRateController controller{ui::Stage::GetLayer(ui::Layer::Scene)};
  // The help page leads to this form, so the scene needs it beside the controller.
  ContactManager opinionForm{ui::Stage::GetLayer(ui::Layer::Scene), MailKind::Opinion};
};

class AppRateTest : public testing::Test {
 protected:
  static bool IsOpen() { return RatingScene::Instance()->controller.IsAppRateOpen(); }
  // Returns a reference, so a test that shortens the list changes the live settings.
  static auto& Types() { return RemoteSettings::Get().rating.AppRateTypes; }

  static bool OpensAfterGame(int rank) {
    RatingScene::Instance()->controller.AppRateOpenCheck(rank);
    return IsOpen();
  }

  // Puts the window back to unseen with one game counted, so the next good place opens it, even
  // when an earlier part of the same test has already used it.
  void Open() {
    SaveData::AppRateFlg.Set(0);
    SaveData::AppRateResultCount.Set(1);
    ASSERT_TRUE(OpensAfterGame(1));
    app.Settle();
  }

  void Send() { app.TapAndSettle("送信"); }

  Driver app{{.boot = BootScene<RatingScene>}};
  OpenedLinks links;
};

// The first game is too early, the second is enough games but a third place, and the third has
// both.
TEST_F(AppRateTest, OpensAfterEnoughGamesAndAGoodPlaceUntilItHasBeenSeen) {
  EXPECT_FALSE(OpensAfterGame(1));
  EXPECT_FALSE(OpensAfterGame(3));
  EXPECT_TRUE(OpensAfterGame(2));

  // Quitting before the window has settled does not count as seen, so it opens again. Once it has
  // settled, it stays closed for good.
  app.Restart();
  EXPECT_TRUE(OpensAfterGame(2));
  app.Settle();
  app.Restart();
  EXPECT_FALSE(OpensAfterGame(1));
}

TEST_F(AppRateTest, WithoutFiveActionsGamesAreNotCounted) {
  Types().pop_back();
  EXPECT_FALSE(OpensAfterGame(1));
  EXPECT_EQ(SaveData::AppRateResultCount.Get(), 0);
}

TEST_F(AppRateTest, TheStarsDecideWhatFollows) {
  Open();
  Send();
  // Sending without a star does nothing.
  ASSERT_TRUE(IsOpen());
  app.Tap("星1");
  Send();
  EXPECT_FALSE(IsOpen());

  Open();
  // The last star tapped counts. Three stars keep the window open with the help page, and no link
  // is opened.
  app.Tap("星5");
  app.Tap("星3");
  app.Screenshot("rating");
  Send();
  app.Screenshot("rating_help");
  EXPECT_TRUE(IsOpen());
  app.TapAndSettle("閉じる");
  EXPECT_THAT(links.All(), testing::IsEmpty());

  Open();
  app.Tap("星4");
  Send();
  EXPECT_FALSE(IsOpen());
  // No link was opened before this point, so the single one comes from the four stars.
  EXPECT_THAT(links.All(), testing::SizeIs(1));
}

TEST_F(AppRateTest, TheHelpLeadsToTheOpinionForm) {
  Open();
  app.Tap("星2");
  Send();
  app.TapAndSettle("ご意見を送る");
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(app.CanTap("未選択"));
}

TEST_F(AppRateTest, OnlyClosesWhenTheActionsHaveBeenWithdrawn) {
  Open();
  app.Tap("星5");
  // The list is emptied while the window is open, so Send must look at it again and cope with
  // finding nothing.
  Types().clear();
  Send();
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(links.All(), testing::IsEmpty());
}

}  // namespace
}  // namespace diraraz
