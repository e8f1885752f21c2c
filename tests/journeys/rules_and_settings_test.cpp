/*
 * Drives the rules and settings screens as a player would, by tapping visible texts, once for each
 * window size of BothLayouts. Every test starts from a quiet title with its own driver and opens
 * its screen from there. Two of them restart the app midway and then check both the screen and the
 * managers behind it, so a choice that was only shown but not saved fails.
 */
#include <gtest/gtest.h>

#include "foundation/rules/rule_setting_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/sprites/sprite_manager.h"
#include "support/driver.h"
#include "support/sight.h"
#include "support/table_windows.h"
#include "support/title.h"

namespace diraraz {
namespace {

class RulesAndSettingsJourney : public testing::TestWithParam<WindowSize> {
 protected:
  void OpenRules() { OpenFromTitle("シングル"); }
  void OpenSettings() { OpenFromTitle("設定"); }
  void Screenshot(std::string_view name) { ScreenshotOnce(app, GetParam(), name); }

  Driver app{{.window = GetParam()}};

 private:
  void OpenFromTitle(std::string_view entry) {
    ReachQuietTitle(app);
    app.TapAndSettle(entry);
  }
};

INSTANTIATE_TEST_SUITE_P(Windows, RulesAndSettingsJourney, BothLayouts(),
                         [](const auto& info) { return WindowName(info.param); });

TEST_P(RulesAndSettingsJourney, TurnsThroughAllSixPages) {
  OpenRules();
  Screenshot("rules");
  for (const char* title : {"Ｍｙルール２", "Ｍｙルール３", "オンライン序盤ルール",
                            "オンライン中盤ルール", "オンライン終盤ルール", "Ｍｙルール１"}) {
    app.TapAndSettle("次へ");
    EXPECT_TRUE(app.Sees(title)) << title;
    // The reset tile goes with the player's own pages: on Ｍｙルール２ both texts must show, on
    // オンライン序盤ルール neither.
    EXPECT_EQ(app.Sees("初期化"), app.Sees("Ｍｙルール")) << title;
  }
}

TEST_P(RulesAndSettingsJourney, AnEditedSlotSurvivesARestartUntilItIsReset) {
  OpenRules();
  // Edits the second slot rather than the first, so that the restart also has to bring back which
  // page was chosen.
  app.TapAndSettle("次へ");
  app.TapAndSettle("７渡し");
  // ＯＦＦ is the rule's present value; tapping it opens the list that holds 枚数固定, which is stored as
  // 2.
  app.TapAndSettle("ＯＦＦ");
  app.TapAndSettle("枚数固定");

  app.Restart();
  OpenRules();
  EXPECT_TRUE(app.Sees("Ｍｙルール２"));
  app.TapAndSettle("７渡し");
  EXPECT_TRUE(app.Sees("枚数固定"));
  EXPECT_EQ(RuleSettingManager::GetRuleSet(false).Get(RuleType::SevenSend), 2);

  app.TapAndSettle("戻る");
  app.TapAndSettle("初期化");
  EXPECT_TRUE(app.Sees("「ルール2」のルール設定を初期化します"));
  Screenshot("rules_reset");
  app.TapAndSettle("初期化する");
  EXPECT_EQ(RuleSettingManager::GetRuleSet(false), RuleSet::CreateDefaultRuleSet());
}

TEST_P(RulesAndSettingsJourney, EscapeLeadsBackOneStepAtATime) {
  const auto escape = [this] {
    app.PressEscape();
    app.Settle();
  };
  OpenRules();
  app.TapAndSettle("７渡し");
  app.TapAndSettle("ＯＦＦ");
  escape();
  EXPECT_FALSE(app.CanTap("枚数固定")) << "the list of options closed";
  app.TapAndSettle("図解");
  // Each text lies one layer further down: the editor under the help, the tiles under the editor,
  // the title under the tiles. It must be out of reach before its Escape and within reach after
  // it, so an Escape that closes two layers fails on the next text.
  for (const char* beneath : {"図解", "ゲームスタート", "シングル"}) {
    EXPECT_FALSE(app.CanTap(beneath)) << beneath;
    escape();
    EXPECT_TRUE(app.CanTap(beneath)) << beneath;
  }
}

TEST_P(RulesAndSettingsJourney, OnlinePagesCannotBeEdited) {
  OpenRules();
  // Back from the first page wraps round to the last, an online one.
  app.TapAndSettle("前へ");
  Screenshot("rules_online");
  app.TapAndSettle("Joker");
  Screenshot("rules_editor_online");
  for (const char* option : {"ＯＮ", "２枚"}) {
    EXPECT_TRUE(app.Sees(option)) << option;
    EXPECT_FALSE(app.CanTap(option)) << option;
  }
}

TEST_P(RulesAndSettingsJourney, MusicAndCardDesignSurviveARestart) {
  OpenSettings();
  Screenshot("settings");
  app.Tap(app.Find("bgm").Child("button"));
  app.TapAndSettle("カードデザイン");
  for (const char* choice : {"cards/1/thumbnail", "cards/1/back_2"}) {
    // All choices share one name, so the picture tells them apart.
    for (const ui::Node& node : sight::WithName("choice")) {
      if (node.GetText("picture") == choice) app.Tap(node);
    }
  }
  Screenshot("settings_card_design");
  app.TapAndSettle("決定");

  app.Restart();
  OpenSettings();
  EXPECT_EQ(app.Find("bgm").Child("button").GetText("text"), "ＯＦＦ");
  EXPECT_TRUE(SoundManager::Mute::Bgm());
  EXPECT_EQ(SpriteManager::GetCardBackSprite(), "cards/1/back_2");
}

}  // namespace
}  // namespace diraraz
