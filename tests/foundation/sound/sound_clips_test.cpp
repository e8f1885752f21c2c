// Measures the generated sounds as they are built into the binary.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/sound/sound.h"
#include "platform/audio/audio_clip.h"

namespace diraraz {
namespace {

// Full scale is 0 dB and half of it about -6. Silence gives minus infinity, which compares as
// lower than any limit.
double Decibels(double amplitude) { return 20 * std::log10(amplitude / INT16_MAX); }

// The level of each stretch of `seconds`, in decibels. A short last one counts as padded.
std::vector<double> Levels(const AudioClip& clip, double seconds) {
  const auto window = static_cast<std::size_t>(seconds * kAudioSampleRate);
  // The extra entry takes the frames left over: two and a half stretches give three levels. If the
  // length divides evenly, it stays silent.
  std::vector<double> levels(clip.FrameCount() / window + 1);
  for (std::size_t i = 0; i < clip.FrameCount(); ++i) {
    for (const double sample : clip.Frame(i)) levels[i / window] += sample * sample;
  }
  // Divides by the full stretch even for the last one, which therefore reads quieter than it
  // sounds.
  for (double& level : levels) level = Decibels(std::sqrt(level / window / kAudioChannels));
  return levels;
}

int Peak(const AudioClip& clip, std::size_t first, std::size_t end) {
  int peak = 0;
  for (std::size_t i = first; i < end; ++i) {
    for (const int sample : clip.Frame(i)) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

// How sharply a looped clip's wave bends at a frame. A click is a sharp bend.
int Bend(const AudioClip& clip, std::size_t index) {
  // Wraps round, so the frame after the last is the first. The index must be at least 1, as the
  // one before it is read too. Only the first channel is measured.
  const auto at = [&](std::size_t i) { return clip.Frame(i % clip.FrameCount())[0]; };
  // Samples of 10, 20, 30 lie on a line and give 0, while 10, 20, 10 give 20.
  return std::abs(at(index - 1) - 2 * at(index) + at(index + 1));
}

void ExpectFitMusic(const AudioClip& clip) {
  EXPECT_GE(clip.Length(), 30);

  std::vector<double> levels = Levels(clip, 2);
  // The last stretch is padded and would fail the lower limit for no fault of the clip.
  levels.pop_back();
  EXPECT_GT(std::ranges::min(levels), -32);
  EXPECT_LT(std::ranges::max(levels), -22);

  const std::size_t seam = clip.FrameCount();
  int usualBend = 0;
  // Stops short of the last frame, whose bend already reaches over to the first, so that a click
  // at the seam can't raise its own limit.
  for (std::size_t i = seam - 500; i < seam - 1; ++i)
    usualBend = std::max(usualBend, Bend(clip, i));
  EXPECT_LE(std::max(Bend(clip, seam - 1), Bend(clip, seam)), 2 * usualBend) << "The seam clicks";
  EXPECT_GT(Decibels(Peak(clip, seam - 500, seam)), -40) << "The seam is a gap";
}

void ExpectFitEffect(const AudioClip& clip) {
  // The loudest tenth of a second has to lie between -25.5 and -15.5 dB.
  EXPECT_NEAR(std::ranges::max(Levels(clip, 0.1)), -20.5, 5);
  EXPECT_EQ(Peak(clip, 0, 1), 0) << "It starts with a click";
  EXPECT_LE(Peak(clip, clip.FrameCount() - 10, clip.FrameCount()), 2) << "It ends with a click";
}

TEST(SoundClipsTest, EverySoundLoadsAndIsEvenAndClean) {
  for (int i = 0; i < Sound::kCount; ++i) {
    const auto name = static_cast<Sound::Name>(i);
    SCOPED_TRACE(Sound::ToString(name));
    const auto clip = AudioClip::Load(Sound::ToString(name));
    // Stops the test here, since the clip is dereferenced below.
    ASSERT_TRUE(clip);
    // Leaves headroom: no sample may reach about 63% of full scale.
    EXPECT_LT(Decibels(Peak(*clip, 0, clip->FrameCount())), -4);
    Sound::IsMusic(name) ? ExpectFitMusic(*clip) : ExpectFitEffect(*clip);
  }
}

}  // namespace
}  // namespace diraraz
