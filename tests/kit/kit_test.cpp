/*
 * Loads QML contact sheets into a driven window, then taps, types, drags and resizes, and checks
 * what is seen, reported or measured. Each test builds its own Sheet, which bundles the Driver,
 * the screen under test and the Owner that callbacks are registered with. Named screenshots record
 * the look, while behaviour is read through the ui views and sight queries. Callbacks append to
 * locals of the test, so the order of the taps is also the order in which results are compared.
 */
#include <gtest/gtest.h>

#include "platform/ui/quick/item_ref.h"
#include "support/driver.h"
#include "support/sight.h"

namespace diraraz {
namespace {

// Shows one of the contact sheets beside this file.
class Sheet {
 public:
  explicit Sheet(const std::string& name) : view("tests/kit/" + name + ".qml") {}

  // Returns the dialog itself and not the "root" it switches on, so a caller hides it again
  // through Child("root") of the result.
  ui::View Show(std::string_view dialog) const {
    view.Child(dialog).Child("root").SetActive(true);
    return view.Child(dialog);
  }

  // Declared first, so the driver is built before the screen loads and outlives both the screen
  // and the owner.
  Driver app{{.boot = [] {}}};
  ui::Screen view;
  Owner owner;
};

TEST(Kit, ButtonSheet) {
  Sheet sheet("ButtonSheet");
  sheet.app.Screenshot("kit_buttons");
}

TEST(Kit, FormSheet) {
  Sheet sheet("FormSheet");
  sheet.app.Screenshot("kit_form");
}

TEST(Kit, DialogSheet) {
  Sheet sheet("DialogSheet");
  for (const std::string name : {"short", "long", "notice", "page"}) {
    const ui::View dialog = sheet.Show(name);
    sheet.app.Screenshot("kit_dialog_" + name);
    // Hidden before the next turn, or the following screenshot would show two dialogs.
    dialog.Child("root").SetActive(false);
  }
}

TEST(Kit, BackdropFillsAWideWindow) {
  Sheet sheet("ButtonSheet");
  const ui::Screen backdrop("shell/root/WindowBackdrop.qml", ui::Layer::Backdrop);
  sheet.app.Resize(900, 600);
  sheet.app.Screenshot("kit_backdrop");
  EXPECT_EQ(backdrop.Size().x, 900);
}

TEST(Kit, ChoicesAreReportedOnce) {
  Sheet sheet("FormSheet");
  std::vector<int> chosen;
  for (const char* name : {"tabs", "dropdown"}) {
    sheet.view.Dropdown(name).OnChosen(sheet.owner, [&](int index) { chosen.push_back(index); });
  }
  sheet.view.Toggle("toggle").OnToggled(sheet.owner, [&](bool on) { chosen.push_back(on); });

  sheet.view.Dropdown("dropdown").SetOptions({"２人", "３人で遊ぶときの長い選択肢", "４人"});
  sheet.app.Tap("フレンド");
  sheet.app.Tap("４人");
  sheet.app.Screenshot("kit_dropdown");
  sheet.app.Tap("２人");
  sheet.app.Tap("自動パス");

  // The tap on ４人 opens the closed list and so reports nothing: 2 comes from フレンド in the tabs, 0
  // from ２人 as the first option, and 1 from the toggle's true stored as an int. SetOptions adds no
  // entry either.
  EXPECT_EQ(chosen, (std::vector{2, 0, 1}));
  EXPECT_FALSE(sheet.app.Sees("４人"));
}

TEST(Kit, ADropdownListGoesWithAClickBesideItOrWithItsOwner) {
  Sheet sheet("FormSheet");
  sheet.app.Tap("４人");
  sheet.app.TapAt(sheet.view.Child("tabs").CanvasPosition());
  EXPECT_FALSE(sheet.app.Sees("３人"));
  EXPECT_EQ(sheet.view.Dropdown("tabs").Value(), 0);

  sheet.app.Tap("４人");
  // Asserted so that the last check can't pass merely because the list never reopened.
  ASSERT_TRUE(sheet.app.Sees("３人"));
  sheet.view.SetActive(false);
  EXPECT_FALSE(sheet.app.Sees("３人"));
}

// A resize centres the column anew on a canvas of another shape, and an open list goes with it.
TEST(Kit, AnOpenDropdownListStaysByItsOwnerThroughAResize) {
  Sheet sheet("FormSheet");
  sheet.app.Tap("４人");
  const auto box = [](const ui::Node& node) {
    const QQuickItem& item = ui::ItemOf(node);
    return item.mapRectToScene(item.boundingRect());
  };
  for (const WindowSize window : {kWideWindow, kLandscapeWindow, kPortraitWindow}) {
    SCOPED_TRACE(window.width);
    sheet.app.Resize(window.width, window.height);
    sheet.app.Step();
    const QRectF owner = box(sheet.view.Child("dropdown"));
    const QQuickItem& popups = ui::ItemOf(ui::Stage::GetLayer(ui::Layer::Popup));
    const std::vector<ui::Node> options = sight::WithText("３人");
    // The same words may stand elsewhere on the sheet; only a node beneath the popup layer belongs
    // to the open list.
    const auto listed = std::ranges::find_if(
        options, [&](const ui::Node& node) { return popups.isAncestorOf(&ui::ItemOf(node)); });
    ASSERT_NE(listed, options.end());
    const QRectF option = box(*listed);
    // Scene y grows downwards: the option must end below its dropdown and overlap it sideways.
    EXPECT_GT(option.bottom(), owner.bottom());
    EXPECT_LT(option.left(), owner.right());
    EXPECT_GT(option.right(), owner.left());
  }
}

TEST(Kit, FieldsShowCompositionAndKeepToTheirLength) {
  Sheet sheet("FormSheet");
  sheet.app.TapNamed("field");
  sheet.app.Compose("だいふごう");
  EXPECT_FALSE(sheet.app.Sees("名前を入力"));
  sheet.app.Screenshot("kit_composing");
  sheet.app.Type("大富豪");
  EXPECT_EQ(sheet.view.TextField("field").Text(), "大富豪");

  sheet.app.TapNamed("area");
  sheet.app.Type("一行目");
  sheet.app.PressEnter();
  sheet.app.Type("１２３４５６７🃏あふれ");
  // Three characters, the line break and seven digits make 11 UTF-16 units. The card needs two
  // more as a surrogate pair, and it is dropped whole, never halved, along with the words after
  // it.
  EXPECT_EQ(sheet.view.TextField("area").Text(), "一行目\n１２３４５６７");
}

TEST(Kit, AClickBesideAFieldEndsItsEditing) {
  Sheet sheet("FormSheet");
  std::string ended;
  for (const char* name : {"field", "area"}) {
    const ui::TextField field = sheet.view.TextField(name);
    field.OnEndEdit(sheet.owner, [&](const std::string& text) { ended += text + ";"; });
    field.Focus();
    sheet.app.Type(name);
    sheet.app.Tap("自動パス");
  }
  EXPECT_EQ(ended, "field;area;");
}

TEST(Kit, OnlyAModalDialogBlocksWhatIsBeneath) {
  Sheet sheet("DialogSheet");
  int clicks = 0;
  const ui::Button beneath = sheet.view.Button("beneath");
  beneath.OnClick(sheet.owner, [&] { ++clicks; });

  // A notice lets the tap through to the button, so the count reaches 1; the dialog shown next
  // must keep it there.
  sheet.Show("notice").Set("blocked", true);
  sheet.app.TapAt(beneath.CanvasPosition());
  EXPECT_EQ(clicks, 1);

  sheet.Show("short");
  sheet.app.TapAt(beneath.CanvasPosition());
  EXPECT_EQ(clicks, 1);
}

TEST(Kit, ALongDialogScrollsWithinTheCanvas) {
  Sheet sheet("DialogSheet");
  const ui::ScrollView scroll = sheet.Show("long").ScrollView("scroll");
  EXPECT_TRUE(sheet.app.CanTap("決定"));
  sheet.app.Drag({-100, -200}, {-100, 100});
  EXPECT_GT(scroll.Offset(), 100);
}

}  // namespace
}  // namespace diraraz
