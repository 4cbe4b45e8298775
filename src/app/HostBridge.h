#pragma once
// The host application around the game: it supplies a sound preference at start-up and offers the
// player a way out when the back key is pressed on the top menus. The desktop host and the JNI host
// each install their own bridge; with none installed the calls take their fallbacks.

#include <memory>

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  /// The host's sound preference: 0 off, 1 on, anything else keeps the player's settings.
  virtual int getSound() = 0;
  /// Offers to leave the game; if the player agrees, the host calls
  /// Java_com_velmarisk_sdk_SdkManager_ExitApp. May return before the player has answered.
  virtual void quitGame() = 0;
};

/// Installs the bridge (null removes it).
void setHostBridge(std::shared_ptr<HostBridge> bridge);

/// The sound preference (1 when no host answers).
int GetSound();
/// Asks the host to offer leaving the game (nothing happens without a host).
void QuitGame();
