#include "app/GameApp.h"

#include "app/Global.h"
#include "app/HostBridge.h"
#include "app/SavedKeys.h"
#include "app/Screens.h"
#include "app/Sound.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/storage/KeyValueStore.h"

GameApp::~GameApp() {
  engine::AudioEngine::instance().end();
}

void applyHostSoundPreference(int preference) {
  if (preference != 0 && preference != 1) return;
  auto& store = engine::KeyValueStore::instance();
  store.setBoolForKey(keys::isMusic, preference == 1);
  store.setBoolForKey(keys::isSound, preference == 1);
}

bool GameApp::applicationDidFinishLaunching() {
  auto& store = engine::KeyValueStore::instance();
  writeFirstRunValues(store);
  Global::instance().isTeached = store.getBoolForKey(keys::isTeached);

  auto& director = engine::Director::instance();
  director.setDesignResolutionSize({1280, 768});
  director.setAnimationInterval(1.0 / 60);

  auto& audio = engine::AudioEngine::instance();
  audio.setBackgroundMusicVolume(kMusicVolume);
  audio.setEffectsVolume(kEffectsVolume);
  preloadSounds();

  applyHostSoundPreference(GetSound());

  openTitle();
  return true;
}

namespace {
// True when a run was in play: its pause board is open now (a second call adds no second board).
bool pauseTheRun() {
  Global& global = Global::instance();
  if (global.isInRun != 1 || !global.gameScene) return false;
  openPauseBoard();
  return true;
}
}  // namespace

void GameApp::applicationShouldPause() {
  pauseTheRun();
}

void GameApp::applicationDidEnterBackground() {
  // The frame loop goes on for the run's pause board, which pauses the run.
  if (pauseTheRun()) return;
  engine::Director::instance().stopAnimation();
  engine::AudioEngine::instance().pauseBackgroundMusic();
}

void GameApp::applicationWillEnterForeground() {
  // A run is left to its pause board, which resumes it.
  if (Global::instance().isInRun == 1) return;
  engine::Director::instance().startAnimation();
  engine::AudioEngine::instance().resumeBackgroundMusic();
}
