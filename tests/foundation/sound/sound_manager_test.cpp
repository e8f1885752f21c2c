/*
 * Checks which sounds are heard after each request for music or an effect, and after each change
 * of volume or mute. Most cases compare the names audible at that moment; where a restart would
 * look the same, they compare the list of starts that the fixture gathers by subscription. Time
 * moves only when a test runs frames, so an effect started on one line is still sounding on the
 * next.
 */
#include "foundation/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "foundation/sound/play_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/clock.h"
#include "platform/store/prefs.h"
#include "support/driver.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using Sound::Name;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Mute = SoundManager::Mute;
using Volume = SoundManager::Volume;

class SoundManagerTest : public FrameTest {
 protected:
  SoundManagerTest() {
    AudioSource::Played().Subscribe(Owner::App(),
                                    [this](const std::string& name) { played_.push_back(name); });
  }

  static double Length(Name name) { return AudioClip::Load(Sound::ToString(name))->Length(); }

  std::vector<std::string> played_;
};

TEST_F(SoundManagerTest, MusicRunsOnAcrossScreensAndIsNeverRestarted) {
  // Each PlaySound is gone at the end of its turn, yet the music plays on. The second briefing
  // adds no start, which only played_ can show.
  for (const Name name : {Name::briefing, Name::briefing, Name::game}) {
    const PlaySound music(name);
    RunFrame();
  }
  EXPECT_THAT(AudioSource::Audible(), ElementsAre("game"));

  SoundManager::StopBgm();
  // Asking again for the track that was just stopped starts nothing, so played_ keeps its two
  // entries.
  SoundManager::PlayBgm(Name::game);
  EXPECT_THAT(AudioSource::Audible(), IsEmpty());
  EXPECT_THAT(played_, ElementsAre("briefing", "game"));
}

TEST_F(SoundManagerTest, NamesOutsideTheirListAreIgnored) {
  SoundManager::PlayBgm(Name::game);
  SoundManager::PlayBgm("Briefing");
  SoundManager::PlayBgm(Name::coin);
  // The 0 is the music's volume during the effect. If this wrong name were accepted, the music
  // would fall silent and game would be missing below.
  SoundManager::PlaySe(Name::briefing, 0);
  SoundManager::StopSe("game");
  EXPECT_THAT(AudioSource::Audible(), ElementsAre("game"));
}

TEST_F(SoundManagerTest, EffectsOverlapStartOverAndStop) {
  SoundManager::PlaySe(Name::coin);
  RunFor(0.75 * Length(Name::coin));
  SoundManager::PlaySe(Name::coin);
  // The first coin began 1.5 lengths ago and would be over by now. One coin is still heard because
  // the second request, 0.75 lengths ago, started it over.
  RunFor(0.75 * Length(Name::coin));
  SoundManager::PlaySe(Name::card);
  SoundManager::PlaySe(Name::pass);
  SoundManager::StopSe("card");
  EXPECT_THAT(AudioSource::Audible(), UnorderedElementsAre("coin", "pass"));

  SoundManager::StopSe();
  EXPECT_THAT(AudioSource::Audible(), IsEmpty());
}

TEST_F(SoundManagerTest, DuckingLastsTheEffectsLengthAtAnyGameSpeed) {
  // At this scale a ducking timed by the game's clock would end after a tenth of the effect's
  // length, and the first check would already find the music back.
  Time::SetScale(10);
  SoundManager::PlayBgm(Name::game);
  SoundManager::PlaySe(Name::result, 0);
  RunFor(Length(Name::result) - 0.1);
  EXPECT_THAT(AudioSource::Audible(), ElementsAre("result"));
  RunFor(0.2);
  EXPECT_THAT(AudioSource::Audible(), ElementsAre("game"));
}

TEST_F(SoundManagerTest, EachDuckingRestoresTheVolumeByItself) {
  Volume::SetBgmVolume(0.5f, 1);
  Volume::SetBgmVolume(0.25f, 5);
  EXPECT_EQ(Volume::Bgm(), 0.25f);
  // The first ducking ends after 1 second and restores full volume, although the second has 3.9
  // seconds left.
  RunFor(1.1);
  EXPECT_EQ(Volume::Bgm(), 1);
}

TEST_F(SoundManagerTest, StoredChoicesApplyAtFirstUseAndADuckedVolumeHeals) {
  // The choices are read at the first use, so they must be stored before any call to the manager.
  Prefs::SetInt("SoundManager.Mute.SeKey", 1);
  Prefs::SetInt("SoundManager.Mute.BgmKey", 2);  // Only 1 means muted.
  Prefs::SetFloat("SoundManager.Volume.BgmKey", 0);
  Prefs::SetFloat("SoundManager.Volume.SeKey", -1);  // Damaged, so it reads as full.
  SoundManager::PlaySe(Name::coin);
  SoundManager::PlayBgm(Name::briefing);
  EXPECT_THAT(AudioSource::Audible(), ElementsAre("briefing"));

  Mute::SetBgm(true);
  // The coin was started while muted and has run on unheard, so lifting the mute makes it audible
  // without a new start.
  Mute::SetSe(false);
  EXPECT_THAT(AudioSource::Audible(), ElementsAre("coin"));
  EXPECT_TRUE(Mute::Bgm());
  EXPECT_FALSE(Mute::Se());

  Volume::SetSe(0);
  EXPECT_THAT(AudioSource::Audible(), IsEmpty());
}

TEST_F(SoundManagerTest, AForcedMuteGivesWayToThePlayersChoice) {
  SoundManager::PlayBgm(Name::game);
  for (const bool muted : {false, true}) {
    Mute::SetBgm(muted);
    Mute::ForceMuteBGM(true);
    EXPECT_THAT(AudioSource::Audible(), IsEmpty());
    // The forced mute silences the music but leaves the reported choice alone, so lifting it
    // returns to what the player chose.
    EXPECT_EQ(Mute::Bgm(), muted);
    Mute::ForceMuteBGM(false);
    EXPECT_EQ(AudioSource::Audible().empty(), muted);
  }
}

TEST(ScreenSoundsTest, AClickAndEachShowingOfANodeAreHeard) {
  Driver app({.boot = SoundManager::PlayOnButtonClicks});
  std::vector<std::string> played;
  AudioSource::Played().Subscribe(Owner::App(),
                                  [&](const std::string& name) { played.push_back(name); });
  const ui::Screen view("tests/platform/Playground.qml");
  const ui::Node label = view.Child("label");
  // Hidden at first, so that true, false, true makes two showings and therefore two coins after
  // the click's own sound.
  label.SetActive(false);
  const PlaySound jingle(Name::coin, label);

  app.Tap("押す");
  for (const bool shown : {true, false, true}) label.SetActive(shown);
  EXPECT_THAT(played, ElementsAre("button", "coin", "coin"));

  jingle.Stop();
  EXPECT_THAT(AudioSource::Audible(), ElementsAre("button"));
}

}  // namespace
}  // namespace diraraz
