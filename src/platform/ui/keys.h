// The desktop's keys. Each does at most what the pointer could do at that moment: a key presses a
// control with a click at a point where a press would reach it, so a control that is hidden,
// disabled, covered by a dialog or blocked while one animates stays as it is.
//
// - Tab and Shift+Tab move the focus ring through the controls that the pointer can reach, in
//   reading order. A control shows the ring itself, from its `keyFocus` property. A text field
//   among them takes Qt's focus instead, and what it holds is kept when Tab moves on. From a
//   control in a view that scrolls, the ring goes on through the view's other controls, scrolling
//   each into sight as the wheel would, before it leaves the view.
// - Enter and Space press the control that has the ring. Without one, Enter presses the topmost
//   control whose `shortcut` is "Return", which the kit gives every `primary` button, and a letter
//   presses the topmost one whose shortcut it is.
// - Escape is the back key, `App::BackPressed`.
// - Left and Right, and Space while no control has the ring, are the screen's: `Pressed`.
//
// A text field or anything else that has Qt's focus hears the keys other than Tab first.
#pragma once

#include <optional>

#include "platform/scene/signal.h"
#include "platform/ui/node.h"

namespace diraraz::ui {

enum class Key { Left, Right, Space };

class Keys {
 public:
  static Signal<Key>& Pressed();

  // The item with the ring: a control that Tab has reached, or an item that a screen has given it.
  // A press of the pointer, or a turn of its wheel, takes the ring away.
  static Node Focus();
  // The item must declare `keyFocus`. An empty handle takes the ring away.
  static void SetFocus(const Node& item);

  // A canvas position where a press would reach the item or something inside it.
  static std::optional<Vec2> ReachPoint(const Node& item);

  // Clicks there as the pointer would. False, and nothing happens, when no press reaches the item.
  static bool Click(const Node& item);
};

}  // namespace diraraz::ui
