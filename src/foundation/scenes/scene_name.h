#pragma once

#include <string_view>

namespace diraraz {

enum class SceneName {
  None = -1,
  ATT,
  Title,
  Game,
  OnlineHome,
  FriendHome,
  LimitHome,
  Main,
  AccountRemove,
  DebugSetting,  // For developers only.
};

// The name under which the scene is registered with `Scenes`.
constexpr std::string_view ToString(SceneName scene) {
  constexpr std::string_view kNames[] = {"None",          "ATT",         "Title",     "Game",
                                         "OnlineHome",    "FriendHome",  "LimitHome", "_Main",
                                         "AccountRemove", "DebugSetting"};
  return kNames[static_cast<int>(scene) - static_cast<int>(SceneName::None)];
}

}  // namespace diraraz
