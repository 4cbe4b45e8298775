#include "engine/audio/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {
namespace {

// The tests run with SDL's dummy audio driver: a real mixer with no speaker behind it.
const std::string kFixtures = FD_FIXTURES "/audio/";

TEST(MixerAudioBackend, PlaysOggAndMp3MusicWithPauseAndResume) {
  auto mixer = MixerAudioBackend::open();
  ASSERT_NE(mixer, nullptr);
  for (const char* file : {"tone.ogg", "tone.mp3"}) {
    mixer->playMusic(kFixtures + file, true);
    EXPECT_TRUE(mixer->isMusicPlaying()) << file;
    mixer->pauseMusic();
    EXPECT_FALSE(mixer->isMusicPlaying()) << file;
    mixer->resumeMusic();
    EXPECT_TRUE(mixer->isMusicPlaying()) << file;
    mixer->stopMusic();
    EXPECT_FALSE(mixer->isMusicPlaying()) << file;
  }
}

TEST(MixerAudioBackend, MissingFilesPlayNothing) {
  auto mixer = MixerAudioBackend::open();
  ASSERT_NE(mixer, nullptr);
  mixer->playMusic(kFixtures + "missing.ogg", true);
  EXPECT_FALSE(mixer->isMusicPlaying());
  EXPECT_EQ(mixer->playEffect(kFixtures + "missing.ogg"), 0u);
}

TEST(MixerAudioBackend, EffectsPlayRepeatedlyFromTheCache) {
  auto mixer = MixerAudioBackend::open();
  ASSERT_NE(mixer, nullptr);
  mixer->setEffectsVolume(0.5f);
  unsigned a = mixer->playEffect(kFixtures + "tone.ogg");
  unsigned b = mixer->playEffect(kFixtures + "tone.mp3");
  unsigned c = mixer->playEffect(kFixtures + "tone.ogg");
  EXPECT_GT(a, 0u);
  EXPECT_GT(b, a);
  EXPECT_GT(c, b);
  mixer->stopAllEffects();
}

// A preloaded effect is decoded before anything plays it; played before its preload is done, it
// waits for it; a missing one is kept out of the cache and plays nothing.
TEST(MixerAudioBackend, PreloadedEffectsAreDecodedBeforeTheirFirstPlay) {
  auto mixer = MixerAudioBackend::open();
  ASSERT_NE(mixer, nullptr);
  const std::string ogg = kFixtures + "tone.ogg", mp3 = kFixtures + "tone.mp3";
  const std::string missing = kFixtures + "missing.ogg";
  for (const std::string& file : {ogg, missing}) mixer->preloadEffect(file);
  mixer->waitForPreloads();
  EXPECT_TRUE(mixer->hasEffect(ogg));
  EXPECT_FALSE(mixer->hasEffect(missing));
  EXPECT_FALSE(mixer->hasEffect(mp3));
  EXPECT_GT(mixer->playEffect(ogg), 0u);
  EXPECT_EQ(mixer->playEffect(missing), 0u);
  mixer->preloadEffect(mp3);
  EXPECT_GT(mixer->playEffect(mp3), 0u);  // at once: it waits for its decoding
  EXPECT_TRUE(mixer->hasEffect(mp3));
  mixer->stopAllEffects();
}

TEST(MixerAudioBackend, NoDeviceFallsBackToSilence) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  std::string previous = saved ? saved : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(MixerAudioBackend::open(), nullptr);

  AudioEngine& audio = AudioEngine::instance();
  audio.end();
  EXPECT_NE(dynamic_cast<SilentAudioBackend*>(&audio.backend()), nullptr);
  audio.playBackgroundMusic(kFixtures + "tone.ogg", true);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  EXPECT_GT(audio.playEffect(kFixtures + "tone.ogg"), 0u);
  audio.end();
  if (saved)
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
