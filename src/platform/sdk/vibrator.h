// The device's vibration motor. A desktop has none; a test can fit one and count its pulses.
#pragma once

namespace diraraz {

class Vibrator {
 public:
  static bool IsSupported();
  static void Vibrate();

  static void SetSupported(bool supported);
  static int PulseCount();
};

}  // namespace diraraz
