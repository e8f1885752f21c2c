#pragma once

#include <string>
#include <string_view>

namespace diraraz::ui {

// Turns the game's rich text into HTML for a label. It knows <b>, <color=#RRGGBB[AA]>,
// <color=name> and <size=N> with their closing tags. All else is shown literally.
std::string RichTextToHtml(std::string_view text);

}  // namespace diraraz::ui
