/*
 * Checks what the audio engine passes to its backend, with recording backends in place of a real
 * device. One fixture installs a recorder directly; the other gives the engine an opener that
 * hands out recorders or nothing, so that devices can be lost and added. The engine is a
 * singleton, so both fixtures end it after each test and put the asset root back. The tests keep
 * raw pointers to recorders the engine owns, valid only while that backend stays installed.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {
namespace {

using Kind = AudioCall::Kind;

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<RecordingAudioBackend>();
    // Taken before the move, which leaves backend empty; the engine owns the recorder from then
    // on.
    recorder = backend.get();
    audio().setBackend(std::move(backend));
    recorder->clear();  // the volumes handed over on installation
    FileUtils::instance().setAssetRoot("/assets");
  }
  void TearDown() override {
    FileUtils::instance().setAssetRoot("");
    // Volumes outlive a backend, so they are set back to full for the next test.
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
  // Four commands, four records: the isBackgroundMusicPlaying queries leave none.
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
  // A relative path gets the asset root in front, an absolute one passes unchanged.
  EXPECT_EQ(recorder->effectsPlayed(),
            (std::vector<std::string>{"/assets/music/hurt.ogg", "/abs/coin.mp3"}));
  EXPECT_EQ(recorder->count(Kind::StopAllEffects), 1u);
}

TEST_F(AudioEngineTest, VolumesAreClampedAndPassedToANewBackend) {
  struct Case {
    float in, out;
  } cases[] = {{0.5f, 0.5f}, {-1, 0}, {3, 1}, {NAN, 0}, {0, 0}, {1, 1}};
  // NaN compares false with every number, so a plain clamp may let it through; the engine must
  // turn it into 0.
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
  // Installing a backend hands it the music volume first, then the effects volume; two different
  // values would show a swap.
  ASSERT_EQ(nextRecorder->calls().size(), 2u);
  EXPECT_EQ(nextRecorder->calls()[0].volume, 0.25f);
  EXPECT_EQ(nextRecorder->calls()[1].volume, 0.75f);
}

// Sound devices that the test plugs in and out: the engine opens them through its device opener.
class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audio().end();
    // With the old backend ended first, the next use of the engine opens a device through this
    // opener. It captures the fixture, so TearDown must replace it before the fixture goes.
    audio().setDeviceOpener([this]() -> std::unique_ptr<AudioBackend> {
      // Counts every attempt, while devicesOpened counts only those that gave a device.
      ++opens;
      if (!devicePresent) return nullptr;
      ++devicesOpened;
      auto device = std::make_unique<RecordingAudioBackend>();
      current = device.get();
      return device;
    });
    FileUtils::instance().setAssetRoot("/assets");
  }
  void TearDown() override {
    audio().end();
    audio().setDeviceOpener([] { return MixerAudioBackend::open(); });
    FileUtils::instance().setAssetRoot("");
  }
  static AudioEngine& audio() { return AudioEngine::instance(); }
  bool devicePresent = true;
  int opens = 0;
  int devicesOpened = 0;
  RecordingAudioBackend* current = nullptr;  // the device opened last
};

enum class Music { kNone, kPlaying, kPaused, kStopped };

TEST_F(AudioDeviceTest, ALostDeviceLeavesSilenceAndTheNextDeviceGetsTheMusicBack) {
  // Paused music is expected as PlayMusic, then PauseMusic: a new device knows no track until it
  // is told to play one. Stopped music must not come back.
  struct Case {
    const char* name;
    Music music;
    bool anotherDeviceAtOnce;           // speakers still there when the headset goes
    std::vector<Kind> onTheNextDevice;  // after the two volumes
  } cases[] = {
      {"playing, nothing else", Music::kPlaying, false, {Kind::PlayMusic}},
      {"paused, nothing else", Music::kPaused, false, {Kind::PlayMusic, Kind::PauseMusic}},
      {"playing, speakers take over", Music::kPlaying, true, {Kind::PlayMusic}},
      {"stopped", Music::kStopped, false, {}},
      {"never started", Music::kNone, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case runs on a fresh engine, though the framework has already called SetUp once. The
    // counters are not reset, hence the count kept in before.
    SetUp();
    audio().setBackgroundMusicVolume(0.4f);
    if (c.music != Music::kNone) audio().playBackgroundMusic("music/run.ogg", true);
    if (c.music == Music::kPaused) audio().pauseBackgroundMusic();
    if (c.music == Music::kStopped) audio().stopBackgroundMusic();
    const int before = devicesOpened;

    devicePresent = c.anotherDeviceAtOnce;
    audio().outputDeviceLost();
    EXPECT_EQ(audio().isWaitingForDevice(), !c.anotherDeviceAtOnce);
    audio().playEffect("music/jump.ogg");  // the game goes on, silent or not
    if (!c.anotherDeviceAtOnce) {
      EXPECT_EQ(devicesOpened, before);  // nothing new was opened
      devicePresent = true;
      audio().outputDeviceAdded();
      EXPECT_FALSE(audio().isWaitingForDevice());
    }
    ASSERT_EQ(devicesOpened, before + 1);
    const auto& calls = current->calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, Kind::MusicVolume);
    EXPECT_FLOAT_EQ(calls[0].volume, 0.4f);
    std::vector<Kind> after;
    // The first two calls are the volumes. The jump effect can land on the new device when
    // speakers take over at once, so effects are skipped: volumes, PlayMusic, PauseMusic leave
    // {PlayMusic, PauseMusic}.
    for (size_t i = 2; i < calls.size(); ++i) {
      if (calls[i].kind != Kind::PlayEffect) after.push_back(calls[i].kind);
      if (calls[i].kind == Kind::PlayMusic) {
        EXPECT_EQ(calls[i].path, "/assets/music/run.ogg");
        EXPECT_TRUE(calls[i].loop);
      }
    }
    EXPECT_EQ(after, c.onTheNextDevice);
    TearDown();
  }
}

TEST_F(AudioDeviceTest, DevicesComingAndGoingLeaveABackendSetOnPurposeAlone) {
  audio().playEffect("music/jump.ogg");  // opens the device
  ASSERT_EQ(opens, 1);
  audio().outputDeviceAdded();  // another device while one plays: stays with the first
  EXPECT_EQ(opens, 1);

  auto recorder = std::make_unique<RecordingAudioBackend>();
  RecordingAudioBackend* chosen = recorder.get();
  audio().setBackend(std::move(recorder));  // a headless run's silence, a test's recorder
  audio().outputDeviceLost();
  audio().outputDeviceAdded();
  // Neither event asked the opener for a device, so the count stays at 1 from the first effect.
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(&audio().backend(), chosen);
}

TEST_F(AudioDeviceTest, AGameStartedWithoutADeviceGetsSoundWhenOneArrives) {
  devicePresent = false;
  // The opener gives nothing here, yet the engine must remember the request for the device that
  // comes later.
  audio().playBackgroundMusic("music/menu.mp3", true);
  EXPECT_TRUE(audio().isWaitingForDevice());
  devicePresent = true;
  audio().outputDeviceAdded();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->count(Kind::PlayMusic, "/assets/music/menu.mp3"), 1u);
}

}  // namespace
}  // namespace engine
