#pragma once
// The run's part of --dump-state, beside the game's global part (app/GameStateDump.h).

#include <nlohmann/json.hpp>

/// The world, the runner and the HUD while a run is on screen ({"cartoonState", "mapCount", …,
/// "player", "hud"});
/// null otherwise.
nlohmann::json dumpRunState();
