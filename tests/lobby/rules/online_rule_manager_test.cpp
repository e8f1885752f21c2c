/*
 * Checks how a rule set becomes the rows of the online rule viewer and how the viewer shows them.
 * The first tests call GetRuleData directly and compare labels and values. The others boot a small
 * scene holding the viewer, put a room into LobbyState or rules into FriendSettingManager, open
 * the viewer and read the screen. The data must be in place before the viewer opens, and Settle
 * must run before the screen is read.
 */
#include "lobby/rules/online_rule_manager.h"

#include <gmock/gmock.h>

#include "base/string_format.h"
#include "foundation/dialogs/common_dialogs.h"
#include "lobby/friend/friend_setting_manager.h"
#include "lobby/home/fake_lobby_room.h"
#include "session/lobby_state.h"
#include "support/driver.h"
#include "support/layout_checks.h"
#include "support/sight.h"

namespace diraraz {
namespace {

using enum RuleType;
using testing::ElementsAre;
using testing::IsEmpty;

// Each row as "label=value".
std::vector<std::string> Shown(std::vector<Rule> list) {
  std::vector<std::string> shown;
  for (const OnlineRuleRow& row : OnlineRuleManager::GetRuleData(std::move(list))) {
    // The index has to match the row's place among the rows shown, with hidden rules not counted.
    EXPECT_EQ(row.index, std::ssize(shown));
    shown.push_back(OnlineRuleNode::Label(*row.rulePack, *row.ruleData) + "=" +
                    std::string(row.valueString));
  }
  return shown;
}

TEST(OnlineRuleRows, AMasterThatIsOffHidesItsCategoryAndNoMasterIsShown) {
  struct Case {
    std::vector<Rule> list;
    std::vector<std::string> shown;
  };
  // In the first case the master at 0 hides Coupdetat although that is 1; Fall belongs to another
  // category and stays.
  const Case cases[] = {
      {{{RevolutionMaster, 0}, {Coupdetat, 1}, {Fall, 1}}, {"都落ち=ＯＮ"}},
      {{{RevolutionMaster, 1}, {Coupdetat, 1}, {Fall, 1}},
       {"革命 ＞ クーデター=ＯＮ", "都落ち=ＯＮ"}},
      // Without its master a category counts as on; a master's other values do not switch it off.
      {{{Coupdetat, 1}}, {"革命 ＞ クーデター=ＯＮ"}},
      {{{RevolutionMaster, 2}, {Coupdetat, 1}}, {"革命 ＞ クーデター=ＯＮ"}},
      // The first of two masters decides.
      {{{RevolutionMaster, 1}, {RevolutionMaster, 0}, {Coupdetat, 1}}, {"革命 ＞ クーデター=ＯＮ"}},
  };
  for (const Case& c : cases) EXPECT_THAT(Shown(c.list), testing::ElementsAreArray(c.shown));
}

TEST(OnlineRuleRows, OffValuesThatAreNoOptionAndTheComputerStrengthGiveNoRow) {
  // Fall at 0 gives no row, yet Rise in the same category does: Fall is not a master.
  EXPECT_THAT(Shown({{Fall, 0}, {Rise, 1}}), ElementsAre("都落ち ＞ 下剋上=ＯＮ"));
  EXPECT_THAT(Shown({{Fall, 7}, {CPULevel, 2}, {PlayerCount, 4}}), IsEmpty());
  // Only the label "ＯＦＦ" hides a rule, whatever value it stands for: ＯＦＦ of Pass is 1.
  EXPECT_THAT(Shown({{Pass, 1}, {Pass, 0}, {SevenSend, 2}}),
              ElementsAre("７渡し=枚数固定", "ゲーム進行 ＞ パスの制限=ＯＮ"));
}

// The order given matters between rules of one type: RoundMax 5 stays ahead of -1, while Rise,
// given before Fall, moves behind it.
TEST(OnlineRuleRows, RowsFollowTheCatalogueAndKeepRulesOfOneTypeTogether) {
  // A category's name alone labels the rule that is named as the category.
  EXPECT_THAT(Shown({{CPULevel, 1},
                     {RoundMax, 5},
                     {Rise, 1},
                     {PareRevolution, 1},
                     {Fall, 1},
                     {RoundMax, -1}}),
              ElementsAre("革命=ＯＮ", "都落ち=ＯＮ", "都落ち ＞ 下剋上=ＯＮ",
                          "ゲーム進行 ＞ ラウンド数=５", "ゲーム進行 ＞ ラウンド数=エンドレス"));

  // The rule list is a temporary that is gone after this statement, so rulePack and ruleData must
  // point to data that lives longer.
  const std::vector<OnlineRuleRow> rows =
      OnlineRuleManager::GetRuleData(RuleSet::CreateDefaultRuleSet().rules);
  ASSERT_FALSE(rows.empty());
  for (const OnlineRuleRow& row : rows) {
    EXPECT_NE(row.ruleData->ruleType, CPULevel);
    EXPECT_NE(row.ruleData->name, kBatchOnOff);
    EXPECT_NE(row.valueString, "ＯＦＦ");
  }
  EXPECT_TRUE(std::ranges::is_sorted(
      rows, {}, [](const OnlineRuleRow& row) { return row.rulePack->ruleCategory; }));
}

// The scene that the viewer tests boot into; as a Singleton it can be reached once the driver has
// built it. view is declared before viewer, which is built from one of its children.
struct RuleViewerScene : Component, Singleton<RuleViewerScene> {
  RuleViewerScene() : Singleton(this) {}

