#pragma once
// What every sound output implements: SDL_mixer for real play, a silent one when no device opens,
// a recording one for tests. Paths reach a backend already resolved; volumes are already clamped
// to 0..1.

#include <string>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  /// True while music plays and is not paused.
  virtual bool isMusicPlaying() const = 0;
  virtual void setMusicVolume(float volume) = 0;

  /// Plays an effect once; returns its id (> 0), or 0 when it could not be played.
  virtual unsigned playEffect(const std::string& path) = 0;
  /// Decodes an effect ahead of its first play, away from the frames where the backend can (a
  /// backend that keeps nothing decoded does nothing).
  virtual void preloadEffect(const std::string& path) { (void)path; }
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
