#pragma once

#include <string>

namespace diraraz {

// The seconds that are left, as the player reads them: "あと3日" from one day up, and below that
// "01:02:05", after "残り" with `isAddNokori`. `isZenkakuDay` widens a day count of one digit.
std::string GetRestTimeString(float restTime, bool isZenkakuDay, bool isAddNokori);

}  // namespace diraraz
