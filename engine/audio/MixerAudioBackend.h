#pragma once
// Real sound through SDL_mixer: Ogg Vorbis and MP3 music streamed, effects decoded once and kept.
// The mixer library is loaded when the first device is opened (MixerLibrary).

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

struct MixerLibrary;

class MixerAudioBackend : public AudioBackend {
 public:
  /// Opens the default audio device; null when there is none (the caller falls back to silence).
  static std::unique_ptr<MixerAudioBackend> open();
  ~MixerAudioBackend() override;

  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override;
  void setMusicVolume(float volume) override;
  unsigned playEffect(const std::string& path) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;

 private:
  explicit MixerAudioBackend(const MixerLibrary& mixer) : mix_(mixer) {}
  /// The decoded effect for `path`, loading it on first use; null when it cannot be read.
  Mix_Chunk* effect(const std::string& path);

  const MixerLibrary& mix_;
  Mix_Music* music_ = nullptr;
  std::unordered_map<std::string, Mix_Chunk*> effects_;
  int effectsVolume_ = 128;  // MIX_MAX_VOLUME
  unsigned lastEffect_ = 0;
};

}  // namespace engine
