// The rules screens in a landscape window: every tile of a page at once beside the page and the
// rules it plays with, the editor's list beside the explanation of a rule, and the same over the
// card table.
#include <algorithm>

#include <QQuickItem>
#include <gtest/gtest.h>

#include "foundation/rules/rule_catalogue.h"
#include "platform/ui/keys.h"
#include "platform/ui/quick/item_ref.h"
#include "platform/ui/stage.h"
#include "support/layout_checks.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/table_windows.h"
#include "support/title.h"

namespace diraraz {
namespace {

// Landscape windows only a little wider than tall, whose canvas is 1000 and 840 units wide.
constexpr WindowSize kNarrowWindow{1000, 800};
constexpr WindowSize kSquarishWindow{840, 800};
// At 1920 × 1080 and 1280 × 720 alike the canvas is about 1422 units wide.
constexpr double kLeastShare = 0.6;

// The tiles of the page in sight, in the order they are laid.
std::vector<ui::Node> TilesInSight(const Driver& app) {
  std::vector<ui::Node> tiles;
  for (const QQuickItem* page : ui::ItemOf(app.Find("strip")).childItems()) {
    if (!page->isVisible()) continue;
    for (QQuickItem* tile : page->childItems()) {
      if (tile->isVisible()) tiles.push_back(ui::NodeOf(tile));
    }
  }
  return tiles;
}

// Six tiles a row where their names fit so, else three as in a tall window.
std::size_t TilesARow(WindowSize window) { return window.width >= kNarrowWindow.width ? 6 : 3; }

std::vector<ui::Node> Named(const Driver& app, std::initializer_list<const char*> names) {
  std::vector<ui::Node> nodes;
  for (const char* name : names) nodes.push_back(app.Find(name));
  return nodes;
}

std::vector<ui::Node> Joined(std::vector<ui::Node> a, const std::vector<ui::Node>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class RulesLayout : public testing::TestWithParam<WindowSize> {
 protected:
  void OpenRules() {
    ReachQuietTitle(app);
    app.TapAndSettle("シングル");
  }

  // The editor's row of the rule with this name.
  ui::View Row(std::string_view name) {
    for (const ui::Node& node : sight::WithText(name)) {
      if (ui::View(node).Has("dropdown")) return ui::View(node);
    }
    throw std::runtime_error("No such row: " + std::string(name));
  }

  Driver app{{.window = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Windows, RulesLayout,
                         testing::Values(kLandscapeWindow, kNarrowWindow, kSquarishWindow),
                         [](const auto& info) { return WindowName(info.param); });

TEST_P(RulesLayout, EveryTileOfAPageStandsBesideThePageAndItsRules) {
  OpenRules();
  const std::vector<ui::Node> tiles = TilesInSight(app);
  ASSERT_EQ(tiles.size(), RulePackList().size()) << "every category and the reset, on one page";
  const std::vector<ui::Node> pane =
      Named(app, {"previous", "pageText", "next", "inForce", "play"});
  ExpectLaidOut(Joined(tiles, pane));
  ExpectPressable(Joined(tiles, Named(app, {"previous", "next", "play"})));
  EXPECT_GE(WidthShare(Joined(tiles, pane)), kLeastShare);
  const std::size_t perRow = TilesARow(GetParam());
  EXPECT_EQ(DrawnBox(tiles[0]).top(), DrawnBox(tiles[perRow - 1]).top());
  EXPECT_LT(DrawnBox(tiles[perRow - 1]).bottom(), DrawnBox(tiles[perRow]).top());
  app.CheckTexts();

  // The pane lists what the page plays with, and follows an edit.
  EXPECT_TRUE(app.Sees("ゲーム進行 ＞ スタート"));
  EXPECT_FALSE(app.Sees("枚数固定"));
  app.TapAndSettle("７渡し");
  app.TapAndSettle("ＯＦＦ");
  app.TapAndSettle("枚数固定");
  app.TapAndSettle("戻る");
  EXPECT_TRUE(app.Sees("枚数固定")) << "the edited rule, beside the tiles";
  app.TapAndSettle("次へ");
  EXPECT_FALSE(app.Sees("枚数固定")) << "the next page's rules";
  ExpectPressable(TilesInSight(app));
}

// The ring walks the tiles row by row, as they read.
TEST_P(RulesLayout, TheRingReadsTheTilesRowByRow) {
  OpenRules();
  const auto ringed = [] {
    const ui::Node focus = ui::Keys::Focus();
    return focus ? focus.GetText("text") : std::string();
  };
  app.WaitUntil([&] {
    app.PressKeys("Tab");
    return ringed() == GetRuleCategoryName(0);
  });
  for (int category = 1; category <= kRuleCategoryCount; ++category) {
    app.PressKeys("Tab");
    EXPECT_EQ(ringed(), GetRuleCategoryName(category));
  }
  app.PressKeys("Tab");
  EXPECT_EQ(ringed(), "ゲームスタート");
  app.PressEscape();
  app.Settle();
  EXPECT_TRUE(app.CanTap("シングル")) << "Escape leaves the rules";
}

TEST_P(RulesLayout, ResizingLaysTheTilesAnewAtOnce) {
  OpenRules();
  app.Resize(kPortraitWindow.width, kPortraitWindow.height);
  std::vector<ui::Node> tiles = TilesInSight(app);
  ASSERT_EQ(tiles.size(), RulePackList().size());
  EXPECT_LT(DrawnBox(tiles[2]).bottom(), DrawnBox(tiles[3]).top())
      << "three a row in a tall window";
  EXPECT_FALSE(app.Sees("ゲーム進行 ＞ スタート")) << "no pane beside them";
  ExpectPressable(tiles);

  app.Resize(GetParam().width, GetParam().height);
  tiles = TilesInSight(app);
  const std::size_t perRow = TilesARow(GetParam());
  EXPECT_EQ(DrawnBox(tiles[0]).top(), DrawnBox(tiles[perRow - 1]).top());
  EXPECT_LT(DrawnBox(tiles[perRow - 1]).bottom(), DrawnBox(tiles[perRow]).top());
  EXPECT_TRUE(app.Sees("ゲーム進行 ＞ スタート"));
}

// Beside the list stands the explanation of the rule chosen last, where a tall window opens a
// dialog over the list.
TEST_P(RulesLayout, TheEditorExplainsTheChosenRuleBesideTheList) {
  OpenRules();
  app.TapAndSettle("革命");
  const ui::Label title(app.Find("asideTitle"));
  EXPECT_EQ(title.Text(), "革命") << "the category's first rule with an explanation";

  app.Tap(Row("革命返し").Child("help"));
  app.Settle();
  EXPECT_EQ(title.Text(), "革命返し");
  EXPECT_TRUE(app.Sees("革命返しはできません。"));
  EXPECT_FALSE(app.Sees("閉じる")) << "no dialog over the list";

  const std::vector<ui::Node> parts = Named(app, {"scroll", "aside", "previous", "next"});
  ExpectLaidOut(parts);
  ExpectPressable(Named(app, {"previous", "next", "openRuleHelp"}));
  ExpectPressable({Row("革命返し").Child("help"), Row("革命返し").Child("dropdown")});
  EXPECT_GE(WidthShare(parts), kLeastShare);

  app.TapAndSettle("次へ");
  EXPECT_EQ(title.Text(), "階段") << "the next category's first rule";
  app.PressEscape();
  app.Settle();
  EXPECT_TRUE(app.CanTap("ゲームスタート")) << "Escape leads back to the tiles";
}

// The editor's rows move when the window changes shape, and an open list of options goes with
// its row.
TEST_P(RulesLayout, AnOpenListOfOptionsFollowsItsRowThroughAResize) {
  OpenRules();
  app.TapAndSettle("革命");
  const ui::Node dropdown = Row("革命返し").Child("dropdown");
  app.Tap(dropdown);
  app.Settle();
  for (const WindowSize window : {kPortraitWindow, GetParam()}) {
    SCOPED_TRACE(WindowName(window));
    app.Resize(window.width, window.height);
    app.Step();
    const QQuickItem& popups = ui::ItemOf(ui::Stage::GetLayer(ui::Layer::Popup));
    const std::vector<ui::Node> options = sight::WithText("遅延");
    const auto listed = std::ranges::find_if(
        options, [&](const ui::Node& node) { return popups.isAncestorOf(&ui::ItemOf(node)); });
    ASSERT_NE(listed, options.end());
    const QRectF owner = DrawnBox(dropdown);
    const QRectF option = DrawnBox(*listed);
    EXPECT_LT(option.left(), owner.right());
    EXPECT_GT(option.right(), owner.left());
  }
}

// The illustrated help of a category spreads its topics across the window, two a row.
TEST_P(RulesLayout, TheIllustratedHelpSpreadsAcrossTheWindow) {
  OpenRules();
  app.TapAndSettle("７渡し");
  app.TapAndSettle("図解");
  const std::vector<ui::Node> parts = Named(app, {"scroll", "previous", "next"});
  ExpectLaidOut(parts);
  ExpectPressable(Named(app, {"previous", "next", "close"}));
  EXPECT_GE(WidthShare(parts), kLeastShare);
  const QRectF first =
      DrawnBox(sight::WithText("７を出すと、出した枚数分の手札を次のプレイヤーに渡せ"
                               "ます。いらないカードを手放すチャンスです。")
                   .front());
  const QRectF second =
      DrawnBox(sight::WithText(
                   "出した７の枚数を上限に、渡す枚数を選べます。１枚も渡さなくてもかまいません。")
                   .front());
  EXPECT_EQ(first.top(), second.top()) << "two topics side by side";
  app.PressEscape();
  app.Settle();
  EXPECT_TRUE(app.CanTap("図解")) << "Escape leads back to the editor";
}

// The table's menu opens the rules in force across the table.
TEST(RulesLayoutAtTheTable, TheRulesInForceSpreadOverTheTable) {
  SingleGame game({.window = kLandscapeWindow});
  game.Start();
  game.WaitForTurn();
  game.Choose("ルール確認");
  game.app.Wait(1);
  const std::vector<ui::Node> tiles = TilesInSight(game.app);
  ASSERT_EQ(tiles.size(), RulePackList().size() - 1) << "no reset of the rules in force";
  const std::vector<ui::Node> parts = Joined(tiles, Named(game.app, {"pageText", "inForce"}));
  ExpectLaidOut(parts);
  ExpectPressable(tiles);
  EXPECT_GE(WidthShare(parts), kLeastShare);
  EXPECT_TRUE(game.app.Sees("ゲーム進行 ＞ ラウンド数"));

  game.app.TapAndSettle("革命");
  EXPECT_TRUE(game.app.Sees("（変更できません）"));
  EXPECT_GE(WidthShare(Named(game.app, {"scroll", "aside"})), kLeastShare);
}

}  // namespace
}  // namespace diraraz
