/*
 * Maps each sound to its clip's name, using the enumerator as the index.
 */
#include "foundation/sound/sound.h"

#include <iterator>

namespace diraraz::Sound {

std::string_view ToString(Name name) {
  static constexpr std::string_view kNames[] = {
      "briefing", "game",   "button",      "card",       "coin", "flowcard", "givecard",
      "logo",     "result", "card_effect", "card_trade", "pass", "count",    "logo2",
  };
  // Catches a missing name, but not a wrong order.
  static_assert(std::size(kNames) == kCount);
  return kNames[static_cast<int>(name)];
}

}  // namespace diraraz::Sound
