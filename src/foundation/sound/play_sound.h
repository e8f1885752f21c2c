#pragma once

#include <utility>

#include "foundation/sound/sound.h"
#include "platform/scene/component.h"
#include "platform/ui/node.h"

namespace diraraz {

// A sound that belongs to a screen. A scene gets its music by holding one:
//
//   PlaySound music_{Sound::Name::briefing};
//
// The music is not stopped when the scene ends, so it runs on into a scene that asks for the same.
class PlaySound : public Component {
 public:
  // Plays when its scene is shown.
  explicit PlaySound(Sound::Name name) : name_(name) {}

  // Plays each time that `node` comes into view.
  PlaySound(Sound::Name name, ui::Node node) : name_(name), node_(std::move(node)) {}

  void Play() const;
  void Stop() const;

 private:
  void Awake() override;

  Sound::Name name_;
  ui::Node node_;
};

}  // namespace diraraz
