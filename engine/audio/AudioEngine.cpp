/*
 * Routes each sound request to a single backend, opened by the first call that needs one, with a
 * silent backend standing in when no device opens. The resolved music path, its loop and pause
 * flags and both volumes are kept here, outside the backend, so that a replacement can be brought
 * to the same state. Device events swap the backend and then start the music again from that
 * record.
 */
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

AudioEngine::AudioEngine() : openDevice_([] { return MixerAudioBackend::open(); }) {}

AudioBackend& AudioEngine::backend() {
  if (!backend_) openDevice();
  return *backend_;
}

void AudioEngine::openDevice() {
  std::unique_ptr<AudioBackend> device = openDevice_();
  const bool opened = device != nullptr;
  setBackend(opened ? std::move(device) : std::make_unique<SilentAudioBackend>());
  // setBackend clears both flags, so they are set only after it returns; set earlier they would be
  // lost and device events ignored.
  deviceBacked_ = true;
  waitingForDevice_ = !opened;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  deviceBacked_ = false;
  waitingForDevice_ = false;
  if (!backend_) return;
  backend_->setMusicVolume(musicVolume_);
  backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::setDeviceOpener(DeviceOpener opener) {
  openDevice_ = std::move(opener);
}

void AudioEngine::outputDeviceLost() {
  if (!backend_ || !deviceBacked_) return;
  backend_.reset();  // closes the lost device before another one is tried
  openDevice();      // another output (the speakers after a headset) may take over
  restoreMusic();
}

void AudioEngine::outputDeviceAdded() {
  if (!waitingForDevice_) return;
  std::unique_ptr<AudioBackend> device = openDevice_();
  // The silent backend stays and waitingForDevice_ remains true, so the next device added is tried
  // as well.
  if (!device) return;
  setBackend(std::move(device));
  deviceBacked_ = true;
  restoreMusic();
}

void AudioEngine::restoreMusic() {
  if (musicPath_.empty()) return;
  // No playing position is recorded, so the track is started anew; the pause has to follow, as a
  // fresh backend has nothing to pause yet.
  backend_->playMusic(musicPath_, musicLoops_);
  if (musicPaused_) backend_->pauseMusic();
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  musicPath_ = FileUtils::instance().fullPathFor(path);
  musicLoops_ = loop;
  musicPaused_ = false;
  backend().playMusic(musicPath_, loop);
}

void AudioEngine::stopBackgroundMusic() {
  musicPath_.clear();
  backend().stopMusic();
}
void AudioEngine::pauseBackgroundMusic() {
  musicPaused_ = !musicPath_.empty();
  backend().pauseMusic();
}
void AudioEngine::resumeBackgroundMusic() {
  musicPaused_ = false;
  backend().resumeMusic();
}
bool AudioEngine::isBackgroundMusicPlaying() {
  return backend().isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  // Stored before backend() runs, so a backend opened by this very call already receives the new
  // value; 1.5 is kept as 1.
  musicVolume_ = clampVolume(volume);
  backend().setMusicVolume(musicVolume_);
}

unsigned AudioEngine::playEffect(const std::string& path) {
  return backend().playEffect(FileUtils::instance().fullPathFor(path));
}

void AudioEngine::preloadEffect(const std::string& path) {
  backend().preloadEffect(FileUtils::instance().fullPathFor(path));
}

void AudioEngine::stopAllEffects() {
  backend().stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  backend().setEffectsVolume(effectsVolume_);
}

// The volumes and the opener survive, so the backend chosen next starts with the same volumes.
void AudioEngine::end() {
  backend_.reset();
  deviceBacked_ = waitingForDevice_ = false;
  musicPath_.clear();
  musicPaused_ = false;
}

}  // namespace engine
