// Plays the clips that a view declares. The view binds its look to `clip` and `progress`:
//
//   ClipPlayer {
//       id: animator
//       objectName: "animator"
//       Clip { name: "Open"; length: Theme.short; events: ({ EffectSE: 0.1 }) }
//       Clip { name: "Blink"; length: 1; loops: true }
//   }
//
// Lengths and event times are seconds of scaled time, or of unscaled time with `unscaled: true`.
#pragma once

#include "platform/scene/routine.h"
#include "platform/ui/controls.h"

namespace diraraz::ui {

class Animator : public Control {
 public:
  using Control::Control;

  // Starts a clip from its beginning, in place of the one that plays. It ends in a later frame,
  // however short it is, and then rests on its last moment. The result may be awaited.
  RoutineHandle Play(std::string_view clip) const;

  // Rests on one moment of a clip, without its events.
  void Show(std::string_view clip, float progress) const;

  bool IsPlaying() const;
  std::string Clip() const { return GetText("clip"); }
  float Progress() const { return GetFloat("progress"); }

  void OnEvent(const Owner& owner, std::string event, std::function<void()> action) const;

  // A clip that another one replaces does not end.
  void OnEnd(const Owner& owner, std::function<void(const std::string& clip)> action) const;
};

}  // namespace diraraz::ui