  ui::Screen view{"tests/lobby/rules/RuleViewerScene.qml"};
  CommonDialogs dialogs;
  OnlineRuleManager viewer{view.Child("ruleViewer")};
};

class OnlineRuleViewerTest : public testing::Test {
 protected:
  static OnlineRuleManager& Viewer() { return RuleViewerScene::Instance()->viewer; }

  // Replaces the whole online data with one active room under RoomType::d. The other slots stay
  // empty.
  static void SetRoom(std::string name, std::string rule) {
    OnlineJson& json = LobbyState::Get().OnlineJsonData.emplace();
    json.infoList.resize(4);
    OnlineJson::OnlineInfo& info = json.infoList[static_cast<int>(RoomType::d)].emplace();
    info.mstRoomDtoList = {
        {.id = 1, .active = 1, .name = std::move(name), .rule = std::move(rule)}};
  }

  // Looked up inside the dialog, as helpDialog has a title of its own.
  std::string Title() const { return ui::Label(app.Find("dialog").Child("title")).Text(); }

  Driver app{{.boot = BootScene<RuleViewerScene>}};
};

TEST_F(OnlineRuleViewerTest, ARoomShowsItsRulesOnOneLineOfTitleAndTheHelpOfARow) {
  // The line break in the name is taken out both in the title and in the note about the room's
  // rules.
  SetRoom("上旬\nルーム", "");
  Viewer().Open(RoomType::d);
  app.Settle();
  app.Screenshot("online_rule_viewer");
  EXPECT_EQ(Title(), "上旬ルーム");
  EXPECT_TRUE(app.Sees("※上旬ルームの専用ルールです\nルールの変更はできません"));
  EXPECT_FALSE(app.Sees("ＣＰＵレベル"));
  const std::vector<OnlineRuleRow> rows =
      OnlineRuleManager::GetRuleData(RuleSet::CreateDefaultRuleSet().rules);
  EXPECT_TRUE(app.Sees(OnlineRuleNode::Label(*rows[0].rulePack, *rows[0].ruleData)));

  // A long explanation scrolls within the screen.
  app.TapAndSettle("革命 ＞ 革命返し");
  app.Screenshot("online_rule_viewer_help");
  // The help is titled with the rule's name alone, without the category that the row puts before
  // it.
  EXPECT_EQ(ui::Label(app.Find("helpDialog").Child("title")).Text(), "革命返し");
  EXPECT_TRUE(app.Sees("革命返しはできません。"));
  app.TapAndSettle("閉じる");
  EXPECT_TRUE(Viewer().IsOpen()) << "back to the rules";
}

// In a landscape window the explanation of the row chosen last stands beside the rows, where a
// tall window opens a dialog over them.
TEST_F(OnlineRuleViewerTest, AWideWindowExplainsTheChosenRowBesideTheRows) {
  app.Resize(kLandscapeWindow.width, kLandscapeWindow.height);
  SetRoom("ルーム", "");
  Viewer().Open(RoomType::d);
  app.Settle();
  const ui::Label aside(app.Find("asideTitle"));
  EXPECT_EQ(aside.Text(), "革命") << "the first row's";

  app.TapAndSettle("革命 ＞ 革命返し");
  EXPECT_EQ(aside.Text(), "革命返し");
  EXPECT_TRUE(app.Sees("革命返しはできません。"));
  EXPECT_TRUE(sight::WithName("helpClose").empty()) << "no dialog over the rows";

  ExpectLaidOut({"scroll", "aside", "footer", "close"});
  ExpectPressable({"close"});
  EXPECT_GE(WidthShare({"scroll", "aside", "footer", "close"}), 0.6);
  // No dialog lies over the rows, so this closes the viewer itself, not an explanation as in the
  // tall window.
  app.TapAndSettle("閉じる");
  EXPECT_FALSE(Viewer().IsOpen());
}

TEST_F(OnlineRuleViewerTest, AFriendGameShowsItsOwnRulesWhateverTheRoom) {
  SetRoom("ルーム", "");
  // The room data sits under d while the viewer opens for a, so the endless rounds come from the
  // friend rules.
  RuleSet rules = RuleSet::CreateDefaultRuleSet();
  rules.Set(RoundMax, kEndlessRoundMax);
  FriendSettingManager::SetCustamRule(StringFormat::Serialize(rules));
  Viewer().Open(RoomType::a);
  app.Settle();
  EXPECT_EQ(Title(), "フレンド対戦");
  EXPECT_TRUE(app.Sees("※フレンド対戦のカスタムルールです"));
  EXPECT_TRUE(app.Sees("エンドレス"));
}

TEST_F(OnlineRuleViewerTest, UnreadableRulesOrNoRoomTypeOpenNothing) {
  app.AllowError("The rules of the room cannot be read");
  app.AllowError("Room.Instance.roomType == null");
  // Text that is no rule set, a serialized empty optional and a default-constructed RuleSet are
  // turned down alike, with one log entry apiece, which makes 3.
  for (const std::string& rule :
       {std::string("not a rule set"), StringFormat::Serialize(std::optional<RuleSet>()),
        StringFormat::Serialize(RuleSet())}) {
    SetRoom("ルーム", rule);
    Viewer().Open(RoomType::d);
    app.Settle();
    EXPECT_FALSE(Viewer().IsOpen());
  }
  EXPECT_EQ(app.TimesLogged("The rules of the room cannot be read"), 3);

  SetRoom("ルーム", "");
  const std::shared_ptr<FakeLobbyRoom> room = FakeLobbyRoom::Install();
  // OpenFromMatching takes the type from the installed room; without one it logs that and leaves
  // the viewer shut.
  Viewer().OpenFromMatching();
  app.Settle();
  EXPECT_FALSE(Viewer().IsOpen());
  EXPECT_EQ(app.TimesLogged("Room.Instance.roomType == null"), 1);

  // Setting the type is the one change, and the same call now opens the viewer.
  room->SetRoomType(RoomType::d);
  Viewer().OpenFromMatching();
  app.Settle();
  EXPECT_TRUE(Viewer().IsOpen());
  EXPECT_EQ(Title(), "ルーム");
}

}  // namespace
}  // namespace diraraz
