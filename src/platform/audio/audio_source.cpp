/*
 * Each source pairs a mixer channel, which makes the sound, with a start time, from which it works
 * out whether it is playing. `Play` and `Stop` update both, and nothing is read back from the
 * mixer. Live sources are listed in shared state, which `Audible` walks.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_output.h"
#include "platform/audio/mixer.h"
#include "platform/scene/app_state.h"
#include "platform/scene/clock.h"

namespace diraraz {
namespace {

// What all sources share. The first source brings it to life, so it outlasts them all.
struct Speakers {
  AudioOutput output{AppState<Mixer>()};
  std::vector<const AudioSource*> sources;
  Signal<std::string> played;
};

}  // namespace

AudioSource::AudioSource(Repeat repeat) : repeat_(repeat), channel_(AppState<Mixer>().Open()) {
  AppState<Speakers>().sources.push_back(this);
}

AudioSource::~AudioSource() {
  std::erase(AppState<Speakers>().sources, this);
  AppState<Mixer>().Close(channel_);
}

void AudioSource::SetClip(std::optional<AudioClip> clip) {
  // This comes first because `IsPlaying` reads the clip's length while a start time is set, so the
  // time must go before the clip can.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!clip_) return;
  startedAt_ = Time::Unscaled();
  AppState<Mixer>().Play(channel_, *clip_, repeat_ == Repeat::Loop);
  Played().Emit(clip_->Name());
}

void AudioSource::Stop() {
  startedAt_.reset();
  AppState<Mixer>().Stop(channel_);
}

bool AudioSource::IsPlaying() const {
  // A single run ends by the clock alone: 16,000 frames last 0.5 seconds. `startedAt_` stays set
  // afterwards.
  return startedAt_ &&
         (repeat_ == Repeat::Loop || Time::Unscaled() - *startedAt_ < clip_->Length());
}

void AudioSource::SetVolume(float volume) {
  // NaN fails the comparison and becomes 0.
  volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
  AppState<Mixer>().SetGain(channel_, Gain());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  AppState<Mixer>().SetGain(channel_, Gain());
}

Signal<std::string>& AudioSource::Played() { return AppState<Speakers>().played; }

std::vector<std::string> AudioSource::Audible() {
  std::vector<std::string> names;
  for (const AudioSource* source : AppState<Speakers>().sources) {
    if (source->IsPlaying() && source->Gain() > 0) names.push_back(source->clip_->Name());
  }
  return names;
}

}  // namespace diraraz
