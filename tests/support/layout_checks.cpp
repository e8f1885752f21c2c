/*
 * Checks where named controls lie by comparing the boxes that they draw in scene coordinates. The
 * overloads that take names find the shown items first and hand them to the overloads that take
 * nodes, which do the measuring. Failures are reported without stopping the test, so one run can
 * list several misplaced controls.
 */
#include "support/layout_checks.h"

#include <string>
#include <vector>

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include "platform/ui/quick/item_ref.h"
#include "support/sight.h"

namespace diraraz {
namespace {

// Unites the boxes of the item and its descendants. A hidden item gives an empty box, which leaves
// a union unchanged.
QRectF DrawnBox(const QQuickItem& item) {
  QRectF box;
  if (!item.isVisible() || item.opacity() <= 0) return box;
  // An item without contents of its own, such as a plain container, adds nothing, but its children
  // still count.
  if (item.flags() & QQuickItem::ItemHasContents) box = item.mapRectToScene(item.boundingRect());
  for (const QQuickItem* child : item.childItems()) box |= DrawnBox(*child);
  // A clipping item, such as a scroll view, shows only what lies within its own box.
  return item.clip() ? box & item.mapRectToScene(item.boundingRect()) : box;
}

// The topmost shown item of each name; a missing one fails the test.
std::vector<ui::Node> Named(std::initializer_list<std::string_view> names) {
  std::vector<ui::Node> nodes;
  for (std::string_view name : names) {
    const std::vector<ui::Node> found = sight::WithName(name);
    if (found.empty()) {
      ADD_FAILURE() << "nothing named " << name << " is shown";
      // The other names are still checked, so callers may get fewer nodes than names, or none.
      continue;
    }
    nodes.push_back(found.front());
  }
  return nodes;
}

QRectF WindowBox(const ui::Node& node) { return QRectF({}, ui::ItemOf(node).window()->size()); }

}  // namespace

QRectF DrawnBox(const ui::Node& node) { return DrawnBox(ui::ItemOf(node)); }

void ExpectLaidOut(std::initializer_list<std::string_view> names) { ExpectLaidOut(Named(names)); }

void ExpectLaidOut(const std::vector<ui::Node>& nodes) {
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const std::string name = sight::NameOf(nodes[i]);
    const QRectF box = DrawnBox(nodes[i]);
    // Rounding may leave a fraction of a pixel past an edge.
    EXPECT_TRUE(WindowBox(nodes[i]).adjusted(-1, -1, 1, 1).contains(box))
        << name << " reaches off the window";
    // Each pair is tried both ways round, because `DrawsOver` compares all that one item draws
    // with only the other's own box: a child that sticks out is noticed from one side alone.
    for (std::size_t j = 0; j < nodes.size(); ++j) {
      if (i != j) {
        EXPECT_FALSE(sight::DrawsOver(nodes[j], nodes[i]))
            << sight::NameOf(nodes[j]) << " lies over " << name;
      }
    }
  }
}

void ExpectCentred(std::initializer_list<std::string_view> names) { ExpectCentred(Named(names)); }

void ExpectCentred(const std::vector<ui::Node>& nodes) {
  if (nodes.empty()) return;
  QRectF span;
  // The items are centred as a group: boxes from 100 to 200 and from 300 to 500 have their middle
  // at 300, which suits a window 600 wide.
  for (const ui::Node& node : nodes) span |= DrawnBox(node);
  // Within the pixel or two that rounding leaves.
  EXPECT_NEAR(span.center().x(), WindowBox(nodes.front()).center().x(), 2)
      << sight::NameOf(nodes.front()) << " stands off the middle";
}

void ExpectUncut(std::initializer_list<std::string_view> names) { ExpectUncut(Named(names)); }

void ExpectUncut(const std::vector<ui::Node>& nodes) {
  for (const ui::Node& node : nodes) {
    const QQuickItem& item = ui::ItemOf(node);
    // Rounding may take a fraction of a unit off.
    EXPECT_GE(item.width() + 0.5, item.implicitWidth()) << sight::NameOf(node) << " is cut short";
  }
}

double WidthShare(std::initializer_list<std::string_view> names) {
  return WidthShare(Named(names));
}

double WidthShare(const std::vector<ui::Node>& nodes) {
  // There is no front node to take the window from when nothing was found.
  if (nodes.empty()) return 0;
  QRectF span;
  for (const ui::Node& node : nodes) span |= DrawnBox(node);
  // Gaps between the items count too: boxes that reach from 40 to 340 in a window 400 wide give
  // 0.75.
  return span.width() / WindowBox(nodes.front()).width();
}

void ExpectPressable(std::initializer_list<std::string_view> names) {
  ExpectPressable(Named(names));
}

void ExpectPressable(const std::vector<ui::Node>& nodes) {
  for (const ui::Node& node : nodes) {
    EXPECT_TRUE(sight::TapPoint(node)) << sight::NameOf(node) << " lies under another";
  }
}

}  // namespace diraraz
