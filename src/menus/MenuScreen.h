#pragma once
// What the menu screens share when they set up.

#include "engine/scene/Node.h"

/// Starts the menu music once after a run (which played its own): clears `needMenuMusic`.
void startMenuMusicAfterRun();
/// Adds the cached full-screen picture `file` centred on `screen` at `z` (behind its layout).
void addScreenBackground(engine::Node* screen, const char* file, int z);
