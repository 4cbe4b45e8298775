#pragma once
// The game as the desktop host runs it.

#include <memory>

#include "engine/platform/Application.h"

namespace host {

/// Installs the desktop host bridge (the sound preference of --host-sound, leaving confirmed in a
/// message box over the window; a headless run stays) and the game's part of --dump-state, then
/// makes the GameApp.
/// Called once per process, after the options are set.
std::unique_ptr<engine::Application> makeGameApplication();

}  // namespace host
