#pragma once
// The host bridge of the desktop: the sound preference comes from --host-sound, and leaving the
// game is confirmed by the player before ExitApp ends the loop.

#include <functional>
#include <string>

#include "app/HostBridge.h"

class DesktopHostBridge : public HostBridge {
 public:
  /// What --host-sound gives without the option: keep the player's settings.
  static constexpr int kKeepPlayerSettings = 2;
  static constexpr const char* kQuitQuestion = "Leave the game?";

  /// Asks the player a yes/no question; true for yes.
  using Confirm = std::function<bool(const std::string& question)>;

  DesktopHostBridge(int hostSound, Confirm confirm)
      : hostSound_(hostSound), confirm_(std::move(confirm)) {}

  int getSound() override { return hostSound_; }
  void quitGame() override;

  /// Asks in an SDL message box over `window` (an SDL_Window*, or null). False when no box can be
  /// shown (no display): staying is the safe answer.
  static bool askInMessageBox(void* window, const std::string& question);

 private:
  int hostSound_;
  Confirm confirm_;
};
