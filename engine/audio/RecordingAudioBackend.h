#pragma once
// A backend for tests: it plays nothing and lists every call in order, with the resolved path,
// so a test can check what the game played, paused, resumed and stopped.

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioCall {
  enum class Kind {
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    MusicVolume,
    PlayEffect,
    PreloadEffect,
    StopAllEffects,
    EffectsVolume
  };
  Kind kind;
  std::string path;   ///< PlayMusic, PlayEffect, PreloadEffect
  bool loop = false;  ///< PlayMusic
  float volume = 0;   ///< MusicVolume, EffectsVolume
};

class RecordingAudioBackend : public AudioBackend {
 public:
  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override { return playing_ && !paused_; }
  void setMusicVolume(float volume) override;
  unsigned playEffect(const std::string& path) override;
  void preloadEffect(const std::string& path) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;

  const std::vector<AudioCall>& calls() const { return calls_; }
  /// How many calls of `kind` were made (with `path`, when given).
  size_t count(AudioCall::Kind kind, const std::string& path = {}) const;
  /// The paths of every effect played, in order.
  std::vector<std::string> effectsPlayed() const;
  void clear() { calls_.clear(); }

 private:
  void record(AudioCall::Kind kind, std::string path = {}, bool loop = false, float volume = 0);

  std::vector<AudioCall> calls_;
  bool playing_ = false;
  bool paused_ = false;
  unsigned lastEffect_ = 0;
};

}  // namespace engine
