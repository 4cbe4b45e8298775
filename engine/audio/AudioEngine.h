#pragma once
// The game's one door to sound: background music (one track at a time) and effects, each with a
// volume from 0 to 1. Asset paths ("music/hurt.ogg") are resolved in the asset root (FileUtils);
// absolute paths are used as they stand. Main thread only.
//
// The backend is chosen on first use: SDL_mixer when an audio device opens, silence otherwise.
// Tests install a RecordingAudioBackend with setBackend before the game plays anything.
//
// Devices come and go (a headset unplugged): when the one in use goes, the game carries on silent
// and the next device that appears is opened, with the music that was on (paused if it was).

#include <functional>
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
  /// Decodes `path` in the background, so that its first play decodes nothing in a frame.
  void preloadEffect(const std::string& path);
  void stopAllEffects();
  void setEffectsVolume(float volume);
  float getEffectsVolume() const { return effectsVolume_; }

  /// Replaces the backend (volumes are passed on). The engine owns it from here on.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  /// The backend in use (chosen now if none is yet). Transient: do not store.
  AudioBackend& backend();

  /// Stops everything and closes the device; the next call chooses a backend afresh.
  void end();

  /// Opens the sound device, or returns null when there is none (default: SDL_mixer's device).
  using DeviceOpener = std::function<std::unique_ptr<AudioBackend>()>;
  void setDeviceOpener(DeviceOpener opener);
  /// The output device in use went away: silence until one comes back. A backend set with
  /// setBackend (silence on purpose, a test's recorder) is kept.
  void outputDeviceLost();
  /// An output device appeared: opened at once when the game is silent for want of one.
  void outputDeviceAdded();
  /// True while the game is silent because no device could be opened.
  bool isWaitingForDevice() const { return waitingForDevice_; }

 private:
  AudioEngine();
  /// The device's backend, or silence (waiting for a device) when none opens.
  void openDevice();
  /// Starts the music that was on before the backend changed.
  void restoreMusic();

  std::unique_ptr<AudioBackend> backend_;
  DeviceOpener openDevice_;
  bool deviceBacked_ = false;  // backend_ came from the opener (or stands in for it)
  bool waitingForDevice_ = false;
  std::string musicPath_;  // resolved; empty when no music is on
  bool musicLoops_ = false;
  bool musicPaused_ = false;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace engine
