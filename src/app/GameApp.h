#pragma once
// The game's application object: start-up (first-run values, display, audio, the host's sound
// preference, the start screen) and the life cycle (the menus stop their frame loop and music when
// the window goes away; a run opens its pause board).

#include "engine/platform/Application.h"

class GameApp : public engine::Application {
 public:
  ~GameApp() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  /// Opens a run's pause board; menus carry on.
  void applicationShouldPause() override;

  static constexpr float kMusicVolume = 0.4f;
  static constexpr float kEffectsVolume = 1.0f;
};

/// Applies the host's sound preference to the player's switches: 0 both off, 1 both on, anything
/// else leaves them as stored.
void applyHostSoundPreference(int preference);
