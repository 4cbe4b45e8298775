#pragma once
// The game's part of --dump-state: the global state and every saved key with its type.

#include <nlohmann/json.hpp>

/// {"global": {member: value, …}, "savedKeys": {key: bool or int, …}}. Saved keys never written
/// show the value a read gives (false / 0); keys in the save that the game does not know are
/// listed too, as ints.
nlohmann::json dumpGameState();
