#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/assets/FileUtils.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {
namespace {
// NaN counts as silence rather than slipping through the clamp.
float clampVolume(float v) {
  return v >= 0 ? std::min(v, 1.0f) : 0.0f;
}
}  // namespace

AudioEngine& AudioEngine::instance() {
  static AudioEngine engine;
  return engine;
}

AudioBackend& AudioEngine::backend() {
  if (!backend_) {
    std::unique_ptr<AudioBackend> chosen = MixerAudioBackend::open();
    if (!chosen) chosen = std::make_unique<SilentAudioBackend>();
    setBackend(std::move(chosen));
  }
  return *backend_;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  if (!backend_) return;
  backend_->setMusicVolume(musicVolume_);
  backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  backend().playMusic(FileUtils::instance().fullPathFor(path), loop);
}

void AudioEngine::stopBackgroundMusic() {
  backend().stopMusic();
}
void AudioEngine::pauseBackgroundMusic() {
  backend().pauseMusic();
}
void AudioEngine::resumeBackgroundMusic() {
  backend().resumeMusic();
}
bool AudioEngine::isBackgroundMusicPlaying() {
  return backend().isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  backend().setMusicVolume(musicVolume_);
}

unsigned AudioEngine::playEffect(const std::string& path) {
  return backend().playEffect(FileUtils::instance().fullPathFor(path));
}

void AudioEngine::stopAllEffects() {
  backend().stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  backend().setEffectsVolume(effectsVolume_);
}

void AudioEngine::end() {
  backend_.reset();
}

}  // namespace engine
