// How long the table takes over what the engine reports, in seconds. They are kept beside the
// rules because a server that times the turns must allow for the same pauses.
#pragma once

#include "engine/board_event_type.h"

namespace diraraz {

class GM;

namespace TimeSetting {

inline constexpr float kCardMoveTime = 0.3f;
inline constexpr float kCardFadeTime = 0.2625f;
inline constexpr float kDialogAnimeWait = 0.5f;
inline constexpr float kNotificationWait = 1.0f;
inline constexpr float kPassOrSkipWait = 0.5f;
inline constexpr float kPassOrSkipDownWait = 0.1f;
inline constexpr float kPushEffectWait = 0.75f;
inline constexpr float kCardThrowWait = 1.0f;
inline constexpr float kSeatChangeAnimeTime = 1.0f;
inline constexpr float kTwelveBomberResultWait = 1.2f;
inline constexpr float kNaturalDisasterWait = 1.0f;

// How long the event's cut-in shows; 0 when it has none.
float BoardEffectTime(BoardEventType type);

// The pause between a play and the cut-in of its first effect.
float PushEffectTime(BoardEventType type, const GM& gm);

}  // namespace TimeSetting
}  // namespace diraraz
