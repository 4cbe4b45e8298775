#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {
namespace {

using Kind = AudioCall::Kind;

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<RecordingAudioBackend>();
    recorder = backend.get();
    audio().setBackend(std::move(backend));
    recorder->clear();  // the volumes handed over on installation
    FileUtils::instance().setAssetRoot("/assets");
  }
  void TearDown() override {
    FileUtils::instance().setAssetRoot("");
    audio().setBackgroundMusicVolume(1);
    audio().setEffectsVolume(1);
    audio().end();
  }
  static AudioEngine& audio() { return AudioEngine::instance(); }
  RecordingAudioBackend* recorder = nullptr;
};

TEST_F(AudioEngineTest, RecordsMusicCallsInOrderAndTracksPlayingState) {
  audio().playBackgroundMusic("music/menu.ogg", true);
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  audio().pauseBackgroundMusic();
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  audio().resumeBackgroundMusic();
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  audio().stopBackgroundMusic();
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());

  const auto& calls = recorder->calls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, Kind::PlayMusic);
  EXPECT_EQ(calls[0].path, "/assets/music/menu.ogg");
  EXPECT_TRUE(calls[0].loop);
  EXPECT_EQ(calls[1].kind, Kind::PauseMusic);
  EXPECT_EQ(calls[2].kind, Kind::ResumeMusic);
  EXPECT_EQ(calls[3].kind, Kind::StopMusic);
}

TEST_F(AudioEngineTest, ResumeWithoutMusicDoesNotStartPlaying) {
  audio().pauseBackgroundMusic();
  audio().resumeBackgroundMusic();
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, EffectsGetDistinctIdsAndResolvedPaths) {
  unsigned first = audio().playEffect("music/hurt.ogg");
  unsigned second = audio().playEffect("/abs/coin.mp3");
  EXPECT_GT(first, 0u);
  EXPECT_NE(first, second);
  audio().stopAllEffects();
  EXPECT_EQ(recorder->effectsPlayed(),
            (std::vector<std::string>{"/assets/music/hurt.ogg", "/abs/coin.mp3"}));
  EXPECT_EQ(recorder->count(Kind::StopAllEffects), 1u);
}

TEST_F(AudioEngineTest, VolumesAreClampedAndPassedToANewBackend) {
  struct Case {
    float in, out;
  } cases[] = {{0.5f, 0.5f}, {-1, 0}, {3, 1}, {NAN, 0}, {0, 0}, {1, 1}};
  for (const Case& c : cases) {
    audio().setBackgroundMusicVolume(c.in);
    audio().setEffectsVolume(c.in);
    EXPECT_EQ(audio().getBackgroundMusicVolume(), c.out) << c.in;
    EXPECT_EQ(audio().getEffectsVolume(), c.out) << c.in;
  }
  audio().setBackgroundMusicVolume(0.25f);
  audio().setEffectsVolume(0.75f);
  auto next = std::make_unique<RecordingAudioBackend>();
  RecordingAudioBackend* nextRecorder = next.get();
  audio().setBackend(std::move(next));
  ASSERT_EQ(nextRecorder->calls().size(), 2u);
  EXPECT_EQ(nextRecorder->calls()[0].volume, 0.25f);
  EXPECT_EQ(nextRecorder->calls()[1].volume, 0.75f);
}

}  // namespace
}  // namespace engine
