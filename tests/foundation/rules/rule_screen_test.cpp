/*
 * Taps through the rules screen as a player would, then checks both the stored rules and what is
 * on display. RulesScene owns the RuleManager and counts the games started from it, and the tests
 * find it through its singleton. Some tests load another scene first, since the screen behaves
 * differently in the title, in the friend lobby and at the table. Rules are kept in slots, one for
 * each page, with a separate one for the score attack, so the tests name the slot that they read.
 */
#include <gtest/gtest.h>

#include "base/string_format.h"
#include "foundation/rules/rule_catalogue.h"
#include "foundation/rules/rule_manager.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/scenes/title_requests.h"
#include "lobby/friend/friend_setting_manager.h"
#include "lobby/limit/limit_util.h"
#include "platform/store/prefs.h"
#include "support/driver.h"
#include "support/sight.h"

namespace diraraz {
namespace {

using namespace RuleSettingManager;
using enum RuleType;

struct RulesScene : Component, Singleton<RulesScene> {
  RulesScene() : Singleton(this) {
    rules.SetToCPU([this] { ++starts; });
    rules.SetToLimit([this] { ++limitStarts; });
  }

  RuleManager rules{ui::Stage::GetLayer(ui::Layer::Scene)};
  int starts = 0;
  int limitStarts = 0;
};

class RuleScreenTest : public testing::Test {
 protected:
  // Looked up anew on each call, because loading a scene makes another RulesScene and a reference
  // kept from before would dangle.
  static RuleManager& Rules() { return RulesScene::Instance()->rules; }

  void EnterScene(const std::string& name) {
    Scenes::Register(name, [] { Scenes::Add<RulesScene>(); });
    Scenes::Load(name);
    // The load needs a frame to take effect before the new scene can be used.
    app.Step();
  }

  void Screenshot(std::string_view name) {
    app.Settle();
    app.Screenshot(name);
  }

  // The editor's row of the rule with this name.
  ui::View Row(std::string_view name) {
    app.Settle();
    for (const ui::Node& node : sight::WithText(name)) {
      // The same name can also be on a tile or in a title, so only a match with a dropdown counts
      // as the editor's row.
      if (ui::View(node).Has("dropdown")) return ui::View(node);
    }
    throw std::runtime_error("No such row: " + std::string(name));
  }

  static std::string SkinOfTile(std::string_view name) {
    return sight::WithText(name).back().GetText("skin");
  }

