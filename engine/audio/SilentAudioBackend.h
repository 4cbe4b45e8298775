#pragma once
// The backend used when no audio device opens: every call succeeds and nothing is heard, so the
// game runs the same on a machine without sound.

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
 public:
  void playMusic(const std::string&, bool) override { playing_ = true, paused_ = false; }
  void stopMusic() override { playing_ = paused_ = false; }
  void pauseMusic() override { paused_ = playing_; }
  void resumeMusic() override { paused_ = false; }
  bool isMusicPlaying() const override { return playing_ && !paused_; }
  void setMusicVolume(float) override {}
  unsigned playEffect(const std::string&) override { return ++lastEffect_; }
  void stopAllEffects() override {}
  void setEffectsVolume(float) override {}

 private:
  bool playing_ = false;
  bool paused_ = false;
  unsigned lastEffect_ = 0;
};

}  // namespace engine
