// What the table may have to show at a seat. A type without a comment is the effect of a play, or
// one that the engine never reports.
#pragma once

#include <cstdint>

namespace diraraz {

enum class BoardEventType : std::int8_t {
  Cut,        // the field is cleared; names the player who leads
  GameStart,  // shown by the table on its own
  RoundStart,
  RoundEnd,  // names the player last in control
  GameEnd,
  FinishGreatPoor,  // these five: a player goes out with that job
  FinishPoor,
  FinishCommoner,
  FinishMillionaire,
  FinishGreatMillionaire,
  Ambulance,
  Ban,        // a forbidden finish
  Blindcard,  // the value is the number of undealt cards
  BoundSult,
  BoundNumber,
  BoundSultAndNumber,
  BoundTight,
  BoundSoft,
  ChengeSeats,  // the value is 0
  Coupdetat,
  DownNumber,
  EightCuts,
  EightcutsFourCunter,
  Elevenback,
  ElevenBackPowerful,
  Emperor,
  Fall,  // names the player who went out first, not the one who falls
  Rise,
  FiveSkip,
  JokercounterSpadethree,
  NaturalDisaster,  // names the great poor
  NineReverse,
  Omen,
  Reversalrevolution,
  Revolution,
  RevolutionThreeSeven,
  Rolloverneck,
  SandStorm,
  SevenSend,  // a choice is owed
  Stairs,
  TenThrow,  // a choice is owed
  ThirteenSkip,
  TwelveBomber,  // a choice is owed
  TwelveReverse,
  ChangeCard,    // shown by the table on its own
  ControlStart,  // a player is to move or to choose
  ControlEnd,    // and has done so
  Skip,          // a player is skipped
};

}  // namespace diraraz
