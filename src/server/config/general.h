// Loads the remote configuration, which the title does at each visit. The rows go to
// `RemoteSettings`, to the tuning of online play and to the titles of the online rule pages.
#pragma once

#include <functional>
#include <string>

namespace diraraz {

// How the newest load stands.
struct General {
  using Result = std::function<void(const General&)>;

  // `result` hears of rows that were applied, and of a failure. It does not hear of a reply that
  // changes nothing: one without rows, or the later one of loads that overlap. `ended` follows in
  // every case. The load outlasts the scene, so the caller binds what concerns a screen.
  static void Load(Result result = {}, std::function<void()> ended = {});

  bool ShowFlg = false;  // The rows have been applied.
  std::string Error;     // Set when the call failed.
};

}  // namespace diraraz
