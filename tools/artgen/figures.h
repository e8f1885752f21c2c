// The hand-drawn figures. Each is a <symbol id="name"> around its own origin in one of the sheets
// in figures/, written in SVG Tiny with three conveniences:
//
//   <use href="#name" .../>   another figure, with the given attributes
//   <mirror>...</mirror>      the content and its reflection, so that only the right half is drawn
//   $main $accent $line       the colours in which the figure is asked for
//
// "url(#gold)" and "url(#steel)" are metal fills that every picture defines.
#pragma once

#include <string>
#include <string_view>

#include "palette.h"

namespace diraraz::art {

// Shapes that name no paint of their own are filled with `main` and outlined with `line`.
struct Inks {
  Color main = kGold;
  Color accent = kIvory;
  Color line = kNoColor;
  double lineWidth = 1;
};

// The figure as plain SVG. Throws when no sheet has it.
std::string FigureMarkup(std::string_view name, const Inks& inks);

}  // namespace diraraz::art
