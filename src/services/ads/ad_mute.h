// Silences the music while an ad runs. An ad that never reports its close costs two minutes of
// music at most.
#pragma once

namespace diraraz::AdMute {

inline constexpr double kForceMuteTimeMax = 120;  // Seconds of unscaled time.

void AdStart();
void AdClose();
bool ForceMuteBGM();

}  // namespace diraraz::AdMute
