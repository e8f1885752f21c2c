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

// A frame of the window manager's as many draw it: a title bar and thin sides.
constexpr QMargins kFrame(4, 30, 4, 4);

TEST(WindowPlace, TheFirstStartOpensAbout1280By800OrTheLargest16By10ThatFits) {
  const QSize minimum = ui::Window::MinimumSize();
  EXPECT_EQ(minimum, QSize(405, 720));
  struct Case {
    QRect available;
    QMargins frame;
    QRect opened;
  };
  for (const auto& [available, frame, opened] : {
           Case{{0, 0, 1920, 1040}, {}, {320, 120, 1280, 800}},
           Case{{1920, 30, 3840, 2130}, {}, {3200, 695, 1280, 800}},
           Case{{0, 0, 1366, 728}, {}, {101, 0, 1164, 728}},
           // The frame is centred, and its title bar is on the screen.
           Case{{0, 0, 1920, 1040}, kFrame, {320, 133, 1280, 800}},
           // A laptop's screen: the frame fills its height.
           Case{{0, 0, 1366, 768}, kFrame, {96, 30, 1174, 734}},
           // Panels at the left and at the top.
           Case{{48, 27, 1872, 1053}, {0, 37, 0, 0}, {344, 172, 1280, 800}},
           // The least height still holds, and the title bar stays on the screen.
           Case{{0, 0, 1024, 600}, {}, {32, 0, 960, 720}},
           Case{{0, 0, 1024, 600}, kFrame, {59, 30, 905, 720}},
           Case{{0, 0, 1366, 736}, kFrame, {121, 30, 1123, 720}},
       }) {
    EXPECT_EQ(ui::FirstPlace(available, frame, minimum), opened)
        << available.width() << " × " << available.height() << ", frame top " << frame.top();
  }
}

TEST(WindowPlace, AKeptWindowIsBroughtOntoTheScreenItOpensOnFrameAndAll) {
  const QSize minimum = ui::Window::MinimumSize();
  const QRect screen(0, 0, 1920, 1080);
  const QRect abovePanel(0, 0, 1920, 1040);
  struct Case {
    QRect kept, available;
    QMargins frame;
    QRect opened;
  };
  for (const auto& [kept, available, frame, opened] : {
           Case{{100, 50, 1500, 900}, screen, {}, {100, 50, 1500, 900}},
           Case{{2600, 1300, 2560, 1440}, screen, {}, {0, 0, 1920, 1080}},
           Case{{1700, -200, 800, 900}, screen, {}, {1120, 0, 800, 900}},
           Case{{-3000, 400, 200, 200}, screen, {}, {0, 360, 405, 720}},
           Case{{100, 50, 1500, 900}, abovePanel, kFrame, {100, 50, 1500, 900}},
           Case{{100, 0, 1500, 900}, abovePanel, kFrame, {100, 30, 1500, 900}},
           Case{{100, 300, 1500, 900}, abovePanel, kFrame, {100, 136, 1500, 900}},
           Case{{2600, 1300, 2560, 1440}, abovePanel, kFrame, {4, 30, 1912, 1006}},
           Case{{1700, -200, 800, 900}, abovePanel, kFrame, {1116, 30, 800, 900}},
           Case{{-3000, 400, 200, 200}, abovePanel, kFrame, {4, 316, 405, 720}},
       }) {
    EXPECT_EQ(ui::OntoScreen(kept, available, frame, minimum), opened)
        << kept.x() << ", " << kept.y() << ", frame top " << frame.top();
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
  EXPECT_EQ(TheWindow().Place().geometry, QRect(100, 50, 1500, 900));
  EXPECT_TRUE(TheWindow().Place().maximised);
}

TEST(Window, AWindowLeftOnAScreenThatIsGoneOpensOnThisOne) {
  Driver app({.window = kPlacedByApp});
  TheWindow().setGeometry(2600, 1300, 1500, 900);
  app.Step();
  app.Restart();
  // The window opens with its whole frame on the screen, as the last run saw the frame.
  const QMargins frame = TheWindow().frameMargins();
  ASSERT_FALSE(frame.isNull()) << "the platform draws a frame round the window";
  EXPECT_EQ(TheWindow().Place().frame, frame);
  EXPECT_EQ(TheWindow().geometry(), QRect(420 - frame.right(), 180 - frame.bottom(), 1500, 900));
}

// In a wide window the title and a list screen stand on a ground that fills the window, and every
// control and text stays whole and in sight.
TEST(WideWindow, TheTitleAndTheSettingsStayInSightOnAFilledGround) {
  Driver app({.window = kWideWindow});
  const QRectF window(0, 0, 1920, 1080);
  ASSERT_TRUE(ui::Stage::Landscape());
  const auto check = [&](std::string_view screen) {
    SCOPED_TRACE(screen);
    app.CheckTexts();
    const std::vector<ui::Node> controls = sight::Controls();
    ASSERT_FALSE(controls.empty());
    // Across: a list may hold more rows below than the window shows.
    for (const ui::Node& control : controls) {
      const QRectF box = InWindow(control);
      EXPECT_TRUE(box.left() > window.left() - 1 && box.right() < window.right() + 1)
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
