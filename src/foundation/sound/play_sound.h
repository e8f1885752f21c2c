#pragma once

#include "foundation/sound/sound.h"
#include "platform/scene/component.h"

namespace diraraz {

// A sound that belongs to a screen. A scene gets its music by holding one:
//
//   PlaySound music_{Sound::Name::briefing};
//
// The music is not stopped when the scene ends, so it runs on into a scene that asks for the same.
class PlaySound : public Component {
 public:
  enum class When { OnShow, OnRequest };

  explicit PlaySound(Sound::Name name, When when = When::OnShow) : name_(name), when_(when) {}

  void Play() const;
  void Stop() const;

 private:
  void Awake() override;

  Sound::Name name_;
  When when_;
};

}  // namespace diraraz
