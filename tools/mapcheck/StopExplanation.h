#pragma once
// Says in a few words where and why no runner gets across a map, for the map's maker: "gap at
// x 1024-2048 (1024 points) too wide for a double jump (at most 913 from floor at 128)". The search
// says how the runner that got furthest ended (it fell, was held back, lost its stamina, found
// nothing to land on); this reads the map around that place for the obstacle and measures it
// against what the runner's jumps can do, worked out with the game's own physics.

#include <string>

#include "tools/mapcheck/CrossingSearch.h"
#include "tools/mapcheck/MapGeometry.h"
#include "tools/mapcheck/RunWorld.h"

namespace mapcheck {

/// The most two jumps lift the runner's feet above where it took off.
float doubleJumpRise();

/// The widest gap from map x `from` between two floors with their tops at `floorTop` that a runner
/// crosses, found by the search itself. It is wider than a double jump's flight (a runner that
/// meets the far floor's side above the map's bottom is lifted onto it), and it shifts by a few
/// points with where the gap opens, as the frames fall.
int widestGapCrossed(int floorTop, int from);

/// One line (no map name, no trailing full stop) for a map `report` says was not crossed.
std::string explainStop(const MapGeometry& map, const CrossingReport& report, Furniture furniture);

}  // namespace mapcheck
