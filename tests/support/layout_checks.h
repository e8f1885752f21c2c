// Where a screen's controls lie in a window: on the canvas, clear of each other, and across how
// much of the window's width.
//
//   ExpectLaidOut({"single", "online", "friend"});
//   EXPECT_GE(WidthShare({"userName", "stampShopButton"}), 0.6);
#pragma once

#include <initializer_list>
#include <string_view>

#include <QRectF>

#include "platform/ui/node.h"

namespace diraraz {

// What an item and all under it draw, in the window's pixels.
QRectF DrawnBox(const ui::Node& node);

// Each named item (the topmost shown of that name) lies whole in the window, and none of them
// draws over another.
void ExpectLaidOut(std::initializer_list<std::string_view> names);

// How much of the window's width the named items span together, from 0 to 1.
double WidthShare(std::initializer_list<std::string_view> names);

}  // namespace diraraz
