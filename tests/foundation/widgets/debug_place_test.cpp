/*
 * Fills a slot on a screen with debug controls, and checks that this happens only while the debug
 * switch is on. The fixture registers a factory for its own host type; filling the slot runs that
 * factory, which counts its calls in the host and builds a small screen inside the slot.
 */
#include "foundation/widgets/debug_place.h"

#include <gmock/gmock.h>

#include "foundation/settings/debug_switch.h"
#include "support/driver.h"

namespace diraraz {
namespace {

struct Host {
  int fills = 0;
};

struct Filling : DebugControls {
  explicit Filling(const ui::Node& place)
      : view("tests/foundation/widgets/SlotFilling.qml", place) {}
  ui::Screen view;
};

class DebugPlaceTest : public testing::Test {
 protected:
  DebugPlaceTest() {
    DebugPlace<Host>::Register([](ui::Node place, Host& host) {
      ++host.fills;
      return std::make_unique<Filling>(place);
    });
  }

  // The order matters: the driver must exist before a screen is built, and the slot is looked up
  // in that screen.
  Driver app_{{.boot = [] {}}};
  ui::Screen view_{"tests/foundation/widgets/Widgets.qml"};
  ui::Node place_ = view_.Child("slot");
  Host host_;
};

TEST_F(DebugPlaceTest, StaysEmptyAndHiddenWithoutTheSwitch) {
  EXPECT_EQ(DebugPlace<Host>::Fill(place_, host_), nullptr);
  // The factory is not even run, so nothing is built and then hidden.
  EXPECT_EQ(host_.fills, 0);
  EXPECT_FALSE(place_.IsActive());
  EXPECT_THAT(DebugObject::MarkedHidden(), testing::Contains(place_));
}

#ifdef DIRARAZ_DEBUG_TOOLS
TEST_F(DebugPlaceTest, FillsThePlaceAsItsScreenIsBuiltWithTheSwitchOn) {
  DebugSwitch::Set(true);
  // The caller owns the controls, and the filling's screen lives inside them, so they are kept
  // until the checks are done.
  const std::unique_ptr<DebugControls> controls = DebugPlace<Host>::Fill(place_, host_);
  ASSERT_NE(controls, nullptr);
  EXPECT_EQ(host_.fills, 1);
  EXPECT_TRUE(place_.IsActive());
  EXPECT_EQ(place_.GetFloat("implicitWidth"), 120) << "the place takes the size of its filling";
  EXPECT_THAT(DebugObject::MarkedHidden(), testing::Not(testing::Contains(place_)));

  // A screen built after the switch is turned off has no controls.
  DebugSwitch::Set(false);
  EXPECT_EQ(DebugPlace<Host>::Fill(view_.Child("column"), host_), nullptr);
  EXPECT_EQ(host_.fills, 1);
}
#endif

}  // namespace
}  // namespace diraraz
