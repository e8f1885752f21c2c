/*
 * Starts the full game and checks what the title scene does on arrival: repairing saved rules,
 * carrying out requests left by other scenes, and pointing to the settings. Requests are plain
 * shared values that the title uses up, so each is followed by a second look that must find it
 * gone. What has to be saved before the title runs goes into the prepare step, which the Driver
 * calls ahead of the boot.
 */
#include "support/title.h"

#include <gtest/gtest.h>

#include "engine/rule_set.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/title_requests.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "support/test_server.h"

namespace diraraz {
namespace {

TEST(Title, GivesSlotsTheirEndlessRoundsBackAndSkipsWhatIsNoSlot) {
  Driver app({.prepare = [] {
    for (int slot = 0; slot < 3; ++slot)
      RuleSettingManager::SetRuleKey(RuleType::RoundMax, slot, 3);
    // The parts between underscores name slots. Only 0 and 2 are usable: "x" and the empty part
    // are no numbers, and -1 and 7 are no slots. Slot 1 is not named and keeps its 3 rounds. The
    // list is emptied afterwards, so the change happens once.
    SaveData::OverrideRoundRule.Set("0_x_-1_7__2");
  }});
  app.WaitForScene("Title");

  EXPECT_EQ(RuleSettingManager::GetRuleKey(RuleType::RoundMax, 0), kEndlessRoundMax);
  EXPECT_EQ(RuleSettingManager::GetRuleKey(RuleType::RoundMax, 1), 3);
  EXPECT_EQ(RuleSettingManager::GetRuleKey(RuleType::RoundMax, 2), kEndlessRoundMax);
  EXPECT_EQ(SaveData::OverrideRoundRule.Get(), "");
}

TEST(Title, CarriesOutWhatOtherScenesAskOnce) {
  // Declared ahead of the app, so it outlives it and can answer until the end.
  TestServer server;
  Driver app({.prepare = [] { UserCustom::SetGenerateId("me"); }, .launch = server.Launch()});
  ReachQuietTitle(app);

  TitleRequests::Get().IsForceLogin = true;
  TitleRequests::Get().lastEntryOnlineRule = 1;
  LobbyState::Get().OnlineCancelSinglePlay = true;
  SaveData::SetCoin(5);
  // Until the server tells the balance again, which these calls would.
  for (const char* action : {"Coin/GetLoginBonus", "Video/GetMstCoin"}) {
    // The scripted error ends up in the log, where the Driver would count it as a failure unless
    // it is allowed.
    server.Script(action, Fault::ErrorText);
    app.AllowError(action);
  }
  RevisitTitle(app);
  // One login from the first arrival and one that was forced. The count stays at 2 on the next
  // visit, because the request has been used up.
  EXPECT_EQ(server.Count("User/NewLogin"), 2);
  EXPECT_TRUE(app.Sees("オンライン中盤ルール"));
  EXPECT_FALSE(SaveData::IsCoin());

  RevisitTitle(app);
  EXPECT_EQ(server.Count("User/NewLogin"), 2);
  EXPECT_TRUE(app.CanTap("シングル"));
}

TEST(Title, ABadgeLeadsFromADeclinedWelcomeToTheSettings) {
  // Closing the welcome and quitting while it is open both count as declining. Each round has a
  // new Driver and with it an empty profile.
  for (const bool answered : {true, false}) {
    Driver app;
    app.WaitFor("ようこそ");
    app.Settle();
    if (answered) {
      app.TapNamed("close");
    } else {
      app.Restart();
    }
    app.Wait(1);

    const ui::Node badge = app.Find("openSettings").Child("fragIcon");
    EXPECT_TRUE(badge.IsShown()) << answered;
    // Opening the settings removes the badge and saves that, so the hint is not given again.
    app.Tap("設定");
    EXPECT_FALSE(badge.IsActive());
    EXPECT_EQ(SaveData::TutorialGuidanceNoFrag.Get(), SaveData::kGuidanceDone);
  }
}

}  // namespace
}  // namespace diraraz
