// The colours that the cards and the logos share with the rest of the app.
#pragma once

namespace diraraz::art {

// A colour as SVG writes it.
using Color = const char*;

inline constexpr Color kInk = "#141833";
inline constexpr Color kIndigo = "#232a55";
inline constexpr Color kFelt = "#0f5a3c";
inline constexpr Color kCrimson = "#8e1b2c";
inline constexpr Color kGold = "#FFBE39";
inline constexpr Color kOldGold = "#E8B04A";
inline constexpr Color kPaleGold = "#FFE39A";
inline constexpr Color kBronze = "#9a6418";
inline constexpr Color kIvory = "#FBF6E9";
inline constexpr Color kWhite = "#ffffff";
inline constexpr Color kNoColor = "none";

// The tones of one colour in which a logo is painted.
struct Hue {
  Color light;
  Color main;
  Color dark;
  Color highlight = kWhite;  // where polished letters catch the light
};

inline constexpr Hue kGoldHue = {"#ffd666", "#f0a020", "#7a4508", "#fff6d0"};

}  // namespace diraraz::art
