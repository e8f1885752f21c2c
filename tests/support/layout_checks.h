// Where a screen's controls lie in a window: on the canvas, clear of each other, and across how
// much of the window's width.
//
//   ExpectLaidOut({"single", "online", "friend"});
//   EXPECT_GE(WidthShare({"userName", "stampShopButton"}), 0.6);
//   ExpectPressable({"previous", "next"});
//   ExpectCentred({"issueCode"});
//   ExpectUncut({"no", "yes"});
//
// Each check also takes the items themselves, for those that share a name, such as a grid's tiles.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include <QRectF>

#include "platform/ui/node.h"

namespace diraraz {

// What an item and all under it draw, in the window's pixels, as far as clipping lets it show.
QRectF DrawnBox(const ui::Node& node);

// Each named item (the topmost shown of that name) lies whole in the window, and none of them
// draws over another.
void ExpectLaidOut(std::initializer_list<std::string_view> names);
void ExpectLaidOut(const std::vector<ui::Node>& nodes);

// How much of the window's width the named items span together, from 0 to 1.
double WidthShare(std::initializer_list<std::string_view> names);
double WidthShare(const std::vector<ui::Node>& nodes);

// A press reaches each named control where it shows: nothing lies over it.
void ExpectPressable(std::initializer_list<std::string_view> names);
void ExpectPressable(const std::vector<ui::Node>& nodes);

// The named items together stand in the middle of the window across, as a dialog's content does.
void ExpectCentred(std::initializer_list<std::string_view> names);
void ExpectCentred(const std::vector<ui::Node>& nodes);

// Each named control is as wide as its words need, so that none of them is cut or shrunk.
void ExpectUncut(std::initializer_list<std::string_view> names);
void ExpectUncut(const std::vector<ui::Node>& nodes);

}  // namespace diraraz
