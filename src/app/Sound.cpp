#include "app/Sound.h"

#include "app/SavedKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/KeyValueStore.h"

void playMusic(const std::string& path, bool loop) {
  if (engine::KeyValueStore::instance().getBoolForKey(keys::isMusic))
    engine::AudioEngine::instance().playBackgroundMusic(path, loop);
}

void playSound(const std::string& path) {
  if (engine::KeyValueStore::instance().getBoolForKey(keys::isSound))
    engine::AudioEngine::instance().playEffect(path);
}
