/*
 * Appends an AudioCall for each request and keeps just enough state for isMusicPlaying to answer
 * as a real player would. Requests are listed unconditionally, so a stopMusic with nothing playing
 * still shows up. count and effectsPlayed scan that list afterwards, while clear empties it
 * without resetting the music flags or the effect counter.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

namespace engine {

using Kind = AudioCall::Kind;

void RecordingAudioBackend::record(Kind kind, std::string path, bool loop, float volume) {
  calls_.push_back(AudioCall{kind, std::move(path), loop, volume});
}

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
  record(Kind::PlayMusic, path, loop);
  playing_ = true;
  paused_ = false;
}

void RecordingAudioBackend::stopMusic() {
  record(Kind::StopMusic);
  playing_ = paused_ = false;
}

void RecordingAudioBackend::pauseMusic() {
  record(Kind::PauseMusic);
  // With nothing playing this leaves paused_ false, so paused_ is true only while playing_ is.
  paused_ = playing_;
}

void RecordingAudioBackend::resumeMusic() {
  record(Kind::ResumeMusic);
  paused_ = false;
}

void RecordingAudioBackend::setMusicVolume(float volume) {
  calls_.push_back({Kind::MusicVolume, {}, false, volume});
}

unsigned RecordingAudioBackend::playEffect(const std::string& path) {
  record(Kind::PlayEffect, path);
  return ++lastEffect_;
}

void RecordingAudioBackend::preloadEffect(const std::string& path) {
  record(Kind::PreloadEffect, path);
}

void RecordingAudioBackend::stopAllEffects() {
  record(Kind::StopAllEffects);
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
  calls_.push_back({Kind::EffectsVolume, {}, false, volume});
}

size_t RecordingAudioBackend::count(Kind kind, const std::string& path) const {
  return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& c) {
    // An empty `path` matches every call of the kind, so calls recorded without a path cannot be
    // counted apart.
    return c.kind == kind && (path.empty() || c.path == path);
  }));
}

std::vector<std::string> RecordingAudioBackend::effectsPlayed() const {
  std::vector<std::string> paths;
  for (const AudioCall& c : calls_)
    if (c.kind == Kind::PlayEffect) paths.push_back(c.path);
  return paths;
}

}  // namespace engine
