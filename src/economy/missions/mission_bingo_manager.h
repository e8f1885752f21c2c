#pragma once

namespace diraraz {

// The mission cards as a whole.
class MissionBingoManager {
 public:
  enum class Progress { BeginnerCard, BingoCard, Done };

  // A card stays in progress until all of it has been shown and its last reward has been received.
  static Progress CardProgress();

  // Whether the server answered at the last visit to the title. The cards open only then.
  static bool IsNetworkConnected();
  static void SetNetworkConnected(bool connected);
};

}  // namespace diraraz
