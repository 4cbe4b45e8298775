#pragma once
// The coin route of a crossing as a plain text file, for the map generator to lay coins along:
//
//   # comment lines start with '#'
//   FRAME X Y ACTION
//
// one line per world frame from the runner's entry until it stands past the map: FRAME counts the
// world's frames since the runner entered, X Y are the runner's feet after that frame in the
// map's points (x from the map's left edge, y up from its bottom; negative x is the plain floor
// before the map), ACTION is what the runner does before the next frame: "-" nothing, "jump" a
// press of jump, "defend" a press of defence.

#include <string>

#include "tools/mapcheck/CrossingSearch.h"

namespace mapcheck {

/// The file's text for the route of `report` (which crossed `mapName`); `routeWindow` is the
/// least press window the route was chosen with.
std::string crossingFileText(const std::string& mapName, const CrossingReport& report,
                             int routeWindow);

}  // namespace mapcheck
