#pragma once
// What a scene test of the game needs: assets from the test fixtures, a fresh save in a temporary
// folder, recorded audio, and a headless director stepped frame by frame. Everything is put back
// afterwards, so tests do not leak state into one another.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/Global.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUIReader.h"

class GameTestEnvironment : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    engine::FileUtils::instance().setAssetRoot(FD_FIXTURES);
    std::string pattern = (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    saveDir = pattern;
    ASSERT_TRUE(store().open(saveDir));
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    audio = backend.get();
    engine::AudioEngine::instance().setBackend(std::move(backend));
    audio->clear();
  }

  void TearDown() override {
    engine::Director::reset();
    engine::ArmatureDataManager::instance().removeAll();
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    // A layout read by one test must not stand in for a file another test's assets lack.
    engine::ui::GUIReader::instance().purge();
    engine::FileUtils::instance().setAssetRoot("");
    engine::AudioEngine::instance().end();
    store().close();
    std::filesystem::remove_all(saveDir);
    Global& global = Global::instance();
    global.isInRun = 0;
    global.gameScene = nullptr;
    global.needMenuMusic = false;
    global.isTeached = false;
    global.gameMode = 1;
    global.levelIndex = 0;
    global.runStars = 0;
  }

  static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
  static engine::Director& director() { return engine::Director::instance(); }
  static void frames(int count) {
    for (int i = 0; i < count; ++i) director().mainLoop(kFrame);
  }
  /// A tap: down in one frame, up in the next.
  static void tap(engine::Vec2 point) {
    director().getTouchDispatcher().queueTouch(engine::TouchPhase::Began, 1, point);
    frames(1);
    director().getTouchDispatcher().queueTouch(engine::TouchPhase::Ended, 1, point);
    frames(1);
  }

  std::filesystem::path saveDir;
  engine::RecordingAudioBackend* audio = nullptr;  ///< owned by the audio engine
};
