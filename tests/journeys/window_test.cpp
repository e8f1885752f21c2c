// The desktop window: where it opens, what it keeps for the next run, and the screens in a wide
// one.
#include "platform/ui/quick/window.h"

#include <gmock/gmock.h>

#include "foundation/rules/rule_setting_manager.h"
#include "platform/ui/quick/item_ref.h"
#include "support/sight.h"
#include "support/title.h"

namespace diraraz {
namespace {

ui::Window& TheWindow() { return ui::Window::Current(); }

QRectF InWindow(const ui::Node& node) {
  const QQuickItem& item = ui::ItemOf(node);
  return item.mapRectToScene(item.boundingRect());
}

TEST(WindowPlace, TheFirstStartOpensAbout1280By800OrTheLargest16By10ThatFits) {
  const QSize minimum = ui::Window::MinimumSize();
  EXPECT_EQ(minimum, QSize(405, 720));
  struct Case {
    QRect available, opened;
  };
  for (const auto& [available, opened] : {
           Case{{0, 0, 1920, 1040}, {320, 120, 1280, 800}},
           Case{{1920, 30, 3840, 2130}, {3200, 695, 1280, 800}},
           Case{{0, 0, 1366, 728}, {101, 0, 1164, 728}},
           Case{{0, 0, 1024, 600}, {32, -60, 960, 720}},  // the least height still holds
       }) {
    EXPECT_EQ(ui::FirstPlace(available, minimum), opened) << available.width();
  }
}

TEST(WindowPlace, AKeptWindowIsBroughtOntoTheScreenItOpensOn) {
  const QSize minimum = ui::Window::MinimumSize();
  const QRect screen(0, 0, 1920, 1080);
  struct Case {
    QRect kept, opened;
  };
  for (const auto& [kept, opened] : {
           Case{{100, 50, 1500, 900}, {100, 50, 1500, 900}},
           Case{{2600, 1300, 2560, 1440}, {0, 0, 1920, 1080}},
           Case{{1700, -200, 800, 900}, {1120, 0, 800, 900}},
           Case{{-3000, 400, 200, 200}, {0, 360, 405, 720}},
       }) {
    EXPECT_EQ(ui::OntoScreen(kept, screen, minimum), opened) << kept.x();
  }
}

TEST(Window, ComesBackAtItsSizePlaceAndStateAfterARestart) {
  Driver app({.window = kPlacedByApp});
  EXPECT_EQ(TheWindow().geometry(), QRect(320, 140, 1280, 800));
  EXPECT_TRUE(ui::Stage::Landscape());

  TheWindow().setGeometry(100, 50, 1500, 900);
  app.Step();
  app.Restart();
  EXPECT_EQ(TheWindow().geometry(), QRect(100, 50, 1500, 900));

  TheWindow().showMaximized();
  app.Step();
  app.Restart();
  EXPECT_TRUE(TheWindow().windowStates().testFlag(Qt::WindowMaximized));
  EXPECT_EQ(TheWindow().Place(), (ui::WindowPlace{{100, 50, 1500, 900}, true}));
}

TEST(Window, AWindowLeftOnAScreenThatIsGoneOpensOnThisOne) {
  Driver app({.window = kPlacedByApp});
  TheWindow().setGeometry(2600, 1300, 1500, 900);
  app.Step();
  app.Restart();
  EXPECT_EQ(TheWindow().geometry(), QRect(420, 180, 1500, 900));
}

// In a wide window the title and a list screen keep their column in the middle, on a ground that
// fills the window, and every control and text stays whole and in sight.
TEST(WideWindow, TheTitleAndTheSettingsStandInTheMiddleOnAFilledGround) {
  Driver app({.window = kWideWindow});
  const double scale = 1080.0 / kCanvasSize.y;
  const QRectF column((1920 - kCanvasSize.x * scale) / 2, 0, kCanvasSize.x * scale, 1080);
  ASSERT_TRUE(ui::Stage::Landscape());
  const auto check = [&](std::string_view screen) {
    SCOPED_TRACE(screen);
    app.CheckTexts();
    const std::vector<ui::Node> controls = sight::Controls();
    ASSERT_FALSE(controls.empty());
    // Across: a list may hold more rows below than the window shows.
    for (const ui::Node& control : controls) {
      const QRectF box = InWindow(control);
      EXPECT_TRUE(box.left() > column.left() - 1 && box.right() < column.right() + 1)
          << sight::NameOf(control);
    }
    bool filled = false;
    for (QQuickItem* item :
         ui::ItemOf(ui::Stage::GetLayer(ui::Layer::Scene)).findChildren<QQuickItem*>()) {
      if (item->property("name").toString() != "backgrounds/menu" || !item->isVisible()) continue;
      filled |= item->mapRectToScene(item->boundingRect()).contains(QRectF(0, 0, 1920, 1080));
    }
    EXPECT_TRUE(filled);
    app.Screenshot(fmt::format("wide_{}", screen));
  };
  ReachQuietTitle(app);
  check("title");
  app.TapAndSettle("設定");
  check("settings");
}

// A resize mid-scene changes the shape of the canvas, and nothing that is open or chosen on it.
TEST(WideWindow, AResizeToLandscapeAndBackKeepsWhatIsOpen) {
  Driver app;
  ReachQuietTitle(app);
  app.TapAndSettle("シングル");
  app.TapAndSettle("次へ");
  ASSERT_TRUE(app.Sees("Ｍｙルール２"));
  app.TapAndSettle("７渡し");
  app.TapAndSettle("ＯＦＦ");
  app.Resize(kWideWindow.width, kWideWindow.height);
  EXPECT_TRUE(ui::Stage::Landscape());
  app.TapAndSettle("枚数固定");
  app.Resize(kPortraitWindow.width, kPortraitWindow.height);
  EXPECT_FALSE(ui::Stage::Landscape());
  EXPECT_EQ(RuleSettingManager::GetRuleSet(false).Get(RuleType::SevenSend), 2);
  app.TapAndSettle("戻る");
  EXPECT_TRUE(app.Sees("Ｍｙルール２"));
}

}  // namespace
}  // namespace diraraz
