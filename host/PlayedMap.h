#pragma once
// --map FILE: a map maker's loop. The file is the player's, from anywhere, so it is read with
// care before the game gets it: it must be a regular file of sane size that the game's map reader
// takes, of the size the run chains (2560 x 768 points), with its tilesets' pictures at hand. The
// run then plays it over and over (run/MapSequence.h: setPlayedMap).

#include <string>

namespace host {

/// What keeps the map at `path` from being played, in one line without the path; empty when it
/// can be played.
std::string playedMapProblem(const std::string& path);

}  // namespace host
