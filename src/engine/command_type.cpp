/*
 * Gives the text of a move's type for the log by looking its number up in a table of names, and
 * falls back to the number itself.
 */
#include "engine/command_type.h"

#include <iterator>

namespace diraraz {

std::string ToString(CommandType type) {
  // The place in this list is the enumerator's value, so both must keep the same order: `Pass` is
  // 0 and `TwelveBomberResultThrow` is 30. A type added to the enum needs its name at the same
  // place here, or the later ones are logged under wrong names.
  static constexpr const char* kNames[] = {"Pass",
                                           "One",
                                           "Pair",
                                           "Stairs",
                                           "Revolution",
                                           "Coupdetat",
                                           "CoupdetatCounter",
                                           "Omen",
                                           "RevolutionThreeSeven",
                                           "Emperor",
                                           "EightCuts",
                                           "EightCutsFourCunter",
                                           "Sandstorm",
                                           "Ambulance",
                                           "RolloverNeck",
                                           "ElevenBack",
                                           "ElevenBackPowerful",
                                           "JokerCounterSpadeThree",
                                           "ReverseNine",
                                           "ReverseTwelve",
                                           "SkipFive",
                                           "SkipThirteen",
                                           "SevenSend",
                                           "SevenSendResult",
                                           "TenThrow",
                                           "TenThrowResult",
                                           "TwelveBomber",
                                           "TwelveBomberResult",
                                           "DownNumber",
                                           "CardChenge",
                                           "TwelveBomberResultThrow"};
  // A negative value becomes a huge index here, so the one comparison below refuses values on both
  // sides of the table: -1 is given as "-1" and 31 as "31".
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kNames) ? kNames[index] : std::to_string(static_cast<int>(type));
}

}  // namespace diraraz
