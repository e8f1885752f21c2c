/*
 * Gives the pauses around board events in seconds, from the event type and, for three of the
 * types, the last move on the board. `PushEffectTime` builds on `BoardEffectTime`, so an event
 * without a cut-in gets no pause before it either.
 */
#include "engine/time_setting.h"

#include "engine/gm.h"

namespace diraraz::TimeSetting {
namespace {

constexpr float kCutIn = 1.0f;
constexpr float kLongCutIn = 1.5f;

// True when no other effect of the last move has already taken the pause.
bool LastMoveOnlyOwesAChoice(const Board& board) {
  using enum CommandType;
  if (board.reproductionData.empty()) return false;
  // A pair with `SevenSend` alone leaves one effect and passes; a pair with `SevenSend` and
  // `ElevenBack` leaves two and fails.
  const CommandTypes effects = board.reproductionData.back().type.Without({One, Pair});
  return effects.size() == 1 && effects.ContainsAny({SevenSend, TenThrow, TwelveBomber});
}

}  // namespace

float BoardEffectTime(BoardEventType type) {
  using enum BoardEventType;
  // clang-format off
  switch (type) {
    case Cut: case RoundEnd: case GameEnd: case ControlStart: case ControlEnd: case Skip:
      return 0;
    case RoundStart: case Ban: case Fall: case Coupdetat: case Omen:
    case Revolution: case Reversalrevolution: case RevolutionThreeSeven:
      return kLongCutIn;
    // Takes in every type not listed above, so a newly added event shows for one second until it
    // is given a case.
    default:
      return kCutIn;
  }
  // clang-format on
}

float PushEffectTime(BoardEventType type, const GM& gm) {
  using enum BoardEventType;
  const bool isChoice = type == SevenSend || type == TenThrow || type == TwelveBomber;
  if (isChoice && !LastMoveOnlyOwesAChoice(gm.board)) return 0;
  return BoardEffectTime(type) > 0 ? kPushEffectWait : 0;
}

}  // namespace diraraz::TimeSetting
