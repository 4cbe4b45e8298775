#pragma once
// Real sound through SDL_mixer: Ogg Vorbis and MP3 music streamed, effects decoded once and kept
// (decoding an effect takes 0.5-3 ms: the ones preloaded decode on a thread of their own). The
// mixer library is loaded when the first device is opened (MixerLibrary).

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioBackend.h"
#include "engine/base/BackgroundWorker.h"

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
  void preloadEffect(const std::string& path) override;
  /// Whether `path` is decoded and kept (preloads that finished count once this is asked).
  bool hasEffect(const std::string& path);
  /// Returns once every preload asked for so far has finished.
  void waitForPreloads();
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;

 private:
  struct Preloaded {
    std::string path;
    Mix_Chunk* chunk;  ///< null when it cannot be read
  };
  explicit MixerAudioBackend(const MixerLibrary& mixer) : mix_(mixer) {}
  /// The decoded effect for `path`, loading it on first use (or waiting for its preload); null
  /// when it cannot be read.
  Mix_Chunk* effect(const std::string& path);
  /// Keeps the effects the preloading thread has finished.
  void keepPreloaded();
  static Preloaded decode(std::string& path);

  const MixerLibrary& mix_;
  Mix_Music* music_ = nullptr;
  std::unordered_map<std::string, Mix_Chunk*> effects_;
  std::unordered_set<std::string> preloading_;  ///< posted, not kept yet
  BackgroundWorker<std::string, Preloaded> preloader_{&MixerAudioBackend::decode, 1};
  int effectsVolume_ = 128;  // MIX_MAX_VOLUME
  unsigned lastEffect_ = 0;
};

}  // namespace engine
