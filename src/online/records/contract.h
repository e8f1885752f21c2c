// The constants on which the app and the room server agree.
#pragma once

namespace diraraz {

struct Define {
  static constexpr int kMemberMax = 4;
  static constexpr char kSplitId = '_';
};

struct Config {
  static constexpr bool kTestDatabase = false;
  static constexpr bool kTestMark = false;
  static constexpr bool kUseDebugLog = true;
  static constexpr int kMaxText = 2000;
};

}  // namespace diraraz
