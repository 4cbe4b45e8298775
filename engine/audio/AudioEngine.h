#pragma once
// The game's one door to sound: background music (one track at a time) and effects, each with a
// volume from 0 to 1. Asset paths ("music/hurt.ogg") are resolved in the asset root (FileUtils);
// absolute paths are used as they stand. Main thread only.
//
// The backend is chosen on first use: SDL_mixer when an audio device opens, silence otherwise.
// Tests install a RecordingAudioBackend with setBackend before the game plays anything.

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioEngine {
 public:
  static AudioEngine& instance();

  void playBackgroundMusic(const std::string& path, bool loop = true);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  bool isBackgroundMusicPlaying();
  /// Clamped to 0..1; kept across backends and tracks.
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const { return musicVolume_; }

  /// Plays an effect once; returns its id (> 0), or 0 when it could not be played.
  unsigned playEffect(const std::string& path);
  void stopAllEffects();
  void setEffectsVolume(float volume);
  float getEffectsVolume() const { return effectsVolume_; }

  /// Replaces the backend (volumes are passed on). The engine owns it from here on.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  /// The backend in use (chosen now if none is yet). Transient: do not store.
  AudioBackend& backend();

  /// Stops everything and closes the device; the next call chooses a backend afresh.
  void end();

 private:
  AudioEngine() = default;

  std::unique_ptr<AudioBackend> backend_;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace engine
