/*
 * Simulates the motor with a flag and a counter in the app state: Vibrate counts a pulse only
 * while the motor is fitted, and unfitting it keeps the count.
 */
#include "platform/sdk/vibrator.h"

#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

struct Motor {
  bool fitted = false;
  int pulses = 0;
};

}  // namespace

bool Vibrator::IsSupported() { return AppState<Motor>().fitted; }

void Vibrator::Vibrate() {
  if (IsSupported()) ++AppState<Motor>().pulses;
}

void Vibrator::SetSupported(bool supported) { AppState<Motor>().fitted = supported; }
int Vibrator::PulseCount() { return AppState<Motor>().pulses; }

}  // namespace diraraz
