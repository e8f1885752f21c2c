/*
 * Plays synthetic clips through audio sources and checks the samples that the shared mixer gives
 * out. A test builds clips whose right side mirrors the left, starts sources and pulls frames with
 * Render, which checks the mirror and returns the left side. Each pull moves playback on, so the
 * expected samples depend on the pulls before it. The last two tests pull nothing and go by the
 * clock and the log.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "base/log.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/scene/app_state.h"
#include "platform/scene/clock.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class AudioTest : public FrameTest {
 protected:
  // A clip with these samples on the left and their negatives on the right.
  AudioClip Clip(const std::vector<int>& samples) {
    auto& frames = recordings_.emplace_back();
    for (const std::int16_t sample : samples) {
      frames.push_back({sample, static_cast<std::int16_t>(-sample)});
    }
    return AudioClip("tone", std::as_bytes(std::span(frames)));
  }

  // One second at a constant level.
  AudioClip Steady(int level) { return Clip(std::vector(kAudioSampleRate, level)); }

  // The left side of what the device is handed next.
  static std::vector<int> Render(int count) {
    std::vector<AudioFrame> frames(count);
    AppState<Mixer>().Render(frames);
    std::vector<int> left;
    for (const AudioFrame& frame : frames) {
      EXPECT_EQ(frame[1], -frame[0]);
      left.push_back(frame[0]);
    }
    return left;
  }

 private:
  // Holds the samples under the clips for the whole test. When the outer vector grows, the inner
  // buffers stay where they are, so earlier spans remain valid.
  std::vector<std::vector<AudioFrame>> recordings_;
};

TEST_F(AudioTest, SourcesAddUpAndALoopLosesNoFrameAtItsSeam) {
  AudioSource music(AudioSource::Repeat::Loop);
  music.SetClip(Clip({1, 2, 3}));
  music.Play();
  EXPECT_EQ(Render(900).front(), 0);  // It fades in.

  AudioSource effect;
  effect.SetClip(Clip({200, 400}));
  effect.Play();
  effect.SetVolume(0.5f);

  // The 900 frames were 300 whole rounds, so the loop is back at 1: 1 + 200 / 2 = 101, 2 + 400 / 2
  // = 202, then 3 alone.
  EXPECT_THAT(Render(3), ElementsAre(101, 202, 3));
  EXPECT_THAT(Render(5), ElementsAre(1, 2, 3, 1, 2));
}

TEST_F(AudioTest, TooLoudASumNeverWrapsRound) {
  AudioSource sources[4];
  for (AudioSource& source : sources) {
    source.SetClip(Steady(20'000));
    source.Play();
  }
  // The sum of 80,000 does not fit in 16 bits and would wrap to 14,464.
  EXPECT_THAT(Render(4), Each(testing::Gt(32'000)));
}

TEST_F(AudioTest, InterruptionsDoNotClick) {
  constexpr int kLevel = 10'000;
  const std::function<void(AudioSource&)> interruptions[] = {
      [](AudioSource& source) { source.Stop(); },
      [](AudioSource& source) { source.SetMute(true); },
      [](AudioSource& source) { source.SetVolume(0); },
      [&](AudioSource& source) { source.SetClip(Steady(0)), source.Play(), source.Play(); },
  };
  for (const auto& interrupt : interruptions) {
    AudioSource source;
    source.SetClip(Steady(kLevel));
    source.Play();
    int last = Render(100).back();
    ASSERT_EQ(last, kLevel);

    interrupt(source);
    for (const int sample : Render(1000)) {
      // A step of at most 100 a frame means that the fade from 10,000 takes at least 100 frames.
      ASSERT_NEAR(sample, last, kLevel / 100);
      last = sample;
    }
    EXPECT_EQ(last, 0);
  }
}

TEST_F(AudioTest, WithoutADeviceAClipLastsItsLengthInUnscaledTime) {
  // A clip that followed scaled time would be over after 0.1 seconds; this one must still sound at
  // 0.9.
  Time::SetScale(10);
  AudioSource effect;
  AudioSource music(AudioSource::Repeat::Loop);
  for (AudioSource* source : {&effect, &music}) {
    source->SetClip(Steady(1));
    source->Play();
  }
  music.SetMute(true);

  RunFor(0.9);
  EXPECT_THAT(AudioSource::Audible(), ElementsAre("tone"));
  RunFor(0.2);
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_THAT(AudioSource::Audible(), IsEmpty());
}

TEST_F(AudioTest, AMissingClipIsAnErrorAndPlaysNothing) {
  std::vector<std::string> errors;
  // Listens before the load, so that an error from any of the three calls below counts.
  const LogListener listener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  AudioSource source;
  source.SetClip(AudioClip::Load("gong"));
  source.Play();

  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(errors, ElementsAre("The sound \"gong\" is missing"));
}

}  // namespace
}  // namespace diraraz
