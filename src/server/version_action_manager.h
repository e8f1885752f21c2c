#pragma once

namespace diraraz {

class VersionActionManager {
 public:
  // Does what a first install or an update from an older version needs, and records this version.
  // For the start of every run.
  static void Update();
};

}  // namespace diraraz
