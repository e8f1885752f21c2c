#pragma once

#include <memory>

class QThread;

namespace diraraz {

class Mixer;

// Feeds a mixer's stream to the default audio device for as long as it lives. All of that happens
// on a thread of its own: finding the device holds up no frame, and a long frame leaves no gap in
// the sound. Without a device it does nothing, and without a screen it does not look for one.
class AudioOutput {
 public:
  explicit AudioOutput(Mixer& mixer);
  ~AudioOutput();

 private:
  std::unique_ptr<QThread> thread_;
};

}  // namespace diraraz
