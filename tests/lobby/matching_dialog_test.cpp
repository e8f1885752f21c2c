/*
 * Drives MatchingDialog on a fake room and checks when posted updates run and how the seats are
 * drawn. Updates wait in a queue until the dialog is open and friend rules are set, and Cancel
 * empties it.
 */
#include "lobby/friend/matching_dialog.h"

#include <gmock/gmock.h>

#include "base/string_format.h"
#include "lobby/friend/friend_setting_manager.h"
#include "lobby/home/fake_lobby_room.h"
#include "support/driver.h"

namespace diraraz {
namespace {

class MatchingDialogTest : public testing::Test {
 protected:
  MatchingDialogTest() { room->self = Seated(2, "me"); }

  Driver app;
  std::shared_ptr<FakeLobbyRoom> room = FakeLobbyRoom::Install();
  const ui::Screen view{"lobby/friend/MatchingDialog.qml"};
  MatchingDialog dialog{view};
};

TEST_F(MatchingDialogTest, UpdatesWaitForAnOpenFriendRoomAndALeaveDropsThem) {
  std::vector<int> ran;
  dialog.Post([&] {
    ran.push_back(1);
    dialog.Post([&] { ran.push_back(2); });
  });
  dialog.Open();
  app.Settle();
  EXPECT_TRUE(ran.empty()) << "no friend room";

  FriendSettingManager::SetCustamRule(StringFormat::Serialize(RuleSet::CreateDefaultRuleSet()));
  app.Step();
  // An update posted by a running update is taken in the same step, after it.
  EXPECT_THAT(ran, testing::ElementsAre(1, 2));

  dialog.Close();
  app.Settle();
  dialog.Post([&] { ran.push_back(3); });
  dialog.Cancel();
  dialog.Open();
  app.Settle();
  // 3 would also be missing from ran if it were still waiting; the count shows that Cancel dropped
  // it.
  EXPECT_EQ(dialog.PendingCount(), 0u);
  EXPECT_THAT(ran, testing::ElementsAre(1, 2));
}

TEST_F(MatchingDialogTest, SeatsShowTheirPlayersAndMarkTheOwnOne) {
  dialog.Open();
  app.Settle();
  dialog.SetData({Seated(0, "<b>あおい</b>"), Seated(2, "me")});
  app.Settle();
  app.Screenshot("matching_dialog_seats");
  // The angle brackets belong to the name and are shown as typed, not read as markup.
  EXPECT_TRUE(app.Sees("<b>あおい</b>"));
  // Labels count from one: 席2 is the empty seat 1, between those at 0 and 2.
  EXPECT_TRUE(app.Sees("席2　募集中…"));
  EXPECT_TRUE(view.Child("seat2").Child("self").IsShown());
  EXPECT_FALSE(view.Child("seat0").Child("self").IsShown());

  // The new list replaces the old one, so seat 0 empties.
  dialog.SetData({Seated(2, "me")});
  app.Settle();
  EXPECT_FALSE(app.Sees("<b>あおい</b>"));
  dialog.HideCancelButton();
  EXPECT_FALSE(app.CanTap("キャンセル"));
}

}  // namespace
}  // namespace diraraz
