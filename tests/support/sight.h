// What a player can see and reach in the window. The driver's eyes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/node.h"

namespace diraraz::sight {

// Every shown text without its markup, also those that are covered or scrolled out of sight.
std::vector<std::string> Texts();

// Shown items, topmost first.
std::vector<ui::Node> WithText(std::string_view text);
std::vector<ui::Node> WithName(std::string_view objectName);

// Shown, enabled controls, also those that are covered or scrolled out of sight.
std::vector<ui::Node> Controls();

std::string NameOf(const ui::Node& node);

// Whether typing would reach a text field.
bool IsEditing();

// A canvas position at which a press reaches the item or the control that it belongs to.
std::optional<Vec2> TapPoint(const ui::Node& node);

// Whether anything that `over` draws, as it is shown now, lies on the box of `under`.
bool DrawsOver(const ui::Node& over, const ui::Node& under);

// Moves the scroll views round the item until its middle is in them.
void ScrollTo(const ui::Node& node);

// A line for each shown text that does not fit its box, or holds raw markup.
std::vector<std::string> TextFaults();

// A line for each shown rounded `Rectangle` that a line of pixels runs across where a corner of it
// meets a side, as the window draws it now.
std::vector<std::string> Seams();

}  // namespace diraraz::sight
