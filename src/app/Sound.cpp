/*
 * Plays music and effects through the audio engine, reading the matching setting from the store at
 * each call, and hands a fixed list of files to the engine's preloader.
 */
#include "app/Sound.h"

#include "app/SavedKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/KeyValueStore.h"

// The setting is checked only when a track starts; switching it off later does not stop the track
// from here.
void playMusic(const std::string& path, bool loop) {
  if (engine::KeyValueStore::instance().getBoolForKey(keys::isMusic))
    engine::AudioEngine::instance().playBackgroundMusic(path, loop);
}

void playSound(const std::string& path) {
  if (engine::KeyValueStore::instance().getBoolForKey(keys::isSound))
    engine::AudioEngine::instance().playEffect(path);
}

const std::vector<std::string>& gameSounds() {
  static const std::vector<std::string> sounds = {
      "music/jiemiananniu.ogg", "music/menu.mp3",     "music/die.ogg",      "music/hurt.ogg",
      "music/shengli.ogg",      "music/shibai.ogg",   "music/balkBow.ogg",  "music/bow.ogg",
      "music/warn.ogg",         "music/r_jump.ogg",   "music/protect1.ogg", "music/gift.ogg",
      "music/fly.ogg",          "music/doInGold.ogg", "music/money1.ogg",   "music/money2.ogg",
      "music/money3.ogg",       "music/tangguo.ogg"};
  return sounds;
}

// Does not look at "isSound", so effects are already prepared if the player switches them on
// later.
void preloadSounds() {
  for (const std::string& sound : gameSounds())
    engine::AudioEngine::instance().preloadEffect(sound);
}
