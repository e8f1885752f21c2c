#pragma once

namespace diraraz {

// How the servers number the platforms.
enum class Platform { Editor = -2, None, Android, iOS, Amazon, Windows, Huawei };

struct PlatformNow {
  // The servers have no number for this build, so it goes by Android's.
  static constexpr int Current() { return static_cast<int>(Platform::Android); }
};

}  // namespace diraraz