  Driver app{{.boot = BootScene<RulesScene>}};
};

TEST_F(RuleScreenTest, ChangingARuleSwitchesItsCategoryOn) {
  Rules().OpenRule();
  app.Settle();
  EXPECT_EQ(SkinOfTile("禁止あがり"), "bt_5_1");
  app.Tap("禁止あがり");
  EXPECT_TRUE(Row("２あがり禁止").GetBool("off"));
  Screenshot("rules_editor_off");

  app.Tap(Row("２あがり禁止").Child("dropdown"));
  Screenshot("rules_editor_list");
  app.Tap("きびしい");
  EXPECT_EQ(GetRuleKey(BanStrongCard, 0), 2);
  // Picking an option for one rule has also switched the category's master on.
  EXPECT_EQ(GetRuleKey(BanMaster, 0), 1);
  EXPECT_FALSE(Row("２あがり禁止").GetBool("off"));
  Screenshot("rules_editor");

  app.Tap(Row("捨てたカードを含める").Child("button"));
  EXPECT_EQ(GetRuleKey(BanNotThrow, 0), 1);
  // The row looks off although 1 is stored, so the look of a row can't be told from its value
  // being zero or not.
  EXPECT_TRUE(Row("捨てたカードを含める").GetBool("off"));

  app.TapAndSettle("戻る");
  EXPECT_EQ(SkinOfTile("禁止あがり"), "bt_5_2");
}

TEST_F(RuleScreenTest, OnlyAChangeOnTheFirstPageClearsTheMission) {
  int due = 0;
  Rules().missionCardDue.Subscribe(Owner::App(), [&] { ++due; });
  // Page 1 comes first because the count is never reset: it must still be 0 after that round and 1
  // after page 0.
  for (const int page : {1, 0}) {
    SetRuleIndexKey(page);
    Rules().OpenRule();
    app.Tap("都落ち");
    app.Tap(Row("下剋上").Child("button"));
    app.Tap("戻る");
    app.TapAndSettle("戻る");
    EXPECT_EQ(due, page == 0 ? 1 : 0);
  }
}

TEST_F(RuleScreenTest, ATurnIsIgnoredWhileThePagesSlide) {
  Rules().OpenRule();
  app.Tap("前へ");
  app.Tap("前へ");
  // One turn back from page 0 wraps round to 5. Had the second tap counted as well, this would be
  // 4.
  EXPECT_EQ(GetRuleIndexKey(), 5);
}

TEST_F(RuleScreenTest, TheFirstOpeningRepairsWhatIsStored) {
  // No page 7 exists, and 0 is not an option of Shuffle. Opening the screen puts the page back to
  // 0 and the rule to its default of 2, and logs the bad value once.
  Prefs::SetInt("RuleIndex", 7);
  SetRuleKey(Shuffle, 2, 0);
  Rules().OpenRule();
  app.WaitFor("Ｍｙルール１");
  EXPECT_EQ(Prefs::GetInt("RuleIndex"), 0);
  EXPECT_EQ(GetRuleKey(Shuffle, 2), 2);
  EXPECT_EQ(app.TimesLogged("ruleIndex = 2 Shuffle シャッフル = 0"), 1);

  // The score attack's slot is repaired too when its own screen opens: 9 becomes 0.
  SetRuleKey(BlindCard, 0, 9, false, true);
  Rules().OpenInLimit(true);
  EXPECT_EQ(GetRuleKey(BlindCard, 0, false, true), 0);
}

TEST_F(RuleScreenTest, ComingFromOnlinePlayOpensThatPeriodsRules) {
  TitleRequests::Get().isAutoOpenOnlineRule = true;
  // Periods 1 and 2 lead to pages 4 and 5, the others to page 0. Each 0 follows a 4 or a 5, so it
  // can't be a page left over from the round before.
  for (const auto& [period, page] : {std::pair{1, 4}, {3, 0}, {2, 5}, {-1, 0}}) {
    TitleRequests::Get().lastEntryOnlineRule = period;
    EnterScene("Title");
    Rules().OpenRule();
    EXPECT_EQ(Prefs::GetInt("RuleIndex"), page) << period;
  }
}

TEST_F(RuleScreenTest, TheScoreAttackKeepsItsFixedRules) {
  LimitJson& event = LimitUtil::LimitJsonData().emplace();
  event.eventId = 1;
  event.fixRule = {.rules = {{BoundMaster, 0}, {SevenSend, 2}, {Fall, 1}}};
  LimitUtil::OverwriteFixRule();
  // A chosen page and a pending request for an online page are both set on purpose. The score
  // attack must follow neither, and the chosen page is still 2 at the end.
  SetRuleIndexKey(2);
  TitleRequests::Get().isAutoOpenOnlineRule = true;

  Rules().OpenInLimit(true);
  Screenshot("rules_score_attack");
  EXPECT_FALSE(app.Sees("次へ"));
  // One lock for each rule fixed above.
  EXPECT_EQ(sight::WithName("lockIcon").size(), 3u);

  app.Tap("縛り");
  app.Tap(Row("数しば").Child("button"));
  const ui::View lockedRow = Row(kBatchOnOff);
  app.TapNamed("lock");
  EXPECT_TRUE(lockedRow.Animator("lockAnimator").IsPlaying());
  EXPECT_EQ(GetRuleKey(BoundNumber, 0, false, true), 1);
  // Elsewhere a change switches its category on, but here the master is fixed at 0 and stays so.
  EXPECT_EQ(GetRuleKey(BoundMaster, 0, false, true), 0);
  Screenshot("rules_editor_locked");

  app.Tap("戻る");
  app.Tap("初期化");
  app.Tap("初期化する");
  EXPECT_EQ(GetRuleKey(BoundNumber, 0, false, true), 0);
  // The reset clears the player's own change and keeps the fixed 2.
  EXPECT_EQ(GetRuleKey(SevenSend, 0, false, true), 2);
  EXPECT_EQ(GetRuleIndexKey(), 2);

  app.Tap("ゲームスタート");
  EXPECT_EQ(RulesScene::Instance()->limitStarts, 1);
  EXPECT_EQ(RulesScene::Instance()->starts, 0);
}

TEST_F(RuleScreenTest, TheFriendLobbyOffersNoEndlessGameAndNoPlay) {
  EnterScene("FriendHome");
  Rules().OpenInGame(false);
  app.Tap("ゲーム進行");
  EXPECT_FALSE(app.Sees("ゲームスタート"));
  // The game starts at 3 rounds, so the first tap gives 5 and the next one 3 again, with no
  // endless choice between them.
  for (const int rounds : {5, 3}) {
    app.Tap(Row("ラウンド数").Child("button"));
    EXPECT_EQ(GetRuleKey(RoundMax, 0), rounds);
  }
}

TEST_F(RuleScreenTest, AFriendRoomsRulesAreReadOnly) {
  EnterScene("FriendHome");
  RuleSet room = RuleSet::CreateDefaultRuleSet();
  room.Set(TenThrow, 2);
  // The room's rules arrive as serialized text, and the screen has to show these and not the
  // player's own slots.
  FriendSettingManager::SetCustamRule(StringFormat::Serialize(room));

  Rules().OpenInGame(true);
  Screenshot("rules_read_only");
  EXPECT_FALSE(app.Sees("初期化"));
  app.TapAndSettle("10捨て");
  EXPECT_TRUE(app.Sees("枚数固定"));
  EXPECT_FALSE(app.CanTap("枚数固定"));
}

TEST_F(RuleScreenTest, AtTheTableAnEndlessGameIsNotEndedUnasked) {
  bool endless = false;
  std::string done;
  // The callbacks read the flag by reference, so changing it later changes their answer without
  // setting them again.
  Rules().SetTableActions({.startsAfresh = [&] { return endless; },
                           .isEndlessModeResetCaution = [&] { return endless; },
                           .retry = [&] { done += "retry "; },
                           .restartAfterCaution = [&] { done += "restart"; }});
  Rules().OpenRule();
  app.Tap("もう一度");

  endless = true;
  Rules().OpenRule();
  app.Tap("ゲームスタート");
  Screenshot("rules_restart");
  // The start button has only brought up the caution so far. The restart waits for its
  // confirmation.
  EXPECT_EQ(done, "retry ");
  app.Tap("始める");
  EXPECT_EQ(done, "retry restart");
}

// The driver fails a text that overflows or shows a tag, and a picture that is missing.
TEST_F(RuleScreenTest, EveryExplanationCanBeRead) {
  Rules().OpenRule();
  app.Tap("革命");
  for (const RulePack& pack : RulePackList().first(kRuleCategoryCount)) {
    // A category's master has no explanation, so its row is passed over.
    for (const RuleData& rule : pack.ruleDataArray.subspan(pack.hasMaster ? 1 : 0)) {
      app.Tap(Row(rule.name).Child("help"));
      // Looks for the last line of the help, the one most likely to be cut off. Without a line
      // break rfind gives npos, and adding 1 wraps to 0, so the whole text is looked for.
      EXPECT_TRUE(app.Sees(rule.help.substr(rule.help.rfind('\n') + 1))) << rule.name;
      if (rule.ruleType == ReversalRevolution) Screenshot("rules_explanation");
      app.Tap("閉じる");
    }
    app.Tap("次へ");
  }
  // The turn after the last category leads back to the first.
  EXPECT_TRUE(app.Sees("1/17"));
}

TEST_F(RuleScreenTest, EveryIllustratedPageCanBeRead) {
  Rules().OpenRule();
  app.Tap("ＣＰＵレベル");
  app.Tap("図解");
  for (int page = 0; page < kRuleCategoryCount; ++page) {
    // The page is turned before each check, so the first tap has to lead from where the help opens
    // to category 0.
    app.Tap("次へ");
    EXPECT_EQ(app.Find("title").GetText("text"), GetRuleCategoryName(page));
    Screenshot(fmt::format("rules_help_{:02}", page + 1));
  }
}

}  // namespace
}  // namespace diraraz
