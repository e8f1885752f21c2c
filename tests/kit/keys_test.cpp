/*
 * Checks how the keyboard works the controls of small QML sheets: Tab moves a ring, Enter and
 * Space press, and letters act as shortcuts. The fixture's buttons append their names to one list,
 * which grows through a test, so each expectation covers all presses so far. The tests of text
 * fields and of scrolling load sheets of their own and ask for the focus directly.
 */
#include "platform/ui/keys.h"

#include <gmock/gmock.h>

#include "support/driver.h"
#include "support/sight.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Keys : public testing::Test, public Owner {
 protected:
  Keys() {
    for (const char* name :
         {"first", "off", "second", "main", "hidden", "lowerNo", "lowerYes", "upperOk"}) {
      // The lambda keeps only the pointer to the name, which stays valid because string literals
      // last as long as the program. The toggle is not recorded; its own state is checked instead.
      view.Button(name).OnClick(*this, [this, name] { pressed.emplace_back(name); });
    }
  }

  // Nothing here closes a dialog, so one opened later in a test joins those already open.
  void Open(const char* dialog) const { view.Child(dialog).Child("root").SetActive(true); }

  // Empty both when nothing has the focus and when the focused control shows no ring.
  std::string Ringed() const {
    const ui::Node focus = ui::Keys::Focus();
    return focus && focus.GetBool("keyFocus") ? sight::NameOf(focus) : "";
  }

  // The names of the controls that the ring stops at, from one Tab to the next.
  std::vector<std::string> Tour(const char* key, int stops) {
    std::vector<std::string> names;
    for (int i = 0; i < stops; ++i) {
      // The key goes first, so a tour leaves out the control where it starts.
      app.PressKeys(key);
      names.push_back(Ringed());
    }
    return names;
  }

  // Declared before the view, so the app exists before the sheet loads and outlasts it.
  Driver app{{.boot = [] {}}};
  ui::Screen view{"tests/kit/KeySheet.qml"};
  std::vector<std::string> pressed;
};

TEST_F(Keys, TabRingsWhatThePointerCanReachInReadingOrderAndEnterOrSpacePressesIt) {
  // The disabled and the hidden button are passed over, and the fifth Tab wraps round to the
  // start.
  EXPECT_THAT(Tour("Tab", 5), ElementsAre("first", "second", "main", "toggle", "first"));
  EXPECT_THAT(Tour("Shift+Tab", 2), ElementsAre("toggle", "main"));
  app.Screenshot("kit_focus_ring");

  // The tours ended on "main", so one step back rings "second", which both keys press. Two Tabs
  // then pass "main" and reach the toggle.
  app.PressKeys("Shift+Tab Return Space");
  EXPECT_THAT(pressed, ElementsAre("second", "second")) << "the ringed button, not the main one";
  app.PressKeys("Tab Tab Space");
  EXPECT_TRUE(view.Toggle("toggle").IsOn());

  app.TapAt({0, -300});
  EXPECT_EQ(Ringed(), "") << "the pointer takes the ring away";
}

TEST_F(Keys, EnterPressesTheMainButtonOfTheDialogInFrontAndNothingBehindIt) {
  app.PressEnter();
  Open("lower");
  app.PressEnter();
  Open("upper");
  EXPECT_THAT(Tour("Tab", 2), ElementsAre("upperOk", "upperOk"));
  app.Screenshot("kit_focus_ring_dialog");
  app.PressKeys("Shift+Tab");
  view.Child("upper").Set("blocked", true);
  // With the front dialog blocked, the keys must not fall through to the lower dialog or the sheet
  // either: the list stays at two names.
  app.PressKeys("Return Space");
  EXPECT_THAT(pressed, ElementsAre("main", "lowerYes")) << "a dialog that animates takes no key";

  view.Child("upper").Set("blocked", false);
  app.PressKeys("Return");
  EXPECT_THAT(pressed, ElementsAre("main", "lowerYes", "upperOk"));
}

TEST_F(Keys, ALetterPressesOnlyAButtonThatThePointerCouldPress) {
  // P and p both press "second", so case does not matter.
  app.PressKeys("D H P p");
  EXPECT_THAT(pressed, ElementsAre("second", "second")) << "neither the disabled nor the hidden";
  Open("lower");
  app.PressKeys("P");
  EXPECT_THAT(pressed, ElementsAre("second", "second")) << "a dialog covers it";
  // The lower dialog is still open, and Escape does not press its "lowerNo".
  app.PressKeys("Ctrl+P Escape");
  EXPECT_THAT(pressed, ElementsAre("second", "second"));
}

TEST(KeysAndFields, TabGoesFromAFieldToTheNextFieldOrControlAndKeepsTheText) {
  Driver app{{.boot = [] {}}};
  const ui::Screen view{"tests/kit/FormSheet.qml"};
  const ui::TextField field = view.TextField("field");
  app.Tap(field);
  app.Type("大富豪");
  app.PressKeys("Tab");
  EXPECT_TRUE(sight::IsEditing()) << "the field beside it";
  EXPECT_FALSE(field.GetBool("activeFocus"));

  // The first step returns to the field where the text was typed, the second leaves it for the
  // control before it.
  app.PressKeys("Shift+Tab Shift+Tab");
  EXPECT_FALSE(sight::IsEditing());
  ASSERT_TRUE(ui::Keys::Focus());
  EXPECT_EQ(ui::Keys::Focus().GetText("text"), "ＯＦＦ");
  app.PressKeys("Tab");
  EXPECT_TRUE(field.GetBool("activeFocus"));
  // A field being edited holds the input focus itself, while the ring's focus is empty.
  EXPECT_FALSE(ui::Keys::Focus());
  EXPECT_EQ(field.Text(), "大富豪");
}

// Tab walks a view that scrolls through every one of its controls, scrolling each into sight, and
// leaves it only past its last one; a list that builds only the rows in sight is walked the same.
TEST(KeysAndScrolling, TabScrollsEveryControlOfAViewIntoSightBeforeItLeavesTheView) {
  Driver app{{.boot = [] {}}};
  const ui::Screen view{"tests/kit/ScrollSheet.qml"};
  std::vector<std::string> tour;
  // One control above, 12 items, 60 rows, then the one below and the wrap to the top: 75 stops.
  for (int i = 0; i < 1 + 12 + 60 + 2; ++i) {
    app.PressKeys("Tab");
    const ui::Node focus = ui::Keys::Focus();
    ASSERT_TRUE(focus);
    EXPECT_TRUE(ui::Keys::ReachPoint(focus)) << sight::NameOf(focus) << " is out of sight";
    tour.push_back(sight::NameOf(focus));
  }
  std::vector<std::string> expected{"above"};
  for (int i = 0; i < 12; ++i) expected.push_back("item" + std::to_string(i));
  for (int i = 0; i < 60; ++i) expected.push_back("row" + std::to_string(i));
  expected.insert(expected.end(), {"below", "above"});
  EXPECT_EQ(tour, expected);

  // From "above" the three steps back are "below", "row59" and "row58", so the list is entered at
  // its end.
  app.PressKeys("Shift+Tab Shift+Tab Shift+Tab");
  EXPECT_EQ(sight::NameOf(ui::Keys::Focus()), "row58") << "back through the list from below";
}

}  // namespace
}  // namespace diraraz
